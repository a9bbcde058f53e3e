#include "platform/terminal/signal_guard.h"

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/terminal/bounded_write.h"

namespace quipola::terminal::signal_guard {
namespace {

using namespace std::chrono_literals;

constexpr int kInputFd = STDIN_FILENO;
constexpr int kOutputFd = STDOUT_FILENO;
// A terminal that takes longer than this to accept the leave sequence has stopped reading.
constexpr auto kGiveBackLimit = 250ms;

constexpr std::size_t kSequenceCapacity = 1024;

struct Sequence {
    char bytes[kSequenceCapacity] = {};
    std::size_t length = 0;

    void assign(const std::string& text) {
        length = std::min(text.size(), kSequenceCapacity);
        std::memcpy(bytes, text.data(), length);
    }
};

struct Shared {
    std::atomic<bool> owned{false};      // alternate screen, raw modes, mouse: to be given back
    std::atomic<bool> suspended{false};  // given back by a stop, to be taken again on resuming
    std::atomic<bool> resized{false};
    std::atomic<bool> resumed{false};
    bool canSuspend = false;
    bool canStopInBackground = false;  // SIGTTOU stops the process (no shell set it ignored)
    Sequence leave;
    Sequence reenter;
    termios original{};
    termios program{};
    int wake = -1;
};
static_assert(std::atomic<bool>::is_always_lock_free, "signal handlers set these flags");

Shared gShared;

void wake() {
    if (gShared.wake < 0) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t ignored = write(gShared.wake, &one, sizeof one);
}

// Async-signal-safe.
void giveBackNow() {
    if (!gShared.owned.exchange(false)) return;
    writeWithin(kOutputFd, gShared.leave.bytes, gShared.leave.length, kGiveBackLimit);
    tcsetattr(kOutputFd, TCSANOW, &gShared.original);
}

// Async-signal-safe. Only a process in the terminal's foreground may take it. One resumed in the
// background (bg, a stray SIGCONT) stops again, as any job that needs its terminal does there,
// and is continued when fg brings it forward.
void takeBackOrWaitForForeground() {
    if (!gShared.suspended.load()) return;
    if (tcgetpgrp(kOutputFd) != getpgrp()) {
        if (gShared.canStopInBackground) raise(SIGTTOU);
        return;
    }
    tcsetattr(kOutputFd, TCSANOW, &gShared.program);
    writeWithin(kOutputFd, gShared.reenter.bytes, gShared.reenter.length, kGiveBackLimit);
    gShared.suspended = false;
    gShared.owned = true;
    gShared.resumed = true;
    wake();
}

void setDefaultAction(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void unblock(int signal) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

// Termination and faults: give the terminal back, then end the way the signal would have.
void onEndingSignal(int signal) {
    giveBackNow();
    tcflush(kInputFd, TCIFLUSH);
    setDefaultAction(signal);
    unblock(signal);
    raise(signal);
}

// Ctrl+Z, or any stop request: the shell gets its terminal back while the process is stopped.
void onStopSignal(int) {
    const int savedErrno = errno;
    if (gShared.owned.load()) {
        giveBackNow();
        gShared.suspended = true;
    }
    struct sigaction ours {};
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, &ours);
    raise(SIGTSTP);
    unblock(SIGTSTP);  // the stop happens here, until SIGCONT
    sigaction(SIGTSTP, &ours, nullptr);
    takeBackOrWaitForForeground();
    errno = savedErrno;
}

void onContinueSignal(int) {
    const int savedErrno = errno;
    takeBackOrWaitForForeground();
    // Stopped by SIGSTOP, the terminal was never given back, but its size may have changed and
    // anything may have been drawn over it.
    if (gShared.owned.load()) {
        gShared.resumed = true;
        wake();
    }
    errno = savedErrno;
}

void onResizeSignal(int) {
    const int savedErrno = errno;
    gShared.resized = true;
    wake();
    errno = savedErrno;
}

bool isFault(int signal) {
    constexpr std::array kFaults = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};
    return std::find(kFaults.begin(), kFaults.end(), signal) != kFaults.end();
}

struct HandlerSlot {
    int signal;
    void (*handler)(int);
    int flags;
    struct sigaction previous;
    bool installed;
};

// Every catchable signal whose default action ends the process, the real-time ones included,
// then the ones that stop, continue and resize it.
std::vector<HandlerSlot> handlerSlots() {
    std::vector<int> ending = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                               SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                               SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGSYS};
#ifdef SIGSTKFLT
    ending.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
    ending.push_back(SIGPWR);
#endif
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) ending.push_back(signal);

    std::vector<HandlerSlot> slots;
    for (const int signal : ending) slots.push_back({signal, onEndingSignal, 0, {}, false});
    // Interrupted reads elsewhere (audio, files) carry on; the input wait uses poll, which
    // returns early and is simply called again.
    slots.push_back({SIGTSTP, onStopSignal, SA_RESTART, {}, false});
    slots.push_back({SIGCONT, onContinueSignal, SA_RESTART, {}, false});
    slots.push_back({SIGWINCH, onResizeSignal, SA_RESTART, {}, false});
    return slots;
}

std::vector<HandlerSlot>& installedSlots() {
    static std::vector<HandlerSlot> slots;
    return slots;
}

}  // namespace

bool prepare(std::string& error) {
    if (gShared.wake >= 0) return true;
    gShared.wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (gShared.wake < 0) {
        error = "cannot create a wake-up descriptor: " + std::string(std::strerror(errno));
        return false;
    }
    return true;
}

int wakeDescriptor() {
    return gShared.wake;
}

bool install() {
    auto& slots = installedSlots();
    slots = handlerSlots();
    gShared.canSuspend = false;
    struct sigaction terminalOutput {};
    sigaction(SIGTTOU, nullptr, &terminalOutput);
    gShared.canStopInBackground = terminalOutput.sa_handler == SIG_DFL;
    for (HandlerSlot& slot : slots) {
        sigaction(slot.signal, nullptr, &slot.previous);
        const bool startedIgnored = slot.previous.sa_handler == SIG_IGN;
        if (startedIgnored && !isFault(slot.signal) && slot.signal != SIGCONT &&
            slot.signal != SIGWINCH) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = slot.handler;
        action.sa_flags = slot.flags;
        sigfillset(&action.sa_mask);
        sigaction(slot.signal, &action, nullptr);
        slot.installed = true;
        if (slot.signal == SIGTSTP) gShared.canSuspend = true;
    }
    return gShared.canSuspend;
}

void setSequences(const std::string& leave, const std::string& reenter, const termios& original,
                  const termios& program) {
    gShared.leave.assign(leave);
    gShared.reenter.assign(reenter);
    gShared.original = original;
    gShared.program = program;
}

void markTaken() {
    gShared.resized = false;
    gShared.resumed = false;
    gShared.suspended = false;
    gShared.owned = true;
}

bool owned() {
    return gShared.owned.load();
}

void giveBack() {
    giveBackNow();
    gShared.suspended = false;
}

void suspend() {
    if (gShared.canSuspend) raise(SIGTSTP);
}

Notices takeNotices() {
    return {gShared.resized.exchange(false), gShared.resumed.exchange(false)};
}

void drainWakeups() {
    std::uint64_t count = 0;
    while (gShared.wake >= 0 && read(gShared.wake, &count, sizeof count) > 0) {
    }
}

void uninstall() {
    for (HandlerSlot& slot : installedSlots()) {
        if (slot.installed) sigaction(slot.signal, &slot.previous, nullptr);
    }
    installedSlots().clear();
    if (gShared.wake >= 0) close(gShared.wake);
    gShared.wake = -1;
}

}  // namespace quipola::terminal::signal_guard
