// Every catchable signal whose default ends the process: the terminal comes back first, then
// the process ends as that signal would end it.

#include <csignal>

#include "robustness_support.h"

namespace quipola::e2e::robust {
namespace {

// The fixed list is extended with SIGPWR and SIGSTKFLT only where the platform defines them, then
// with each real-time signal.
std::vector<int> endingSignals() {
    std::vector<int> signals = {SIGUSR1,   SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ,
                                SIGVTALRM, SIGPROF, SIGTRAP, SIGSYS,  SIGIO};
#ifdef SIGPWR
    signals.push_back(SIGPWR);
#endif
#ifdef SIGSTKFLT
    signals.push_back(SIGSTKFLT);
#endif
    // SIGRTMIN and SIGRTMAX are read at run time rather than fixed in advance, so the loop covers
    // however many real-time signals this system has.
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
    return signals;
}

class RobustEndingSignal : public ::testing::TestWithParam<int> {};

// Waiting for the form first means the program holds the terminal when the signal lands, so there
// is something to give back.
TEST_P(RobustEndingSignal, GivesTheTerminalBackThenEndsAsTheSignalWould) {
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForForm(session));
    session.sendSignal(GetParam());
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(status->signal, GetParam()) << status->describe();
    expectTerminalGivenBack(session);
}

INSTANTIATE_TEST_SUITE_P(Robust, RobustEndingSignal, ::testing::ValuesIn(endingSignals()),
                         [](const auto& info) {
                             const int signal = info.param;
                             // Real-time signals are named by their offset, so SIGRTMIN+2 becomes
                             // "RTMIN2".
                             if (signal >= SIGRTMIN) {
                                 return "RTMIN" + std::to_string(signal - SIGRTMIN);
                             }
                             std::string name = sigabbrev_np(signal);
                             return name;
                         });

}  // namespace
}  // namespace quipola::e2e::robust
