/*
 * Checks readCommandLine against tables of argument lists, comparing the request it picks, the
 * stage, the exit status and the text it hands back. Well-formed lists give status 0. Every misuse
 * gives status 2, with one complaint line naming the first argument at fault and then the usage
 * line. Help and version are checked for their content, and every help line is checked to fit in
 * 79 characters.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quipola::app {
namespace {

using Request = CommandLine::Request;
using Stage = CommandLine::Stage;

// One expected reading of an argument list. The text only has to begin with textStart, so an empty
// textStart accepts any text, as in the plain Play cases.
struct Case {
    std::vector<std::string_view> arguments;
    Request request;
    Stage stage;
    int status;
    std::string_view textStart;
};

// With no arguments the result is Play on the Automatic stage with status 0. With two options, the
// complaint names the second one: for "--help", "--version" it is '--version'.
TEST(CommandLine, ReadsHelpVersionAndMisuse) {
    const Case cases[] = {
        {{}, Request::Play, Stage::Automatic, 0, ""},
        {{"--help"}, Request::Help, Stage::Automatic, 0, "usage: quipola"},
        {{"--version"}, Request::Version, Stage::Automatic, 0, "quipola 1.0.0\n"},
        {{"-x"}, Request::Misuse, Stage::Automatic, 2, "quipola: unexpected argument '-x'\n"},
        {{"--help", "--version"},
         Request::Misuse,
         Stage::Automatic,
         2,
         "quipola: one option at most; '--version' is one too many\n"},
        {{"joke"}, Request::Misuse, Stage::Automatic, 2, "quipola: unexpected argument 'joke'\n"},
    };
    for (const auto& c : cases) {
        const CommandLine line = readCommandLine(c.arguments);
        EXPECT_EQ(line.request, c.request);
        EXPECT_EQ(line.stage, c.stage);
        EXPECT_EQ(line.exitStatus, c.status);
        // substr(0, n) gives the whole text when the text is shorter than n, so a text that is too
        // short fails the comparison instead of throwing.
        EXPECT_EQ(line.text.substr(0, c.textStart.size()), c.textStart);
    }
}

// Only help and version have short forms here. "-w" appears among the misuses below, so --window
// and --terminal are long-only.
TEST(CommandLine, ReadsEveryOptionInItsShortAndLongForm) {
    const Case cases[] = {
        {{"--window"}, Request::Play, Stage::Window, 0, ""},
        {{"--terminal"}, Request::Play, Stage::Terminal, 0, ""},
        {{"-h"}, Request::Help, Stage::Automatic, 0, "usage: quipola"},
        {{"-V"}, Request::Version, Stage::Automatic, 0, "quipola 1.0.0\n"},
    };
    for (const auto& c : cases) {
        // Every case here has exactly one argument, so element 0 exists and names the form under
        // test.
        SCOPED_TRACE(std::string(c.arguments[0]));
        const CommandLine line = readCommandLine(c.arguments);
        EXPECT_EQ(line.request, c.request);
        EXPECT_EQ(line.stage, c.stage);
        EXPECT_EQ(line.exitStatus, c.status);
        EXPECT_EQ(line.text.substr(0, c.textStart.size()), c.textStart);
    }
}

// The order of the arguments decides the complaint. An unknown argument placed first is reported
// as unexpected even before a valid option ('bogus', '--help'). A valid option placed first makes
// the next argument "one too many", whatever it is ('-V', 'joke'). Empty and bare-dash arguments,
// bundled short flags, '=' values and wrong letter case are all unexpected.
TEST(CommandLine, NamesTheArgumentAtFaultAndShowsTheUsage) {
    struct Misuse {
        std::vector<std::string_view> arguments;
        std::string_view complaint;
    };
    const Misuse cases[] = {
        {{""}, "quipola: unexpected argument ''"},
        {{"-"}, "quipola: unexpected argument '-'"},
        {{"--"}, "quipola: unexpected argument '--'"},
        {{"-hV"}, "quipola: unexpected argument '-hV'"},
        {{"--help=all"}, "quipola: unexpected argument '--help=all'"},
        {{"--Window"}, "quipola: unexpected argument '--Window'"},
        {{"window"}, "quipola: unexpected argument 'window'"},
        {{"-w"}, "quipola: unexpected argument '-w'"},
        {{"--window", "--terminal"}, "quipola: one option at most; '--terminal' is one too many"},
        {{"--terminal", "--terminal"}, "quipola: one option at most; '--terminal' is one too many"},
        {{"-V", "joke"}, "quipola: one option at most; 'joke' is one too many"},
        {{"--version", "-h", "-V"}, "quipola: one option at most; '-h' is one too many"},
        {{"bogus", "--help"}, "quipola: unexpected argument 'bogus'"},
    };
    for (const auto& c : cases) {
        const CommandLine line = readCommandLine(c.arguments);
        EXPECT_EQ(line.request, Request::Misuse) << c.complaint;
        EXPECT_EQ(line.exitStatus, 2) << c.complaint;
        // Unlike the prefix checks above, this compares the whole text, so nothing may follow the
        // usage line.
        EXPECT_EQ(line.text, std::string(c.complaint) +
                                 "\nusage: quipola [--window | --terminal | --help | --version]\n");
    }
}

// Each option is searched with two leading blanks and a trailing blank, so it must stand as its
// own indented word in the list.
TEST(CommandLine, HelpListsEveryOptionOnLinesThatFitTheScreen) {
    const std::vector<std::string_view> arguments = {"--help"};
    const std::string help = readCommandLine(arguments).text;
    for (const std::string_view option :
         {"  --window ", "  --terminal ", "  -h, --help ", "  -V, --version "}) {
        EXPECT_NE(help.find(option), std::string::npos) << option << " missing from:\n" << help;
    }
    std::istringstream lines(help);
    // getline also yields a last line that has no newline, so every line of the help is measured.
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 79u) << line;
    }
}

// Only the licence phrase is checked; the rest of the version text is covered by the prefix test
// above.
TEST(CommandLine, VersionNamesTheLicence) {
    const std::vector<std::string_view> arguments = {"--version"};
    const std::string version = readCommandLine(arguments).text;
    EXPECT_NE(version.find("GNU GPL version 2 or later"), std::string::npos) << version;
}

}  // namespace
}  // namespace quipola::app
