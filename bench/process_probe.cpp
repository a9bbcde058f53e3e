/*
 * Reads a running program's /proc entries into a ProcessSample and turns two such samples into an
 * Activity. sampleProcess takes the whole-process CPU ticks from stat and the peak resident size
 * from status, then walks task/ for each thread's name, voluntary context switches and CPU time
 * from schedstat. activityBetween subtracts an earlier sample from a later one of the same pid,
 * matching threads by tid, so callers sample, wait, and sample again.
 */
#include "process_probe.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace quipola::bench {
namespace {

// A file that cannot be opened, such as one of a process that has exited, gives an empty string,
// which sampleProcess takes as the process being gone.
std::string readText(const std::filesystem::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A "Name:   value" line of a status file, as a number; 0 when absent.
long statusField(const std::string& status, const std::string& name) {
    std::istringstream lines(status);
    std::string line;
    while (std::getline(lines, line)) {
        // Only a match at the start of a line counts; for "VmHWM:\t  1234 kB" the text after the
        // colon is "\t  1234 kB", and stol skips the leading blanks and stops at the space, giving
        // 1234.
        if (line.rfind(name + ":", 0) == 0) return std::stol(line.substr(name.size() + 1));
    }
    return 0;
}

// utime + stime from a stat file. The command name can hold spaces and parentheses, so the
// fields are counted from the last ')'.
long statCpuTicks(const std::string& stat) {
    // For "42 (a) b) S 1 …" this finds the ')' after b, so the stream below starts at "S".
    const std::size_t end = stat.rfind(')');
    if (end == std::string::npos) return 0;
    std::istringstream fields(stat.substr(end + 1));
    std::string field;
    long ticks = 0;
    // After the name come the state (field 3) and so on; utime and stime are fields 14 and 15.
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14) ticks += std::stol(field);
    }
    return ticks;
}

}  // namespace

ProcessSample sampleProcess(pid_t pid) {
    ProcessSample sample;
    const std::filesystem::path process = "/proc/" + std::to_string(pid);
    const std::string stat = readText(process / "stat");
    const std::string status = readText(process / "status");
    // An exited process leaves the sample invalid, with no threads.
    if (stat.empty() || status.empty()) return sample;
    sample.cpuTicks = statCpuTicks(stat);
    sample.peakResidentKilobytes = statusField(status, "VmHWM");

    std::error_code error;
    // With the error_code form, a task directory that cannot be read gives no iterations rather
    // than an exception, so the sample is still valid but lists no threads.
    for (const auto& entry : std::filesystem::directory_iterator(process / "task", error)) {
        ThreadSample thread;
        thread.tid = static_cast<pid_t>(std::stol(entry.path().filename().string()));
        thread.name = readText(entry.path() / "comm");
        if (!thread.name.empty() && thread.name.back() == '\n') thread.name.pop_back();
        // The first thread's tid equals the pid, so it is named "main" whatever its comm says.
        if (thread.tid == pid) thread.name = "main";
        thread.voluntarySwitches =
            statusField(readText(entry.path() / "status"), "voluntary_ctxt_switches");
        std::istringstream schedstat(readText(entry.path() / "schedstat"));
        // The first schedstat field is nanoseconds on a CPU; a missing file leaves it 0.
        schedstat >> thread.runNanoseconds;
        sample.threads.push_back(thread);
    }
    sample.valid = true;
    return sample;
}

Activity activityBetween(const ProcessSample& before, const ProcessSample& after) {
    Activity activity;
    // Either sample being invalid gives an invalid, all-zero Activity.
    if (!before.valid || !after.valid) return activity;
    activity.valid = true;
    // Ticks become milliseconds through the clock rate: 25 ticks at 100 per second give 250 ms.
    activity.cpuMillisecondsFromTicks = static_cast<double>(after.cpuTicks - before.cpuTicks) *
                                        1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    // Only threads still present in `after` are walked, so a thread that ended in between adds
    // nothing to wakeUps or cpuMilliseconds.
    for (const ThreadSample& now : after.threads) {
        // A thread started in between counts from its beginning.
        ThreadSample then;
        for (const ThreadSample& earlier : before.threads) {
            if (earlier.tid == now.tid) then = earlier;
        }
        ThreadActivity thread;
        thread.name = now.name;
        thread.wakeUps = now.voluntarySwitches - then.voluntarySwitches;
        thread.cpuMilliseconds =
            static_cast<double>(now.runNanoseconds - then.runNanoseconds) / 1e6;
        activity.wakeUps += thread.wakeUps;
        activity.cpuMilliseconds += thread.cpuMilliseconds;
        activity.threads.push_back(thread);
    }
    return activity;
}

}  // namespace quipola::bench
