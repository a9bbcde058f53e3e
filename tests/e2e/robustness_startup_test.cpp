// Where the program cannot run, it must say why in one line on stderr and stop with status 1,
// without a single escape code reaching a terminal, a file or a pipe.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "pty_session.h"
#include "robustness_support.h"

namespace quipola::e2e::robust {
namespace {

// Each case is one way the program must refuse to start, with the message expected after the
// "quipola: " prefix.
struct RefusalCase {
    const char* name;
    // Sets the run up; `capture` is a file the case may send standard output to.
    std::function<void(SessionOptions&, const std::string& capture)> setUp;
    std::string message;
};

// gtest prints the case by this name instead of dumping the struct's bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

// Runs the program through a shell command line, "$0" standing for the program and "$1" for the
// capture file.
void throughShell(SessionOptions& options, const std::string& command, const std::string& capture) {
    // The arguments read options.program before it is replaced, so this order matters. For
    // example, program /x/quipola becomes bash -c '<command>' /x/quipola <capture>, which makes
    // "$0" the program; with the two lines swapped, "$0" would be bash itself.
    options.arguments = {"-c", command, options.program, capture};
    options.program = "/bin/bash";
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class RobustStartRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RobustStartRefused, OneLineOnStandardErrorStatusOneAndNoEscapeCodes) {
    const ScratchDirectory scratch("refusal");
    const std::string capture = (scratch.path() / "stdout").string();
    // The capture file starts empty, so contentsOf gives "" both for cases that never redirect to
    // it and for runs that write nothing there.
    std::ofstream(capture).close();
    SessionOptions options = quipolaSession();
    GetParam().setUp(options, capture);

    PtySession session(options);
    // An empty result means the program was still running when kPromptly ran out.
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status) << "it did not stop; the screen:\n" << session.screenDump();
    EXPECT_TRUE(status->exitedWith(1)) << status->describe();
    // Everything that reached the terminal: the one line, and nothing before or after it.
    EXPECT_EQ(session.output(), "quipola: " + GetParam().message + "\r\n");
    EXPECT_EQ(contentsOf(capture), "") << "written to standard output";
    // These checks confirm the program left the terminal as it found it: no alternate screen, the
    // cursor shown, and the same modes at exit as at start.
    EXPECT_FALSE(session.alternateScreen());
    EXPECT_TRUE(cursorLeftShown(session.output()));
    ASSERT_TRUE(session.modesAtExit().has_value());
    EXPECT_TRUE(sameModes(session.modesAtStart(), *session.modesAtExit()));
}

INSTANTIATE_TEST_SUITE_P(
    Robust, RobustStartRefused,
    ::testing::Values(
        RefusalCase{"StdinFromDevNull",
                    [](SessionOptions& o, const std::string&) { o.stdinIsTerminal = false; },
                    "standard input is not a terminal"},
        RefusalCase{"StdinFromAPipe",
                    [](SessionOptions& o, const std::string& capture) {
                        // Standard input is a pipe while standard output is still the terminal, so
                        // only the input check can fail.
                        throughShell(o, "printf 'keys\\n' | \"$0\"", capture);
                    },
                    "standard input is not a terminal"},
        RefusalCase{"StdoutToDevNull",
                    [](SessionOptions& o, const std::string&) { o.stdoutIsTerminal = false; },
                    "standard output is not a terminal"},
        RefusalCase{"StdoutToAFile",
                    [](SessionOptions& o, const std::string& capture) {
                        throughShell(o, "exec \"$0\" >\"$1\"", capture);
                    },
                    "standard output is not a terminal"},
        RefusalCase{"StdoutToAPipe",
                    [](SessionOptions& o, const std::string& capture) {
                        // The exit takes the program's own status from PIPESTATUS, so the test
                        // sees the program's 1 and not cat's 0; cat copies anything written to the
                        // pipe into the capture file.
                        throughShell(o, "\"$0\" | cat >\"$1\"; exit \"${PIPESTATUS[0]}\"", capture);
                    },
                    "standard output is not a terminal"},
        RefusalCase{"NeitherATerminal",
                    [](SessionOptions& o, const std::string& capture) {
                        // Both streams are redirected, yet the expected message is about standard
                        // input, so standard input must be checked first.
                        throughShell(o, "exec \"$0\" </dev/null >\"$1\"", capture);
                    },
                    "standard input is not a terminal"},
        RefusalCase{"TermUnset", [](SessionOptions& o, const std::string&) { o.unset("TERM"); },
                    "TERM is not set"},
        RefusalCase{"TermEmpty", [](SessionOptions& o, const std::string&) { o.set("TERM", ""); },
                    "TERM is not set"},
        RefusalCase{"TermDumb",
                    [](SessionOptions& o, const std::string&) { o.set("TERM", "dumb"); },
                    "terminal type TERM=dumb cannot move its cursor"},
        RefusalCase{
            "TermUnknown",
            [](SessionOptions& o, const std::string&) { o.set("TERM", "no-such-terminal"); },
            "unknown terminal type TERM=no-such-terminal"},
        RefusalCase{"TermUnknownToAFile",
                    [](SessionOptions& o, const std::string& capture) {
                        // TERM is unknown and standard output is a file, yet the expected message
                        // is about standard output, so that check must come before the terminal
                        // type is looked up.
                        o.set("TERM", "no-such-terminal");
                        throughShell(o, "exec \"$0\" >\"$1\"", capture);
                    },
                    "standard output is not a terminal"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quipola::e2e::robust
