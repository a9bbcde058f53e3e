/*
 * Describes the host and the binary for the benchmark report. It reads the CPU model from
 * /proc/cpuinfo and the kernel from uname. It finds programs on PATH and reads a program's first
 * --version line through a shell pipe. It measures the binary's size as built and after strip on a
 * temporary copy, with runAndWait spawning strip and returning its exit status.
 */
#include "host.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

namespace quipola::bench {
namespace {

// Text that is all spaces, tabs or newlines comes back empty.
std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\n");
    const auto last = text.find_last_not_of(" \t\n");
    if (first == std::string::npos) return {};
    return text.substr(first, last - first + 1);
}

std::string cpuModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    // The first line that starts with one of the keys wins, and its text after the colon is
    // trimmed. A matching line with no colon is passed over.
    while (std::getline(cpuinfo, line)) {
        // x86 says "model name"; some ARM kernels only "Hardware" or "CPU part".
        for (const char* key : {"model name", "Hardware", "cpu model"}) {
            if (line.rfind(key, 0) == 0) {
                const auto colon = line.find(':');
                if (colon != std::string::npos) return trimmed(line.substr(colon + 1));
            }
        }
    }
    return "unknown CPU";
}

// posix_spawnp searches PATH for argv[0]. The result is -1 when the spawn fails, when waiting
// fails for a reason other than EINTR, or when the child did not exit normally.
int runAndWait(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string machineDescription() {
    std::ostringstream text;
    text << cpuModel() << ", " << sysconf(_SC_NPROCESSORS_ONLN) << " cores";
    utsname system{};
    if (uname(&system) == 0) {
        text << ", " << system.sysname << " " << system.release << " " << system.machine;
    }
    return text.str();
}

std::optional<std::string> findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    // When PATH is unset, only /usr/bin and /bin are searched.
    std::istringstream directories(path != nullptr ? path : "/usr/bin:/bin");
    std::string directory;
    while (std::getline(directories, directory, ':')) {
        // Empty PATH entries are skipped rather than taken as the current directory. The first
        // executable match wins.
        if (directory.empty()) continue;
        const std::string candidate = directory + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> versionOf(const std::string& program) {
    // The program is single-quoted for the shell, and stderr is merged so that a version printed
    // there is read too.
    const std::string command = "'" + program + "' --version 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    char line[256] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    pclose(pipe);
    if (!read) return std::nullopt;
    std::string version = trimmed(line);
    // Drops a leading "Version: " prefix of nine characters and keeps the rest of the first line.
    if (version.rfind("Version: ", 0) == 0) version.erase(0, 9);
    return version;
}

std::optional<BinarySize> binarySize(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    BinarySize size;
    size.unstripped = fs::file_size(path, error);
    if (error) return std::nullopt;
    // The copy's name includes this process's id, so two benchmarks running at once do not strip
    // each other's copy.
    const fs::path copy =
        fs::temp_directory_path() / ("quipola-bench-strip-" + std::to_string(getpid()));
    if (!fs::copy_file(path, copy, fs::copy_options::overwrite_existing, error)) {
        return std::nullopt;
    }
    const int status = runAndWait({"strip", copy.string()});
    if (status == 0) size.stripped = fs::file_size(copy, error);
    // The copy is removed whether or not strip succeeded.
    fs::remove(copy, error);
    if (status != 0) return std::nullopt;
    return size;
}

}  // namespace quipola::bench
