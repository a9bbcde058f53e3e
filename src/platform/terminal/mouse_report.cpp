#include "platform/terminal/mouse_report.h"

#include <algorithm>
#include <array>

#include "platform/cell.h"

namespace quipola::terminal {
namespace {

// The button byte: the low two bits name the button (3 is an X10 release), 32 marks motion,
// 64 the wheel, 128 the extra buttons; 4, 8 and 16 are Shift, Alt and Ctrl, which change nothing.
constexpr int kButtonBits = 3;
constexpr int kLeftButton = 0;
constexpr int kX10Release = 3;
constexpr int kMotion = 32;
constexpr int kWheelOrExtra = 64 | 128;

// Anything but the left button going down or up just moves the pointer.
MouseAction actionFor(int button, bool released) {
    if ((button & (kMotion | kWheelOrExtra)) != 0) return MouseAction::Move;
    if ((button & kButtonBits) == kX10Release) return MouseAction::Release;
    if ((button & kButtonBits) != kLeftButton) return MouseAction::Move;
    return released ? MouseAction::Release : MouseAction::Press;
}

}  // namespace

std::optional<TerminalMouse> sgrMouseReport(std::string_view parameters, char final) {
    std::array<int, 3> numbers{};
    std::size_t count = 0;
    bool digits = false;
    for (const char c : parameters) {
        if (c == ';') {
            if (!digits || ++count >= numbers.size()) return std::nullopt;
            digits = false;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        int& number = numbers[count];
        number = std::min(number * 10 + (c - '0'), kLargestSequenceNumber);
        digits = true;
    }
    if (!digits || count != numbers.size() - 1) return std::nullopt;
    // SGR counts cells from 1; a 0 is no cell at all.
    if (numbers[1] < 1 || numbers[2] < 1) return std::nullopt;
    return TerminalMouse{actionFor(numbers[0], final == 'm'), numbers[1] - 1, numbers[2] - 1};
}

TerminalMouse x10MouseReport(std::string_view payload) {
    // Each byte is its number plus 32; cells count from 1.
    const auto number = [&](std::size_t i) { return static_cast<unsigned char>(payload[i]) - 32; };
    return TerminalMouse{actionFor(number(0), false), number(1) - 1, number(2) - 1};
}

std::optional<MouseEvent> mouseEventFrom(const TerminalMouse& report, int originColumn,
                                         int originRow) {
    const long long column = static_cast<long long>(report.column) - originColumn;
    const long long row = static_cast<long long>(report.row) - originRow;
    if (column < 0 || column >= kScreenColumns || row < 0 || row >= kScreenRows) {
        return std::nullopt;
    }
    return MouseEvent{report.action, static_cast<int>(column), static_cast<int>(row)};
}

}  // namespace quipola::terminal
