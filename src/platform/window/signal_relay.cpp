/*
 * Relays SIGINT, SIGTERM and SIGHUP from process-wide handlers to a callback on a thread of the
 * relay's own. A handler only updates the atomics in gShared and adds to an eventfd counter. The
 * thread blocks in read() on that descriptor and calls `wake` after each read that returns data.
 * take() then collects what the handlers noted. The destructor puts the old handlers back before
 * it stops the thread and closes the descriptor, so new signals no longer reach onSignal by the
 * time the descriptor goes.
 */
#include "platform/window/signal_relay.h"

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <thread>

namespace quipola::window {

namespace {

// The order here fixes each signal's index in Impl's `previous` and `installed` arrays.
constexpr std::array kRelayed = {SIGINT, SIGTERM, SIGHUP};

struct Shared {
    std::atomic<int> interrupts{0};
    std::atomic<int> ending{0};  // the first ending signal, 0 for none yet
    std::atomic<bool> stopping{false};
    // The eventfd that handlers write to, -1 while no relay runs.
    int wake = -1;
    // Stops a second start() while one relay is alive; only start and the destructor touch it,
    // never a handler.
    bool running = false;
};
// Handlers need atomics without locks: an atomic with a lock could deadlock if the handler
// interrupts the thread that holds it.
static_assert(std::atomic<int>::is_always_lock_free, "signal handlers set these");

Shared gShared;

void wakeRelay() {
    const std::uint64_t one = 1;
    // A write adds 1 to the eventfd counter; its result is dropped because a handler has nothing
    // useful to do on failure.
    [[maybe_unused]] const ssize_t ignored = write(gShared.wake, &one, sizeof one);
}

// Async-signal-safe: notes and writes, nothing more.
void onSignal(int signal) {
    // write() may change errno, and the interrupted code may be about to read it.
    const int savedErrno = errno;
    if (signal == SIGINT) {
        gShared.interrupts.fetch_add(1);
    } else {
        int none = 0;
        // The exchange only succeeds from 0, so the first ending signal stays: SIGTERM then SIGHUP
        // leaves SIGTERM.
        gShared.ending.compare_exchange_strong(none, signal);
    }
    wakeRelay();
    errno = savedErrno;
}

sigset_t relayedSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kRelayed) sigaddset(&set, signal);
    return set;
}

}  // namespace

struct SignalRelay::Impl {
    std::array<struct sigaction, kRelayed.size()> previous{};
    std::array<bool, kRelayed.size()> installed{};
    std::thread thread;
};

std::unique_ptr<SignalRelay> SignalRelay::start(std::function<void()> wake, std::string& error) {
    if (gShared.running) {
        error = "signals are relayed already";
        return nullptr;
    }
    // Blocking: the relay thread sleeps in read() on it.
    gShared.wake = eventfd(0, EFD_CLOEXEC);
    if (gShared.wake < 0) {
        error = "cannot create a wake-up descriptor: " + std::string(std::strerror(errno));
        return nullptr;
    }
    gShared.interrupts = 0;
    gShared.ending = 0;
    gShared.stopping = false;

    auto impl = std::make_unique<Impl>();
    // The thread is started with the relayed signals blocked, so that their handlers run on the
    // program's threads, never in the middle of a push.
    const sigset_t relayed = relayedSet();
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &relayed, &before);
    try {
        impl->thread = std::thread([wake = std::move(wake)] {
            std::uint64_t count = 0;
            for (;;) {
                // A read returns the eventfd counter and resets it, so three SIGINTs before the
                // thread runs give one read and one wake() call, while take() still reports
                // interrupts = 3.
                const ssize_t got = read(gShared.wake, &count, sizeof count);
                // Checked before acting on the read, so the destructor's own wake-up ends the loop
                // instead of calling `wake`.
                if (gShared.stopping.load()) return;
                if (got > 0) {
                    wake();
                } else if (got < 0 && errno != EINTR) {
                    return;
                }
            }
        });
    } catch (const std::system_error& e) {
        // On failure the mask is restored and the descriptor closed, and `running` stays false, so
        // start() can be tried again.
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        close(gShared.wake);
        gShared.wake = -1;
        error = std::string("cannot start the signal thread: ") + e.what();
        return nullptr;
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);

    for (std::size_t i = 0; i < kRelayed.size(); ++i) {
        sigaction(kRelayed[i], nullptr, &impl->previous[i]);
        // A signal that was ignored keeps SIG_IGN, and `installed` stays false so the destructor
        // leaves it alone.
        if (impl->previous[i].sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = onSignal;
        // Interrupted reads elsewhere (the X connection, audio) carry on.
        action.sa_flags = SA_RESTART;
        // All signals are blocked while onSignal runs, so no other handler runs nested inside it.
        sigfillset(&action.sa_mask);
        sigaction(kRelayed[i], &action, nullptr);
        impl->installed[i] = true;
    }
    // Set only once the thread and handlers are in place; every earlier return leaves it false.
    gShared.running = true;
    return std::unique_ptr<SignalRelay>(new SignalRelay(std::move(impl)));
}

SignalRelay::SignalRelay(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SignalRelay::~SignalRelay() {
    for (std::size_t i = 0; i < kRelayed.size(); ++i)
        if (impl_->installed[i]) sigaction(kRelayed[i], &impl_->previous[i], nullptr);
    // Set before the wake-up so the thread sees it after its read returns.
    gShared.stopping = true;
    wakeRelay();
    impl_->thread.join();
    close(gShared.wake);
    gShared.wake = -1;
    gShared.running = false;
}

SignalRelay::Caught SignalRelay::take() {
    Caught caught;
    caught.interrupts = gShared.interrupts.exchange(0);
    // `interrupts` is drained by the exchange, but `ending` is only loaded, so an ending signal is
    // reported on every later call.
    if (const int ending = gShared.ending.load(); ending != 0) caught.ending = ending;
    return caught;
}

}  // namespace quipola::window
