#pragma once

namespace ff {

// FF_STARTUP_TRACE=1: one line on standard error for each step of start-up as it ends, with the wall
// clock (so that the tool that started the process can subtract its own start), the CPU time the
// process has used so far (all threads and the dynamic loader included) and that of the calling thread
// (the main one: the path the first frame waits on, less the driver's own threads). tools/startup-breakdown
// reads them. Costs one environment lookup when off.
void startupStep(const char* step);

}  // namespace ff
