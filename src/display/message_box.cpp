/*
 * Lays out and runs a modal message box drawn into the cell grid. layOutMessageBox splits the text
 * at line breaks, wraps each line, picks the buttons for the kind and centres a frame sized to
 * fit. MessageBox draws from that layout and turns keys and mouse events into a button's answer
 * code; its only state is the focused button and a mouse press awaiting release. buttonRect serves
 * both drawing and hit testing, so a click lands on the button as drawn.
 */
#include "display/message_box.h"

#include <algorithm>
#include <cctype>

#include "display/cell_painting.h"

namespace quipola::display {

namespace {

constexpr std::uint8_t kFace = 7;        // light grey box
constexpr std::uint8_t kInk = 0;         // black text and frame
constexpr std::uint8_t kTitleInk = 15;   // white title ...
constexpr std::uint8_t kTitleBack = 1;   // ... on blue
constexpr std::uint8_t kButtonFace = 3;  // cyan buttons
constexpr std::uint8_t kAccessInk = 15;
constexpr std::uint8_t kShadowInk = 8;
// Seven rows around the text: the top border and a blank, then below the text a blank, the
// buttons, their shadow, a blank and the bottom border. That is why text starts at frame.row + 2
// and buttons at frame.row + 3 + lines.
constexpr int kExtraRows = 7;
// A border and a blank column on each side, which is why text is drawn from frame.column + 2.
constexpr int kExtraColumns = 4;

constexpr std::uint8_t kUpperHalf = 223;  // the buttons' shadow

// CR LF counts as a single break. A trailing break leaves an empty last line, and empty text gives
// one empty line.
std::vector<std::string> breakLines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back().push_back(c);
        }
    }
    return lines;
}

// Wraps at the last blank that keeps the line within the width, or hard where there is none.
void wrapInto(std::vector<std::string>& out, std::string line) {
    // A line of exactly 76 characters is kept whole. rfind looks at positions up to 76, so a blank
    // at index 76 cuts a 76-character line and is itself dropped; a hard cut drops nothing.
    while (static_cast<int>(line.size()) > kMessageBoxWrapColumns) {
        const auto blank = line.rfind(' ', kMessageBoxWrapColumns);
        const std::size_t cut =
            (blank == std::string::npos || blank == 0) ? kMessageBoxWrapColumns : blank;
        out.push_back(line.substr(0, cut));
        line.erase(0, cut == blank ? cut + 1 : cut);
    }
    out.push_back(std::move(line));
}

// Every '&' is removed, so with a single leading marker the access letter keeps the marker's
// index: "&Yes" gives "Yes" with both the marker and 'Y' at 0.
std::string withoutMarker(std::string_view caption) {
    std::string plain;
    for (char c : caption)
        if (c != '&') plain.push_back(c);
    return plain;
}

}  // namespace

// Centres the whole button row in the frame. Two buttons make a 22-column row; in a 26-column
// frame at column 27 they start at columns 29 and 41.
Rect MessageBoxLayout::buttonRect(std::size_t index) const {
    const int count = static_cast<int>(buttons.size());
    const int rowWidth = count * kMessageBoxButtonWidth + (count - 1) * kMessageBoxButtonGap;
    const int first = frame.column + (frame.columns - rowWidth) / 2;
    return Rect{first + static_cast<int>(index) * (kMessageBoxButtonWidth + kMessageBoxButtonGap),
                buttonRow(), kMessageBoxButtonWidth, 1};
}

MessageBoxLayout layOutMessageBox(std::string_view text, MessageBoxKind kind,
                                  std::optional<std::string_view> title) {
    MessageBoxLayout layout;
    for (auto& line : breakLines(text)) wrapInto(layout.lines, std::move(line));
    if (kind == MessageBoxKind::YesNo) {
        layout.buttons = {{"&Yes", kAnswerYes}, {"&No", kAnswerNo}};
    } else {
        layout.buttons = {{"OK", kAnswerOk}};
    }
    layout.title = std::string(title.value_or(""));

    int widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, static_cast<int>(line.size()));
    // Two more for the blanks drawn on either side of the title.
    if (!layout.title.empty()) widest = std::max(widest, static_cast<int>(layout.title.size()) + 2);
    const int buttonCount = static_cast<int>(layout.buttons.size());
    widest = std::max(
        widest, buttonCount * kMessageBoxButtonWidth + (buttonCount - 1) * kMessageBoxButtonGap);

    const int columns = widest + kExtraColumns;
    const int rows = static_cast<int>(layout.lines.size()) + kExtraRows;
    // A box holding only "Hello" with OK is 14 columns wide (the 10-column button plus 4) by 8
    // rows, centred by integer halving.
    layout.frame = Rect{(kScreenColumns - columns) / 2, (kScreenRows - rows) / 2, columns, rows};
    return layout;
}

MessageBox::MessageBox(MessageBoxLayout layout) : layout_(std::move(layout)) {}

void MessageBox::drawOver(CellGrid& cells) const {
    const Rect& f = layout_.frame;
    for (int row = f.row; row < f.bottom(); ++row)
        for (int column = f.column; column < f.right(); ++column)
            putCell(cells, column, row, ' ', kInk, kFace);

    paintSingleLineFrame(cells, f, kInk, kFace);

    // Drawn after the frame, so the title sits on the top border.
    if (!layout_.title.empty()) {
        const std::string shown = " " + layout_.title + " ";
        const int start = f.column + (f.columns - static_cast<int>(shown.size())) / 2;
        for (std::size_t i = 0; i < shown.size(); ++i)
            putCell(cells, start + static_cast<int>(i), f.row, static_cast<std::uint8_t>(shown[i]),
                    kTitleInk, kTitleBack);
    }

    for (std::size_t line = 0; line < layout_.lines.size(); ++line) {
        const auto& text = layout_.lines[line];
        for (std::size_t i = 0; i < text.size(); ++i)
            putCell(cells, f.column + 2 + static_cast<int>(i),
                    layout_.textRow() + static_cast<int>(line), static_cast<std::uint8_t>(text[i]),
                    kInk, kFace);
    }

    for (std::size_t b = 0; b < layout_.buttons.size(); ++b) {
        const Rect r = layout_.buttonRect(b);
        const bool focused = b == focused_;
        // The focused button swaps ink and face.
        const std::uint8_t ink = focused ? kButtonFace : kInk;
        const std::uint8_t face = focused ? kInk : kButtonFace;
        const std::string caption = withoutMarker(layout_.buttons[b].caption);
        const auto marker = layout_.buttons[b].caption.find('&');
        // Centres the plain caption in the button: "Yes" in 10 columns starts 3 in, between the
        // '<' at offset 1 and the '>' at offset 8.
        const int start = r.column + (r.columns - static_cast<int>(caption.size())) / 2;
        for (int column = r.column; column < r.right(); ++column) {
            putCell(cells, column, r.row, ' ', ink, face);
            // Each shadow cell lies one column right and one row down of a button cell, so the
            // shadow overhangs the button's right end by one column.
            putCell(cells, column + 1, r.row + 1, kUpperHalf, kShadowInk, kFace);
        }
        putCell(cells, r.column + 1, r.row, '<', ink, face);
        putCell(cells, r.right() - 2, r.row, '>', ink, face);
        for (std::size_t i = 0; i < caption.size(); ++i) {
            const bool access = marker != std::string_view::npos && i == marker;
            putCell(cells, start + static_cast<int>(i), r.row,
                    static_cast<std::uint8_t>(caption[i]), access ? kAccessInk : ink, face);
        }
    }
}

std::optional<std::size_t> MessageBox::buttonAt(int column, int row) const {
    for (std::size_t b = 0; b < layout_.buttons.size(); ++b)
        if (layout_.buttonRect(b).contains(column, row)) return b;
    return std::nullopt;
}

std::optional<int> MessageBox::answerFor(char32_t accessKey) const {
    // Anything outside ASCII is refused before tolower. The comparison ignores case, and OK has no
    // marker, so only Yes and No answer a letter: 'n' or 'N' gives 7.
    if (accessKey > 127) return std::nullopt;
    const int wanted = std::tolower(static_cast<int>(accessKey));
    for (const auto& button : layout_.buttons) {
        const auto marker = button.caption.find('&');
        if (marker == std::string_view::npos || marker + 1 >= button.caption.size()) continue;
        if (std::tolower(static_cast<unsigned char>(button.caption[marker + 1])) == wanted)
            return button.answer;
    }
    return std::nullopt;
}

std::optional<int> MessageBox::handleKey(const KeyPress& key) {
    const std::size_t count = layout_.buttons.size();
    switch (key.key) {
        case Key::Enter:
            return layout_.buttons[focused_].answer;
        case Key::Character:
            // Space answers the focused button like Enter; other characters act as access keys
            // even without Alt.
            if (key.character == ' ') return layout_.buttons[focused_].answer;
            return answerFor(key.character);
        case Key::AltCharacter:
            return answerFor(key.character);
        case Key::Escape:
            // Only a box with a single OK may be dismissed: a question needs its answer.
            if (count == 1) return layout_.buttons[0].answer;
            return std::nullopt;
        case Key::Tab:
        case Key::Right:
        case Key::Down:
            // Focus wraps both ways: with two buttons, stepping back from 0 gives (0 + 2 - 1) % 2
            // = 1.
            focused_ = (focused_ + 1) % count;
            return std::nullopt;
        case Key::BackTab:
        case Key::Left:
        case Key::Up:
            focused_ = (focused_ + count - 1) % count;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<int> MessageBox::handleMouse(const MouseEvent& mouse) {
    const auto under = buttonAt(mouse.column, mouse.row);
    switch (mouse.action) {
        case MouseAction::Press:
            pressed_ = under;
            if (under) focused_ = *under;
            return std::nullopt;
        case MouseAction::Release: {
            // A release answers only over the button the press started on; releasing over another
            // button, or after pressing outside any, answers nothing.
            const auto pressed = pressed_;
            pressed_.reset();
            if (under && pressed == under) return layout_.buttons[*under].answer;
            return std::nullopt;
        }
        case MouseAction::Click:
            pressed_.reset();
            // A click answers at once, with no matching press needed.
            if (under) return layout_.buttons[*under].answer;
            return std::nullopt;
        case MouseAction::Move:
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> MessageBox::handle(const InputEvent& event) {
    if (const auto* key = std::get_if<KeyPress>(&event)) return handleKey(*key);
    if (const auto* mouse = std::get_if<MouseEvent>(&event)) return handleMouse(*mouse);
    // Events other than keys and mouse events are ignored.
    return std::nullopt;
}

}  // namespace quipola::display
