/*
 * Starts the helper programs of the window tests with posix_spawnp, passing the argument list
 * directly and an environment made of the extra entries followed by this process's own. runToEnd
 * connects the child's stdout to a pipe, reads it to end of file and only then reaps the child, so
 * a child that writes more than the pipe holds cannot stall. ChildProcess sends stdin and stdout
 * to /dev/null, can keep one descriptor open, and records the exit status once waitExit reaps the
 * child. Its destructor kills and reaps any started child not yet reaped.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace quipola::window_test {
namespace {

using Clock = std::chrono::steady_clock;

// The environment of this process with the extra NAME=value entries in front.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> entries = extra;
    for (char** entry = environ; *entry != nullptr; ++entry) entries.emplace_back(*entry);
    return entries;
}

// The pointers point into `strings`, which must outlive them and must not grow; the trailing null
// ends the list as posix_spawn needs.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Gives -1 for a child killed by a signal, the same value Finished starts with.
int statusOf(int waitStatus) {
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra,
            posix_spawn_file_actions_t* actions) {
    // Copied because the pointer lists need mutable char data.
    std::vector<std::string> arguments = argv;
    std::vector<std::string> environment = environmentWith(extra);
    auto argumentPointers = pointersTo(arguments);
    auto environmentPointers = pointersTo(environment);
    pid_t pid = -1;
    // posix_spawnp looks argv[0] up on PATH; any failure yields -1, which callers treat as not
    // started.
    if (posix_spawnp(&pid, argumentPointers[0], actions, nullptr, argumentPointers.data(),
                     environmentPointers.data()) != 0)
        return -1;
    return pid;
}

}  // namespace

Finished runToEnd(const std::vector<std::string>& argv,
                  const std::vector<std::string>& extraEnvironment) {
    Finished finished;
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the child, and the dup2 onto stdout gives it a
    // copy without that flag. If the pipe cannot be made, status stays -1 and output empty.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return finished;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const pid_t pid = spawn(argv, extraEnvironment, &actions);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must close, or the read below would never see end of file.
    close(pipeEnds[1]);
    if (pid > 0) {
        char buffer[65536];
        // Reads until end of file, retrying reads cut short by a signal and stopping on any other
        // error.
        for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
            if (got < 0) {
                if (errno == EINTR) continue;
                break;
            }
            finished.output.append(buffer, static_cast<std::size_t>(got));
        }
        int waitStatus = 0;
        // If waitpid fails, status stays -1.
        if (waitpid(pid, &waitStatus, 0) == pid) finished.status = statusOf(waitStatus);
    }
    close(pipeEnds[0]);
    return finished;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& extraEnvironment, int keepDescriptor) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Neither a terminal nor the test's output: the program under test must find no terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (keepDescriptor >= 0) {
        // dup2 onto itself clears close-on-exec for the child.
        posix_spawn_file_actions_adddup2(&actions, keepDescriptor, keepDescriptor);
    }
    pid_ = spawn(argv, extraEnvironment, &actions);
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    // Nothing to kill when the spawn failed, and once waitExit has reaped the child its pid may
    // already belong to another process.
    if (pid_ <= 0 || status_) return;
    kill(pid_, SIGKILL);
    // Reaping after the kill leaves no zombie.
    waitpid(pid_, nullptr, 0);
}

std::optional<int> ChildProcess::waitExit(std::chrono::milliseconds timeout) {
    // A recorded status is returned again without waiting, since the child is already reaped.
    if (status_ || pid_ <= 0) return status_;
    const auto until = Clock::now() + timeout;
    for (;;) {
        int waitStatus = 0;
        // WNOHANG returns 0 while the child still runs; an error also falls through to the time
        // check.
        const pid_t done = waitpid(pid_, &waitStatus, WNOHANG);
        if (done == pid_) {
            status_ = statusOf(waitStatus);
            return status_;
        }
        if (Clock::now() >= until) return std::nullopt;
        // Polls every 10 ms; a zero timeout still checks once.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace quipola::window_test
