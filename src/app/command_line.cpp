#include "app/command_line.h"

namespace quipola::app {

namespace {

constexpr std::string_view kUsage = "usage: quipola [--help | --version]\n";

constexpr std::string_view kHelp =
    "usage: quipola [--help | --version]\n"
    "\n"
    "ZU the comedian tells one-liners in your terminal. Pick a subject from the menu bar,\n"
    "then press PUNCH LINE.\n"
    "\n"
    "Keys:\n"
    "  F10 or Esc          the menu bar; arrows move, Enter chooses, Esc closes\n"
    "  Tab, Shift+Tab      move between the boxes and buttons\n"
    "  Enter or Space      press the focused button\n"
    "  Alt+Space           the window's control menu (Close)\n"
    "  Alt+F4              quit at once\n"
    "  Ctrl+C              break off at once\n"
    "The mouse works on menus and buttons where the terminal reports it.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

constexpr std::string_view kVersion = "quipola " QUIPOLA_VERSION "\n";
constexpr int kMisuseStatus = 2;

}  // namespace

CommandLine readCommandLine(std::span<const std::string_view> arguments) {
    if (arguments.empty()) return {};
    if (arguments.size() == 1 && arguments[0] == "--help")
        return {CommandLine::Request::Help, std::string(kHelp), 0};
    if (arguments.size() == 1 && arguments[0] == "--version")
        return {CommandLine::Request::Version, std::string(kVersion), 0};
    std::string usage = "quipola: unexpected argument '" + std::string(arguments[0]) + "'\n";
    usage += kUsage;
    return {CommandLine::Request::Misuse, usage, kMisuseStatus};
}

}  // namespace quipola::app
