#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace quipola::app {
namespace {

struct Case {
    std::vector<std::string_view> arguments;
    CommandLine::Request request;
    int status;
    std::string_view textStart;
};

TEST(CommandLine, ReadsHelpVersionAndMisuse) {
    const Case cases[] = {
        {{}, CommandLine::Request::Play, 0, ""},
        {{"--help"}, CommandLine::Request::Help, 0, "usage: quipola"},
        {{"--version"}, CommandLine::Request::Version, 0, "quipola 1.0.0"},
        {{"-x"}, CommandLine::Request::Misuse, 2, "quipola: unexpected argument '-x'"},
        {{"--help", "--version"}, CommandLine::Request::Misuse, 2, "quipola: unexpected"},
        {{"joke"}, CommandLine::Request::Misuse, 2, "quipola: unexpected argument 'joke'"},
    };
    for (const auto& c : cases) {
        const CommandLine line = readCommandLine(c.arguments);
        EXPECT_EQ(line.request, c.request);
        EXPECT_EQ(line.exitStatus, c.status);
        EXPECT_EQ(line.text.substr(0, c.textStart.size()), c.textStart);
    }
}

}  // namespace
}  // namespace quipola::app
