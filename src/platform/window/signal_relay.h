#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quipola::window {

// Ctrl+C in the shell that started the window, and the signals that end a run, brought into the
// window's event wait: SIGINT, SIGTERM and SIGHUP are noted and the wait is woken to act on them
// as on a key. A signal handler may not call into SDL (pushing an event takes locks and may
// allocate), so a handler only notes the signal and writes to a descriptor; a thread of the
// relay's own sleeps on that descriptor and, woken, calls `wake`, which pushes an SDL event (SDL
// allows that from any thread). While no signal comes the thread costs nothing.
//
// The handlers are process-wide: only one relay can run at a time.
class SignalRelay {
  public:
    // Installs the handlers and starts the thread. A signal the program was started with ignored
    // (under nohup, say) stays ignored. Nothing, with `error` set, where no descriptor or thread
    // can be had.
    static std::unique_ptr<SignalRelay> start(std::function<void()> wake, std::string& error);

    // Puts the handlers that were there before back and stops the thread.
    ~SignalRelay();
    SignalRelay(const SignalRelay&) = delete;
    SignalRelay& operator=(const SignalRelay&) = delete;

    struct Caught {
        int interrupts = 0;         // SIGINT, once for each
        std::optional<int> ending;  // SIGTERM or SIGHUP, the first of them to come
    };

    // What came since the last call. Costs no system call.
    Caught take();

  private:
    struct Impl;
    explicit SignalRelay(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace quipola::window
