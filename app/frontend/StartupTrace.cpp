#include "app/frontend/StartupTrace.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace ff {

void startupStep(const char* step) {
  static const bool on = [] {
    const char* value = std::getenv("FF_STARTUP_TRACE");
    return value != nullptr && value[0] == '1';
  }();
  if (!on) return;
  timespec wall{}, cpu{};
  clock_gettime(CLOCK_REALTIME, &wall);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  std::fprintf(stderr, "start-up step %s: wall %lld.%09ld cpu %lld.%09ld\n", step,
               static_cast<long long>(wall.tv_sec), wall.tv_nsec, static_cast<long long>(cpu.tv_sec),
               cpu.tv_nsec);
}

}  // namespace ff
