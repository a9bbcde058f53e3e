/*
 * Tests message boxes in two parts. layOutMessageBox sizes, centres and wraps a box for a text, a
 * kind and an optional title. MessageBoxWindow, built from that layout, turns keys and mouse
 * events into answers and draws itself over a cell grid. The tests find button positions through
 * the window's layout(), so they follow whatever the layout computes.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/message_box_window.h"

namespace quipola::ui {
namespace {

using display::kAnswerNo;
using display::kAnswerOk;
using display::kAnswerYes;
using display::MessageBoxKind;
using display::Rect;

// Builds the request from the text, the kind and the title, in that order.
MessageBoxLayout layOut(std::string_view text, MessageBoxKind kind,
                        std::optional<std::string_view> title) {
    return layOutMessageBox({text, kind, title});
}

// Lines are split at "\r\n" and blank lines count, so this text has 11 lines.
const std::string kQuestion =
    "If you want to add 400 more 'one liners'\r\n"
    "to the Quipola database, That's 550 JOKES IN ALL!\r\n\r\n"
    "Send just $19.95 to >  ORVANE INC.\r\nP.O. BOX 1\r\nNOWHERE, ZZ 00000\r\n\r\n"
    "     *** PLEASE SPECIFY DISK SIZE ***\r\n\r\n\r\nDO YOU WANT TO EXIT?";
const std::string kFarewell =
    "$ 19.95 PAYABLE TO:\r\nORVANE INC.\r\nP.O. BOX 1\r\nNOWHERE, ZZ 00000\r\n\r\n"
    "SHIPPING CHARGES AND TAXES INCLUDED.";

struct SizeCase {
    const char* name;
    std::string text;
    MessageBoxKind kind;
    std::optional<std::string_view> title;
    Rect frame;
    std::size_t lines;
};

// The frame is centred on the 80 by 25 screen with the halves rounded down. A frame 53 wide sits
// at column (80 - 53) / 2 = 13, and one 18 high at row (25 - 18) / 2 = 3. In the last case, a lone
// "\n" and a lone "\r" each break a line, giving 3 lines and a height of 10.
TEST(MessageBoxLayout, SizesAndCentresTheBox) {
    const SizeCase cases[] = {
        // widest line 49 + 4 = 53; 11 lines + 7 = 18
        {"exit question", kQuestion, MessageBoxKind::YesNo,
         "ORDERING INFORMATION:", Rect{13, 3, 53, 18}, 11},
        // widest line 36 + 4 = 40; 6 lines + 7 = 13
        {"final text", kFarewell, MessageBoxKind::Ok, "EXIT", Rect{20, 6, 40, 13}, 6},
        // the button row (10) outweighs a short text; no title
        {"one button", "OK... YOU ASKED FOR IT!", MessageBoxKind::Ok, std::nullopt,
         Rect{26, 8, 27, 8}, 1},
        {"two buttons", "Hm?", MessageBoxKind::YesNo, std::nullopt, Rect{27, 8, 26, 8}, 1},
        // the title plus 2 outweighs the text
        {"long title", "x", MessageBoxKind::Ok, "A TITLE LONGER THAN ITS TEXT", Rect{23, 8, 34, 8},
         1},
        {"lone line feeds", "a\nb\rc", MessageBoxKind::Ok, std::nullopt, Rect{33, 7, 14, 10}, 3},
    };
    for (const auto& c : cases) {
        const auto layout = layOut(c.text, c.kind, c.title);
        EXPECT_EQ(layout.frame, c.frame) << c.name;
        EXPECT_EQ(layout.lines.size(), c.lines) << c.name;
    }
}

// A line may be 76 columns wide. The 70 a's plus " bbbbbbbbbb" would reach 81, so the break comes
// at the space after the a's. That space is dropped, and the frame is 70 + 4 = 74 wide. A run with
// no space is cut hard at 76, which makes a frame as wide as the screen.
TEST(MessageBoxLayout, WrapsLinesWiderThan76Columns) {
    const std::string words(70, 'a');
    const auto layout = layOut(words + " bbbbbbbbbb cc", MessageBoxKind::Ok, std::nullopt);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0], words);
    EXPECT_EQ(layout.lines[1], "bbbbbbbbbb cc");
    EXPECT_EQ(layout.frame.columns, 74);

    const auto unbroken = layOut(std::string(100, 'x'), MessageBoxKind::Ok, {});
    ASSERT_EQ(unbroken.lines.size(), 2u);
    EXPECT_EQ(unbroken.lines[0].size(), 76u);
    EXPECT_EQ(unbroken.frame.columns, 80);
}

// Key presses sent in order, and the answer the last one must produce, or nullopt for none.
struct KeyCase {
    const char* name;
    MessageBoxKind kind;
    std::vector<KeyPress> keys;
    std::optional<int> answer;
};

TEST(MessageBox, AnswersKeys) {
    const KeyCase cases[] = {
        {"enter presses the first", MessageBoxKind::YesNo, {{Key::Enter}}, kAnswerYes},
        {"tab then enter", MessageBoxKind::YesNo, {{Key::Tab}, {Key::Enter}}, kAnswerNo},
        {"right then enter", MessageBoxKind::YesNo, {{Key::Right}, {Key::Enter}}, kAnswerNo},
        {"back tab wraps", MessageBoxKind::YesNo, {{Key::BackTab}, {Key::Enter}}, kAnswerNo},
        {"y", MessageBoxKind::YesNo, {{Key::Character, 'y'}}, kAnswerYes},
        {"N", MessageBoxKind::YesNo, {{Key::Character, 'N'}}, kAnswerNo},
        {"alt n", MessageBoxKind::YesNo, {{Key::AltCharacter, 'n'}}, kAnswerNo},
        {"escape leaves a question open", MessageBoxKind::YesNo, {{Key::Escape}}, std::nullopt},
        {"escape presses OK", MessageBoxKind::Ok, {{Key::Escape}}, kAnswerOk},
        {"enter presses OK", MessageBoxKind::Ok, {{Key::Enter}}, kAnswerOk},
        {"y means nothing to OK", MessageBoxKind::Ok, {{Key::Character, 'y'}}, std::nullopt},
        {"other letters do nothing", MessageBoxKind::YesNo, {{Key::Character, 'q'}}, std::nullopt},
    };
    // Each case gets a fresh box, and only the last key's answer counts. In a Yes/No box, Tab,
    // Right and BackTab all move from Yes to No, since BackTab wraps round two buttons. Letters
    // match either case, and with Alt as well. Escape answers an OK box but leaves a question
    // open.
    for (const auto& c : cases) {
        MessageBoxWindow box(layOut("Question?", c.kind, std::nullopt));
        std::optional<int> answer;
        for (const auto& key : c.keys) answer = box.handle(key).answer;
        EXPECT_EQ(answer, c.answer) << c.name;
    }
}

TEST(MessageBox, AnswersAClickOnAButtonOnly) {
    MessageBoxWindow box(layOut("Question?", MessageBoxKind::YesNo, std::nullopt));
    const auto answer = [&](MouseAction action, int column, int row) {
        return box.handle(MouseEvent{action, column, row}).answer;
    };
    // An answer needs a press and a release on the same button, and the press alone moves the
    // focus there. A whole Click nine columns into Yes still lands on that button.
    const Rect no = box.layout().buttonRect(1);
    EXPECT_EQ(answer(MouseAction::Click, 0, 0), std::nullopt);
    EXPECT_EQ(answer(MouseAction::Press, no.column + 3, no.row), std::nullopt);
    EXPECT_EQ(box.focusedButton(), 1u);  // a press takes the focus
    EXPECT_EQ(answer(MouseAction::Release, no.column + 3, no.row), kAnswerNo);

    // Pressed on one button, released on the other: no answer.
    const Rect yes = box.layout().buttonRect(0);
    EXPECT_EQ(answer(MouseAction::Press, yes.column, yes.row), std::nullopt);
    EXPECT_EQ(answer(MouseAction::Release, no.column, no.row), std::nullopt);
    // Pressed outside, released on a button: no answer either.
    EXPECT_EQ(answer(MouseAction::Press, 0, 0), std::nullopt);
    EXPECT_EQ(answer(MouseAction::Release, yes.column, yes.row), std::nullopt);
    EXPECT_EQ(answer(MouseAction::Click, yes.column + 9, yes.row), kAnswerYes);
}

TEST(MessageBox, DrawsTitleTextAndButtons) {
    MessageBoxWindow box(layOut("Hello\r\nthere", MessageBoxKind::YesNo, "TITLE"));
    CellGrid cells{};
    box.drawOver(cells);
    const Rect f = box.layout().frame;
    std::string top;
    // The top row is read into a string to find the title with a space on each side. The text
    // starts two columns in and two rows down, one line per row.
    for (int column = f.column; column < f.right(); ++column)
        top.push_back(static_cast<char>(cellAt(cells, column, f.row).code));
    EXPECT_NE(top.find(" TITLE "), std::string::npos);
    EXPECT_EQ(cellAt(cells, f.column + 2, f.row + 2).code, 'H');
    EXPECT_EQ(cellAt(cells, f.column + 2, f.row + 3).code, 't');
    const Rect yes = box.layout().buttonRect(0);
    std::string button;
    for (int column = yes.column; column < yes.right(); ++column)
        button.push_back(static_cast<char>(cellAt(cells, column, yes.row).code));
    EXPECT_NE(button.find("Yes"), std::string::npos);
}

// The focused button is turned round; access letters stand out in white; each button casts a
// half-block shadow one row down and one column right.
TEST(MessageBox, DrawsItsButtonsWithInsetBracketsAndAShadowRow) {
    MessageBoxWindow box(layOut("Sure?", MessageBoxKind::YesNo, std::nullopt));
    CellGrid cells{};
    box.drawOver(cells);
    struct ButtonCase {
        std::size_t button;
        std::string_view shown;
        std::uint8_t ink, face;
        int accessAt;
    };
    // With "Sure?" the Yes button has the focus, so it draws ink 3 on face 0 while No draws ink 0
    // on face 3. The access letters sit at index 3 and 4 and are drawn in colour 15. The shadow
    // row is checked one row down and shifted one column right.
    const ButtonCase cases[] = {{0, " < Yes  > ", 3, 0, 3}, {1, " <  No  > ", 0, 3, 4}};
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        const Rect r = box.layout().buttonRect(c.button);
        for (int i = 0; i < r.columns; ++i) {
            const Cell& cell = cellAt(cells, r.column + i, r.row);
            EXPECT_EQ(cell.code, static_cast<std::uint8_t>(c.shown[static_cast<std::size_t>(i)]))
                << i;
            EXPECT_EQ(cell.text, i == c.accessAt ? 15 : c.ink) << i;
            EXPECT_EQ(cell.back, c.face) << i;
            EXPECT_EQ(cellAt(cells, r.column + 1 + i, r.row + 1), (Cell{223, 8, 7})) << i;
        }
    }
}

}  // namespace
}  // namespace quipola::ui
