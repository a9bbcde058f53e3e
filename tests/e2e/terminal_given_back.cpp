/*
 * Checks that a program run in a pseudo-terminal hands the terminal back as it found it, from
 * three sources: the emulator state the session reports, the DEC private mode sequences scanned
 * out of the raw output, and the line discipline's termios. privateModesAfter is the scanner that
 * the mode checks build on. privateModesLeftOn and privateModesLeftOff seed it with the opposite
 * state, so only the output's own last setting can flag a mode. expectTerminalGivenBack runs every
 * check as a separate expectation, each tagged with the tail of the output from lastWords, and the
 * termios comparison comes last.
 */
#include "terminal_given_back.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>
#include <string_view>

namespace quipola::e2e {
namespace {

// A parameter past any mode a terminal knows stops growing here instead of overflowing.
constexpr int kLargestParameter = 1'000'000;

// Prints the four flag words and every control character on one line, all in hex, because the hex
// manipulator stays set for the cc values too.
std::string describeModes(const termios& modes) {
    std::ostringstream text;
    text << std::hex << "iflag " << modes.c_iflag << ", oflag " << modes.c_oflag << ", cflag "
         << modes.c_cflag << ", lflag " << modes.c_lflag << ", cc";
    for (cc_t c : modes.c_cc) text << ' ' << static_cast<int>(c);
    return text.str();
}

}  // namespace

// Applies each ESC [ ? sequence in order, collecting its semicolon-separated numbers, but only
// when the sequence ends in h (set) or l (reset), so each mode ends at its last setting and
// unmentioned modes keep the value passed in. Example: "\033[?1000;1006h\033[?1000l" leaves 1000
// false and 1006 true.
std::map<int, bool> privateModesAfter(const std::string& output, std::map<int, bool> modes) {
    constexpr std::string_view kIntroducer = "\033[?";
    // Each search starts one byte past the last introducer, so an introducer that interrupts an
    // unfinished sequence is still found and applied.
    for (std::size_t at = output.find(kIntroducer); at != std::string::npos;
         at = output.find(kIntroducer, at + 1)) {
        std::vector<int> numbers;
        int number = 0;
        bool digits = false;
        std::size_t end = at + kIntroducer.size();
        for (; end < output.size(); ++end) {
            const char c = output[end];
            if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
                // Past kLargestParameter, digits are still consumed but no longer added, so an
                // endless digit run stays below 10,000,000 instead of overflowing int.
                if (number < kLargestParameter) number = number * 10 + (c - '0');
                digits = true;
            } else if (c == ';') {
                // An empty parameter, as in "?;25h", is dropped rather than read as mode 0.
                if (digits) numbers.push_back(number);
                number = 0;
                digits = false;
            } else {
                break;
            }
        }
        if (digits) numbers.push_back(number);
        // A sequence that ends in another final byte (the $ of DECRQM, the c of "?1c") or that
        // runs off the end of the output sets nothing.
        if (end >= output.size() || (output[end] != 'h' && output[end] != 'l')) continue;
        for (int mode : numbers) modes[mode] = output[end] == 'h';
    }
    return modes;
}

// Every watched mode starts off, so a mode is reported only when its last setting in the output is
// h. The result follows the order of watched, and a mode listed twice is reported twice.
std::vector<int> privateModesLeftOn(const std::string& output, const std::vector<int>& watched) {
    std::map<int, bool> modes;
    for (int mode : watched) modes[mode] = false;
    modes = privateModesAfter(output, modes);
    std::vector<int> left;
    for (int mode : watched)
        if (modes[mode]) left.push_back(mode);
    return left;
}

// Every watched mode starts on, so a mode the output never mentions counts as restored and only a
// final l reports it.
std::vector<int> privateModesLeftOff(const std::string& output, const std::vector<int>& watched) {
    std::map<int, bool> modes;
    for (int mode : watched) modes[mode] = true;
    modes = privateModesAfter(output, modes);
    std::vector<int> left;
    for (int mode : watched)
        if (!modes[mode]) left.push_back(mode);
    return left;
}

// True unless the last mode 25 sequence in the output is a reset; output that never mentions mode
// 25 counts as shown.
bool cursorLeftShown(const std::string& output) {
    return privateModesLeftOff(output, {25}).empty();
}

// Application mode is left only if an ESC = exists and no ESC > comes after it; output with
// neither counts as normal mode.
bool keypadLeftInApplicationMode(const std::string& output) {
    const std::size_t on = output.rfind("\033=");
    const std::size_t off = output.rfind("\033>");
    return on != std::string::npos && (off == std::string::npos || off < on);
}

::testing::AssertionResult sameModes(const termios& before, const termios& after) {
    // Compares only the four flag words and every entry of c_cc, element by element; any other
    // field termios may have is not looked at.
    const bool same =
        before.c_iflag == after.c_iflag && before.c_oflag == after.c_oflag &&
        before.c_cflag == after.c_cflag && before.c_lflag == after.c_lflag &&
        std::equal(std::begin(before.c_cc), std::end(before.c_cc), std::begin(after.c_cc));
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "modes before: " << describeModes(before)
                                         << "\nmodes after:  " << describeModes(after);
}

std::string lastWords(const PtySession& session, std::size_t length) {
    const std::string& output = session.output();
    std::string shown = "its output ends: ";
    // Starts at size minus the smaller of length and size, so output shorter than length is shown
    // whole and empty output gives only the prefix.
    for (std::size_t at = output.size() - std::min(length, output.size()); at < output.size();
         ++at) {
        const auto c = static_cast<unsigned char>(output[at]);
        if (c == 0x1B) {
            shown += "\\e";
        } else if (c < 0x20 || c == 0x7F) {
            // Other C0 controls and DEL are written in caret notation by flipping bit 0x40: 0x0D
            // becomes ^M and 0x7F becomes ^?. Bytes from 0x80 up pass through unchanged.
            shown += "^" + std::string(1, static_cast<char>(c ^ 0x40));
        } else {
            shown.push_back(static_cast<char>(c));
        }
    }
    return shown;
}

void expectTerminalGivenBack(const PtySession& session, const std::optional<termios>& modes) {
    const std::string& output = session.output();
    // Every check is an EXPECT, so one run reports each leftover as a failure of its own instead
    // of stopping at the first.
    EXPECT_FALSE(session.alternateScreen())
        << "still on the alternate screen; " << lastWords(session);
    EXPECT_EQ(session.mouseMode(), VTERM_PROP_MOUSE_NONE)
        << "mouse reports still on; " << lastWords(session);
    // Comparing against an empty vector makes gtest print the offending modes, for example { 1000,
    // 1003, 1006 }.
    EXPECT_EQ(privateModesLeftOn(output, kModesToTurnOff), std::vector<int>{})
        << "modes left on; " << lastWords(session);
    EXPECT_EQ(privateModesLeftOff(output, kModesToTurnBackOn), std::vector<int>{})
        << "autowrap (7) or the cursor (25) left off; " << lastWords(session);
    EXPECT_FALSE(keypadLeftInApplicationMode(output))
        << "the keypad is still in application mode; " << lastWords(session);
    // Only unreadable modes stop the check, and this check comes last, so every other leftover has
    // already been reported.
    ASSERT_TRUE(modes.has_value()) << "the terminal's modes could not be read";
    EXPECT_TRUE(sameModes(session.modesAtStart(), *modes));
}

// Uses the modes the session read at exit; a caller that needs them from another moment uses the
// two-argument form.
void expectTerminalGivenBack(const PtySession& session) {
    expectTerminalGivenBack(session, session.modesAtExit());
}

}  // namespace quipola::e2e
