/*
 * Turns the program's arguments into a CommandLine: the request, the stage to play on, the text to
 * print and the exit status. At most one argument is accepted, matched against kOptions by long
 * name or, where one exists, by short name. Anything else gives Misuse with a complaint, the usage
 * line and status 2.
 */
#include "app/command_line.h"

#include <algorithm>

namespace quipola::app {

namespace {

using Request = CommandLine::Request;
using Stage = CommandLine::Stage;

struct Option {
    std::string_view shortName;  // empty where there is none
    std::string_view longName;
    Request request;
    Stage stage;
};

// Only help and version have short forms; the two stage options are long names only.
constexpr Option kOptions[] = {
    {"", "--window", Request::Play, Stage::Window},
    {"", "--terminal", Request::Play, Stage::Terminal},
    {"-h", "--help", Request::Help, Stage::Automatic},
    {"-V", "--version", Request::Version, Stage::Automatic},
};

// Shared by the help text and every misuse message.
constexpr std::string_view kUsage = "usage: quipola [--window | --terminal | --help | --version]\n";

constexpr std::string_view kAbout =
    "\n"
    "ZU the comedian tells one-liners on an 80x25 PC text screen. Pick a subject\n"
    "from the menu bar, then press PUNCH LINE.\n"
    "\n"
    "Options:\n"
    "  --window       play in a window of its own\n"
    "  --terminal     play in this terminal\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "With no option, Quipola plays in the terminal it was started from, and in a\n"
    "window of its own when it was started without one.\n"
    "\n"
    "Keys:\n"
    "  F10 or Esc          the menu bar; arrows move, Enter chooses, Esc closes\n"
    "  Tab, Shift+Tab      move between the boxes and buttons\n"
    "  Enter or Space      press the focused button\n"
    "  Alt+Space           the window's control menu (Close)\n"
    "  Alt+F4              quit at once\n"
    "  Ctrl+C              break off at once\n"
    "The mouse works on menus and buttons where the terminal reports it.\n";

// QUIPOLA_VERSION must expand to a string literal for the adjacent literals to join at compile
// time.
constexpr std::string_view kVersion =
    "quipola " QUIPOLA_VERSION
    "\n"
    "Copyright 2026 the Quipola developers\n"
    "License GPLv2+: GNU GPL version 2 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

constexpr int kMisuseStatus = 2;

// For example, misuse("unexpected argument '-x'") gives "quipola: unexpected argument '-x'\n"
// followed by the usage line, with status 2.
CommandLine misuse(const std::string& complaint) {
    return {Request::Misuse, Stage::Automatic, "quipola: " + complaint + "\n" + std::string(kUsage),
            kMisuseStatus};
}

// Built piece by piece: GCC 12 at -O3 warns of an overlapping copy in "'" + std::string(...).
std::string quoted(std::string_view argument) {
    std::string text;
    text.reserve(argument.size() + 2);
    text += '\'';
    text += argument;
    text += '\'';
    return text;
}

}  // namespace

CommandLine readCommandLine(std::span<const std::string_view> arguments) {
    // With no argument the defaults stand: Play, Automatic, no text, status 0.
    if (arguments.empty()) return {};
    const std::string_view given = arguments[0];
    const auto option = std::ranges::find_if(kOptions, [given](const Option& candidate) {
        // Without the emptiness test an empty argument "" would equal the empty short name of
        // --window and start a windowed game; with it, "" falls through to misuse.
        return given == candidate.longName || (!given.empty() && given == candidate.shortName);
    });
    // The first argument is checked before the count, so "--bogus --help" complains about
    // '--bogus'.
    if (option == std::end(kOptions)) return misuse("unexpected argument " + quoted(given));
    // For example, "--window --terminal" yields "one option at most; '--terminal' is one too
    // many".
    if (arguments.size() > 1) {
        return misuse("one option at most; " + quoted(arguments[1]) + " is one too many");
    }
    switch (option->request) {
        case Request::Help:
            return {Request::Help, Stage::Automatic, std::string(kUsage) + std::string(kAbout), 0};
        case Request::Version:
            return {Request::Version, Stage::Automatic, std::string(kVersion), 0};
        // No entry of kOptions carries Misuse, so only Play reaches here, with the stage its
        // option names.
        default:
            return {Request::Play, option->stage, "", 0};
    }
}

}  // namespace quipola::app
