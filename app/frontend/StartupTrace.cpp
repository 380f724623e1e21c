/*
 * Reads three clocks in a row and prints them on one stderr line as seconds and nine-digit
 * nanoseconds.
 */
#include "app/frontend/StartupTrace.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace ff {

void startupStep(const char* step) {
  // Settled at the first call and kept for the rest of the run; a value that merely begins with 1,
  // such as "10", also counts.
  static const bool on = [] {
    const char* value = std::getenv("FF_STARTUP_TRACE");
    return value != nullptr && value[0] == '1';
  }();
  if (!on) return;
  timespec wall{}, cpu{}, thread{};
  clock_gettime(CLOCK_REALTIME, &wall);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread);
  std::fprintf(stderr, "start-up step %s: wall %lld.%09ld cpu %lld.%09ld thread %lld.%09ld\n", step,
               static_cast<long long>(wall.tv_sec), wall.tv_nsec, static_cast<long long>(cpu.tv_sec),
               cpu.tv_nsec, static_cast<long long>(thread.tv_sec), thread.tv_nsec);
}

}  // namespace ff
