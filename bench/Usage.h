#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// What a process has used so far. Nothing here needs more than the C library, so that the bare
// loop can share it and stay bare.
namespace bench {

inline double secondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The same clock in every process.
inline double wallSeconds() {
    return secondsOf(CLOCK_MONOTONIC);
}

// Of all threads, in the program and in the kernel.
inline double cpuSeconds() {
    return secondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

// "VmRSS:" is the resident memory now, and "VmHWM:" its peak.
inline double statusMegabytes(const char* key) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) std::abort();
    char line[256] = "";
    while (std::strncmp(line, key, std::strlen(key)) != 0) {
        if (!std::fgets(line, sizeof line, status)) std::abort();
    }
    std::fclose(status);
    return std::atof(line + std::strlen(key)) / 1024;
}

}  // namespace bench
