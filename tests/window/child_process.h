#pragma once

// Programs the window tests run beside the one under test: the X server, a window manager, and
// the X tools that drive and photograph the window. Each is started straight from its argument
// list, never through a shell.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quipola::window_test {

struct Finished {
    int status = -1;  // the exit status, or -1 if it did not exit normally
    std::string output;
};

// Runs a program to its end and collects what it wrote on stdout.
Finished runToEnd(const std::vector<std::string>& argv,
                  const std::vector<std::string>& extraEnvironment = {});

// A program left running until it ends or this object goes, which kills it.
class ChildProcess {
  public:
    // `keepDescriptor`, if not -1, stays open in the child under the same number.
    ChildProcess(const std::vector<std::string>& argv,
                 const std::vector<std::string>& extraEnvironment = {}, int keepDescriptor = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool started() const { return pid_ > 0; }

    // The exit status once it has ended within the time, else nothing; -1 for a signal.
    std::optional<int> waitExit(std::chrono::milliseconds timeout);

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

}  // namespace quipola::window_test
