/*
 * Tests SignalRelay, which catches interrupt and ending signals, calls a wake-up function on its
 * own thread for each one, and hands over what it caught through take. Interrupts are counted and
 * take clears the count, while the first ending signal stays recorded for the life of the relay.
 * Ignored signals stay ignored, other handlers are replaced only while a relay exists, and a
 * second relay cannot start while one exists.
 */
#include "platform/window/signal_relay.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>

namespace quipola::window {
namespace {

using namespace std::chrono_literals;

// Counts the relay's wake-ups, which come on its own thread.
class Wakes {
  public:
    // Runs on the relay's thread; the lock and the notify let reach, on the test thread, see each
    // increment.
    void operator()() {
        std::lock_guard lock(mutex_);
        ++count_;
        changed_.notify_all();
    }

    // Waits for the given number of wake-ups in all. The bound only keeps a broken relay from
    // hanging the test; a working one wakes at once.
    bool reach(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 10s, [&] { return count_ >= count; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int count_ = 0;
};

// Atomic because foreignHandler runs inside a signal handler.
std::atomic<int> gForeignHandlerRuns{0};
void foreignHandler(int) {
    gForeignHandlerRuns.fetch_add(1);
}

// Sets a signal's action for one test and puts the old one back afterwards.
class ScopedAction {
  public:
    // The old action is saved in old_ and put back by the destructor, so each test leaves the
    // signal as it found it.
    ScopedAction(int signal, void (*handler)(int)) : signal_(signal) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &old_);
    }
    ~ScopedAction() { sigaction(signal_, &old_, nullptr); }
    ScopedAction(const ScopedAction&) = delete;
    ScopedAction& operator=(const ScopedAction&) = delete;

  private:
    int signal_;
    struct sigaction old_ {};
};

TEST(SignalRelay, InterruptsAreCountedAndWakeTheWait) {
    // Default action first, so the relay installs its own handler rather than finding the signal
    // ignored.
    ScopedAction keep(SIGINT, SIG_DFL);
    Wakes wakes;
    std::string error;
    auto relay = SignalRelay::start([&] { wakes(); }, error);
    ASSERT_TRUE(relay) << error;
    std::raise(SIGINT);
    ASSERT_TRUE(wakes.reach(1));
    std::raise(SIGINT);
    ASSERT_TRUE(wakes.reach(2));
    const SignalRelay::Caught caught = relay->take();
    EXPECT_EQ(caught.interrupts, 2);
    EXPECT_FALSE(caught.ending.has_value());
    EXPECT_EQ(relay->take().interrupts, 0) << "taken once";
}

TEST(SignalRelay, TheFirstEndingSignalIsKept) {
    struct Case {
        int first, second;
    };
    for (const Case c : {Case{SIGTERM, SIGHUP}, Case{SIGHUP, SIGTERM}}) {
        ScopedAction keepTerm(SIGTERM, SIG_DFL);
        ScopedAction keepHup(SIGHUP, SIG_DFL);
        Wakes wakes;
        std::string error;
        auto relay = SignalRelay::start([&] { wakes(); }, error);
        ASSERT_TRUE(relay) << error;
        std::raise(c.first);
        ASSERT_TRUE(wakes.reach(1));
        EXPECT_EQ(relay->take().ending, c.first);
        std::raise(c.second);
        ASSERT_TRUE(wakes.reach(2));
        // The second ending signal still wakes the relay but does not replace the recorded one,
        // and take leaves that record in place.
        const SignalRelay::Caught caught = relay->take();
        EXPECT_EQ(caught.ending, c.first);
        EXPECT_EQ(caught.interrupts, 0);
    }
}

TEST(SignalRelay, LeavesIgnoredSignalsIgnoredAndPutsHandlersBack) {
    ScopedAction ignored(SIGHUP, SIG_IGN);
    ScopedAction foreign(SIGTERM, foreignHandler);
    gForeignHandlerRuns = 0;
    {
        Wakes wakes;
        std::string error;
        auto relay = SignalRelay::start([&] { wakes(); }, error);
        ASSERT_TRUE(relay) << error;
        std::raise(SIGHUP);  // still ignored: the process goes on, nothing is noted
        std::raise(SIGTERM);
        ASSERT_TRUE(wakes.reach(1));
        EXPECT_EQ(relay->take().ending, SIGTERM);
        EXPECT_EQ(gForeignHandlerRuns.load(), 0);
    }
    // With the relay gone, SIGTERM reaches the foreign handler again.
    std::raise(SIGTERM);
    EXPECT_EQ(gForeignHandlerRuns.load(), 1);
    struct sigaction now {};
    sigaction(SIGHUP, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
}

TEST(SignalRelay, OnlyOneAtATime) {
    std::string error;
    auto first = SignalRelay::start([] {}, error);
    ASSERT_TRUE(first) << error;
    // A second start fails while the first relay lives, and it explains why in error.
    EXPECT_FALSE(SignalRelay::start([] {}, error));
    EXPECT_FALSE(error.empty());
    first.reset();
    EXPECT_TRUE(SignalRelay::start([] {}, error));
}

}  // namespace
}  // namespace quipola::window
