#pragma once
// The CPU time the calling thread has used: unlike the wall clock it stands still while the
// thread waits or another process has the core, so work on two threads can be added up.
#include <time.h>

#include <chrono>

namespace engine {

inline std::chrono::nanoseconds ThreadCpuTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

}  // namespace engine
