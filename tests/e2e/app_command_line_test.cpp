// The answers of the command line, from the real binary: help and version on standard output, a
// usage error on stderr, and an answer that cannot be written reported instead of lost.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "pty_session.h"
#include "robustness_support.h"

namespace quipola::e2e::app {
namespace {

using robust::kPromptly;
using robust::ScratchDirectory;

struct Answer {
    const char* option;
    std::string stdoutStart;
};

void PrintTo(const Answer& answer, std::ostream* out) {
    *out << answer.option;
}

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The program through a shell command line in a terminal, "$0" standing for the program and "$1"
// for its option; whatever it writes on stderr is what the terminal shows.
ExitStatus runThroughShell(const std::string& command, const std::string& option,
                           std::string& onTerminal) {
    // The arguments are built while options.program still names the program, so bash gets it as
    // "$0" and the option as "$1"; swapping these two lines would hand bash its own path instead.
    SessionOptions options = quipolaSession();
    options.arguments = {"-c", command, options.program, option};
    options.program = "/bin/bash";
    PtySession session(options);
    // If the program has not stopped within kPromptly, the status is empty, a failure is recorded,
    // and a default ExitStatus is returned so the caller's checks still run.
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    onTerminal = session.output();
    if (!status) ADD_FAILURE() << "it did not stop; the screen:\n" << session.screenDump();
    return status.value_or(ExitStatus{});
}

class AppCommandLineAnswer : public ::testing::TestWithParam<Answer> {};

TEST_P(AppCommandLineAnswer, GoesToStandardOutputWithStatusZero) {
    const ScratchDirectory scratch("answer");
    // exec makes the shell's exit status the program's own, and sending stdout to a scratch file
    // leaves only stderr on the terminal.
    const std::string command = "exec \"$0\" \"$1\" >" + (scratch.path() / "stdout").string();
    std::string onTerminal;
    const ExitStatus status = runThroughShell(command, GetParam().option, onTerminal);
    EXPECT_TRUE(status.exitedWith(0)) << status.describe();
    EXPECT_EQ(onTerminal, "") << "written on stderr";
    const std::string written = contentsOf(scratch.path() / "stdout");
    // Only a prefix is compared; if less was written, substr gives the shorter text and the check
    // fails.
    EXPECT_EQ(written.substr(0, GetParam().stdoutStart.size()), GetParam().stdoutStart) << written;
}

TEST_P(AppCommandLineAnswer, ThatCannotBeWrittenIsReportedOnStderrWithStatusOne) {
    std::string onTerminal;
    // Every write to /dev/full fails with ENOSPC, so the answer cannot be written.
    const ExitStatus status =
        runThroughShell("exec \"$0\" \"$1\" >/dev/full", GetParam().option, onTerminal);
    EXPECT_TRUE(status.exitedWith(1)) << status.describe();
    // The terminal turns each newline into CR LF, hence the "\r\n".
    EXPECT_EQ(onTerminal, "quipola: write error: No space left on device\r\n");
}

INSTANTIATE_TEST_SUITE_P(App, AppCommandLineAnswer,
                         ::testing::Values(Answer{"--help", "usage: quipola ["},
                                           Answer{"-h", "usage: quipola ["},
                                           Answer{"--version", "quipola 1.0.0\n"},
                                           Answer{"-V", "quipola 1.0.0\n"}),
                         [](const auto& info) {
                             std::string name;
                             // Test names keep the option without its dashes, so "--help" becomes
                             // "help" and "-V" becomes "V", and each of the four stays distinct.
                             for (const char c : std::string(info.param.option)) {
                                 if (c != '-') name += c;
                             }
                             return name;
                         });

TEST(AppCommandLine, MisuseWritesTheUsageOnStderrOnlyWithStatusTwo) {
    const ScratchDirectory scratch("misuse");
    const std::string command =
        "exec \"$0\" --help \"$1\" >" + (scratch.path() / "stdout").string();
    std::string onTerminal;
    const ExitStatus status = runThroughShell(command, "--version", onTerminal);
    EXPECT_TRUE(status.exitedWith(2)) << status.describe();
    EXPECT_EQ(onTerminal,
              "quipola: one option at most; '--version' is one too many\r\n"
              "usage: quipola [--window | --terminal | --help | --version]\r\n");
    EXPECT_EQ(contentsOf(scratch.path() / "stdout"), "");
}

}  // namespace
}  // namespace quipola::e2e::app
