#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quipola::bench {

// What the kernel says one thread of the watched program has done so far.
struct ThreadSample {
    pid_t tid = 0;
    std::string name;                  // its comm, or "main" for the first thread
    long voluntarySwitches = 0;        // each one a sleep that ended: a wake-up
    std::uint64_t runNanoseconds = 0;  // time on a CPU, from schedstat
};

// The whole program at one moment, read from /proc.
struct ProcessSample {
    bool valid = false;
    long cpuTicks = 0;  // utime + stime of every thread, ended ones too
    long peakResidentKilobytes = 0;
    std::vector<ThreadSample> threads;
};

ProcessSample sampleProcess(pid_t pid);

struct ThreadActivity {
    std::string name;
    long wakeUps = 0;
    double cpuMilliseconds = 0;
};

// What the program did between two samples.
struct Activity {
    bool valid = false;
    double cpuMillisecondsFromTicks = 0;  // in whole clock ticks (10 ms on most kernels)
    double cpuMilliseconds = 0;           // to the nanosecond, from schedstat
    long wakeUps = 0;
    std::vector<ThreadActivity> threads;
};

Activity activityBetween(const ProcessSample& before, const ProcessSample& after);

}  // namespace quipola::bench
