/*
 * Drives a shown form with mouse actions through the ShownForm fixture and checks what each click
 * reports, where focus lands, which button is highlighted and which pointer shape each screen cell
 * gets. The click cases run in a loop that first clicks shome's inside, so every expectation
 * starts from the same focus. A click counts only when its press and release fall on the same
 * control. The pointer is drawn into the composed screen by replacing the cell's character and
 * swapping its colours.
 */
#include <gtest/gtest.h>

#include <optional>

#include "unit/ui/form_fixture.h"

namespace quipola::ui::test {
namespace {

using Mouse = ShownForm;

struct ClickCase {
    const char* name;
    int column, row;
    // The control whose click is raised: kForm when the bare form is hit, or nothing for the
    // caption, the borders, the menu bar past the titles and the frame buttons.
    std::optional<int> click;
    int focused;  // afterwards, from shome
};

TEST_F(Mouse, AClickRaisesTheClickOfTheControlUnderIt) {
    const ClickCase cases[] = {
        {"shome's inside", 40, 9, kShome, kShome},
        {"shome's frame", 2, 6, kShome, kShome},
        {"pline", 40, 15, kPline, kPline},
        {"PUNCH LINE", 40, 18, kPunchme, kPunchme},
        {"PUNCH LINE's '<'", 34, 18, kPunchme, kPunchme},
        {"Exit", 75, 23, kGogo, kGogo},
        {"How to play", 1, 22, kHowto, kHowto},
        {"About", 51, 23, kMe, kMe},
        {"the form's first line", 10, 2, kForm, kShome},
        {"the gap row", 40, 13, kForm, kShome},
        {"beside PUNCH LINE", 33, 18, kForm, kShome},
        {"the caption", 38, 0, std::nullopt, kShome},
        {"the side border", 0, 10, std::nullopt, kShome},
        {"the bottom border", 40, 24, std::nullopt, kShome},
        {"the bar past the titles", 78, 1, std::nullopt, kShome},
        {"the maximize button", 77, 0, std::nullopt, kShome},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets focus before each case so `focused` is always measured from shome; the assert
        // stops the loop if that reset itself failed.
        mouse(MouseAction::Click, 40, 9);  // focus back on shome
        ASSERT_EQ(window.focusedControl(), kShome);
        const WindowOutcome outcome = click(c.column, c.row);
        EXPECT_EQ(outcome.click, c.click);
        EXPECT_FALSE(outcome.close);
        EXPECT_EQ(window.focusedControl(), c.focused);
        // No click, not even one on the caption or the maximize button, leaves a menu open.
        EXPECT_FALSE(window.menuOpen());
        // Clicking the same cell again, with the target now already focused, must raise the same
        // click.
        EXPECT_EQ(mouse(MouseAction::Click, c.column, c.row).click, c.click);
    }
}

TEST_F(Mouse, ClicksOnATitleABoxOrTheFormRaiseNoTopic) {
    struct Case {
        int column, row;
        int click;
    };
    const Case cases[] = {{5, 1, kMil}, {40, 9, kShome}, {40, 15, kPline}, {10, 4, kForm}};
    for (const Case& c : cases) {
        EXPECT_EQ(click(c.column, c.row).click, c.click);
        // A click on a menu title can open its drop-down; closing it keeps the next click from
        // landing on the menu.
        if (window.menuOpen()) key(Key::Escape);
    }
}

TEST_F(Mouse, PressAndReleaseOverDifferentControlsIsNoClick) {
    mouse(MouseAction::Press, 40, 18);  // PUNCH LINE
    // Focus moves on the press alone, before any release.
    EXPECT_EQ(window.focusedControl(), kPunchme);
    EXPECT_FALSE(mouse(MouseAction::Release, 75, 22).click.has_value());
    mouse(MouseAction::Press, 40, 9);
    EXPECT_FALSE(mouse(MouseAction::Release, 40, 13).click.has_value());
}

TEST_F(Mouse, AReleaseWithoutAPressIsNoClick) {
    EXPECT_FALSE(mouse(MouseAction::Release, 40, 18).click.has_value());
    // A Move carries no press either, so it raises nothing.
    EXPECT_FALSE(mouse(MouseAction::Move, 40, 18).click.has_value());
}

TEST_F(Mouse, AClickOnAButtonMovesTheHighlightToIt) {
    click(75, 22);
    // After Exit is clicked, its letter shows colours 13 and 0 and PUNCH LINE's letter no longer
    // holds the highlight; clicking pline swaps Exit's pair back.
    EXPECT_EQ(cellAt(shown(), 74, 22), (Cell{'E', 13, 0}));
    EXPECT_EQ(cellAt(shown(), 35, 18), (Cell{'P', 0, 2}));
    click(40, 15);
    EXPECT_EQ(cellAt(shown(), 74, 22), (Cell{'E', 0, 13}));
}

struct PointerCase {
    const char* name;
    int column, row;
    // The shape code drawn under the pointer; nothing means the default pointer.
    std::optional<std::uint8_t> pointer;
};

TEST_F(Mouse, PointerTakesItsShapeFromTheControlUnderIt) {
    const PointerCase cases[] = {
        {"Exit", 75, 22, 'X'},
        {"Exit's second row", 73, 23, 'X'},
        {"About", 40, 22, 15},
        {"About's last cell", 51, 23, 15},
        {"shome's inside", 40, 9, 2},
        {"shome's frame", 77, 12, 2},
        {"pline", 3, 15, 2},
        {"PUNCH LINE", 34, 18, 2},
        {"How to play", 1, 23, 2},
        {"the form", 10, 3, std::nullopt},
        {"the gap row", 40, 13, std::nullopt},
        {"beside a box", 1, 9, std::nullopt},
        {"beside PUNCH LINE", 46, 18, std::nullopt},
        {"between buttons", 20, 22, std::nullopt},
        {"a menu title", 5, 1, std::nullopt},
        {"the caption", 38, 0, std::nullopt},
        {"the sizing grip", 79, 24, std::nullopt},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(display::pointerShapeAt(window.pointerAreas(), {c.column, c.row}), c.pointer);
    }
}

TEST_F(Mouse, PointerOverAnOpenDropDownIsTheDefault) {
    keys({Key::F10, Key::Enter});
    // shome's frame lies under the drop-down's last row.
    const int row = findRow("is a real character");
    const int column = find("is a real character", row);
    screen.movePointer({column, row});
    // The cell keeps its own character and only has the menu's colours swapped, so the frame's
    // pointer shape beneath does not show through.
    EXPECT_EQ(cellAt(screen.composed(), column, row), (Cell{'i', 7, 0}));  // menu colours turned
    screen.movePointer({40, 9});
    // Away from the drop-down, shome still draws its own shape.
    EXPECT_EQ(cellAt(screen.composed(), 40, 9).code, 2);
    key(Key::Escape);
    screen.movePointer({4, 6});
    // Once the drop-down is closed, the frame's shape shows again.
    EXPECT_EQ(cellAt(screen.composed(), 4, 6).code, 2);
}

TEST_F(Mouse, PointerIsDrawnOnTheScreenWithTheCellsColoursInverted) {
    screen.movePointer({75, 22});
    EXPECT_EQ(cellAt(shown(), 75, 22), (Cell{'X', 13, 0}));
    screen.movePointer({10, 3});
    // Over the bare form the default pointer keeps the blank and shows the form's two colours, 13
    // and 8, in swapped places.
    EXPECT_EQ(cellAt(shown(), 10, 3), (Cell{' ', 8, 13}));
}

}  // namespace
}  // namespace quipola::ui::test
