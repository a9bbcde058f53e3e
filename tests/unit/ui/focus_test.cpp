/*
 * Tests focus on the form through the ShownForm fixture. It covers the Tab ring with wrap-around,
 * arrow keys that move only while a button has focus, how focus is drawn on box frames and button
 * captions, and which controls Enter and Space press. The cases imply the ring runs shome, pline,
 * gogo, howto, ME, punchme and back to shome. The fixture's window persists across the cases of a
 * test, so each case first tabs back until shome has focus.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/cell_painting.h"
#include "unit/ui/form_fixture.h"

namespace quipola::ui::test {
namespace {

using Focus = ShownForm;

// A key sequence pressed from the start state, and the control index expected to hold the focus
// afterwards.
struct FocusCase {
    const char* name;
    std::vector<Key> keys;  // pressed from the first frame, focus on shome
    int focused;
};

TEST_F(Focus, MovesAsTheKeysSay) {
    const FocusCase cases[] = {
        {"Shift+Tab from shome wraps to punchme", {Key::BackTab}, kPunchme},
        {"Tab from punchme wraps to shome", {Key::BackTab, Key::Tab}, kShome},
        {"Tab twice reaches gogo", {Key::Tab, Key::Tab}, kGogo},
        {"Right on gogo goes to howto", {Key::Tab, Key::Tab, Key::Right}, kHowto},
        {"Down on gogo goes to howto", {Key::Tab, Key::Tab, Key::Down}, kHowto},
        {"Left on gogo goes back to pline", {Key::Tab, Key::Tab, Key::Left}, kPline},
        {"Up on gogo goes back to pline", {Key::Tab, Key::Tab, Key::Up}, kPline},
        {"Right on punchme wraps to shome", {Key::BackTab, Key::Right}, kShome},
        {"Right on shome does nothing", {Key::Right}, kShome},
        {"Left on shome does nothing", {Key::Left}, kShome},
        {"Up on shome does nothing", {Key::Up}, kShome},
        {"Down on shome does nothing", {Key::Down}, kShome},
        {"arrows on pline do nothing", {Key::Tab, Key::Down, Key::Right, Key::Up}, kPline},
        {"the whole round", {Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab}, kShome},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the start: the focus on shome.
        while (window.focusedControl() != kShome) key(Key::Tab);
        for (Key k : c.keys) {
            // No navigation key may report a click, even the arrows that move between buttons.
            const WindowOutcome outcome = key(k);
            EXPECT_FALSE(outcome.click.has_value());
        }
        EXPECT_EQ(window.focusedControl(), c.focused);
    }
}

// Each box shows the focus by its frame's corner: double lines while it has it.
TEST_F(Focus, TheFocusedBoxShowsADoubleLineFrame) {
    // The lambda reads the glyph at column 2, the left edge shared by both boxes. Rows 6 and 14
    // are the top rows of shome and pline, as the painter tests also use them.
    const auto corner = [&](int row) { return cellAt(shown(), 2, row).code; };
    constexpr int kShomeTop = 6;
    constexpr int kPlineTop = 14;
    const std::uint8_t single = display::kSingleLines.topLeft;
    const std::uint8_t twin = display::kDoubleLines.topLeft;
    EXPECT_EQ(corner(kShomeTop), twin);
    EXPECT_EQ(corner(kPlineTop), single);
    key(Key::Tab);
    EXPECT_EQ(corner(kShomeTop), single);
    EXPECT_EQ(corner(kPlineTop), twin);
    key(Key::Tab);  // on to the Exit button: neither box
    EXPECT_EQ(corner(kShomeTop), single);
    EXPECT_EQ(corner(kPlineTop), single);
    click(10, 9);  // a click in the joke box gives it the focus
    // The click moves the focus straight back to shome, without any key.
    EXPECT_EQ(window.focusedControl(), kShome);
    EXPECT_EQ(corner(kShomeTop), twin);
}

// Each entry names a cell inside a button's caption and that button's colour. The focused button
// draws its caption in that colour on back 0, and every other button draws text 0 on that colour.
// Six Tabs make a full round, so each button is seen both focused and unfocused. Steps that land
// on a box expect all four buttons unlit.
TEST_F(Focus, TheFocusedButtonShowsItsCaptionInItsColourOnBlack) {
    struct Button {
        int control;
        int column, row;  // a caption cell
        std::uint8_t colour;
    };
    const Button buttons[] = {
        {kPunchme, 35, 18, 2}, {kGogo, 74, 22, 13}, {kHowto, 2, 22, 9}, {kMe, 29, 22, 6}};
    for (int step = 0; step < 6; ++step) {
        key(Key::Tab);
        const CellGrid cells = shown();
        for (const Button& b : buttons) {
            const Cell& cell = cellAt(cells, b.column, b.row);
            if (b.control == window.focusedControl()) {
                EXPECT_EQ(cell.text, b.colour) << b.control;
                EXPECT_EQ(cell.back, 0) << b.control;
            } else {
                EXPECT_EQ(cell.text, 0) << b.control;
                EXPECT_EQ(cell.back, b.colour) << b.control;
            }
        }
    }
}

// Each case tabs from shome to one button. Enter and Space must both report that button's index as
// the click and leave the focus where it was.
TEST_F(Focus, EnterOrSpacePressesTheFocusedButton) {
    struct Case {
        std::vector<Key> toReach;
        int button;
    };
    const Case cases[] = {
        {{Key::BackTab}, kPunchme},
        {{Key::Tab, Key::Tab}, kGogo},
        {{Key::Tab, Key::Tab, Key::Tab}, kHowto},
        {{Key::Tab, Key::Tab, Key::Tab, Key::Tab}, kMe},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        while (window.focusedControl() != kShome) key(Key::Tab);
        for (Key k : c.toReach) key(k);
        EXPECT_EQ(key(Key::Enter).click, c.button);
        EXPECT_EQ(key(Key::Character, U' ').click, c.button);
        EXPECT_EQ(window.focusedControl(), c.button);
    }
}

TEST_F(Focus, EnterOrSpaceOnABoxPressesNothing) {
    // On shome, and then on pline, neither key reports a click. The focus stays on pline after the
    // second Enter.
    EXPECT_FALSE(key(Key::Enter).click.has_value());
    EXPECT_FALSE(key(Key::Character, U' ').click.has_value());
    key(Key::Tab);
    EXPECT_FALSE(key(Key::Enter).click.has_value());
    EXPECT_EQ(window.focusedControl(), kPline);
}

TEST_F(Focus, OtherKeysDoNothingOnTheForm) {
    key(Key::BackTab);
    // From punchme, a plain 'p' and an Alt+'p' are sent straight through handle. Neither reports a
    // click or close, the focus is unchanged, and no menu opens.
    for (const KeyPress k : {KeyPress{Key::Character, U'p'}, KeyPress{Key::AltCharacter, U'p'}}) {
        const WindowOutcome outcome = window.handle(InputEvent{k});
        EXPECT_FALSE(outcome.click.has_value());
        EXPECT_FALSE(outcome.close);
    }
    EXPECT_EQ(window.focusedControl(), kPunchme);
    EXPECT_FALSE(window.menuOpen());
}

}  // namespace
}  // namespace quipola::ui::test
