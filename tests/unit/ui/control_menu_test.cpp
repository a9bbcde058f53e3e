/*
 * Tests the form's control menu and the access-key splitting of its item captions. The tests drive
 * one FormWindow through the ShownForm fixture, sending it key and mouse events and reading the
 * composed screen. Comparing that screen with the screen's base grid shows that the menu is drawn
 * over the form rather than into it. Alt+F4 closes the form whatever menu state is active. Close
 * is the only item that yields a result, and the other items leave the menu open.
 */
#include "ui/control_menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "unit/ui/form_fixture.h"

namespace quipola::ui::test {
namespace {

using ControlMenuOnForm = ShownForm;

// Each case maps a caption to the text shown and the index of its access letter in that text.
// "Mi&nimize" drops the marker, so 'n' sits at index 2. "&&" stands for a literal ampersand and
// sets no access letter, so "A && B" shows "A & B" with nullopt.
TEST(AccessKeyCaption, TakesOutTheMarker) {
    struct Case {
        std::string_view caption;
        std::string_view shown;
        std::optional<std::size_t> accessAt;
    };
    const Case cases[] = {
        {"&Restore", "Restore", 0},        {"Mi&nimize", "Minimize", 2},
        {"Ma&ximize", "Maximize", 2},      {"Plain", "Plain", std::nullopt},
        {"A && B", "A & B", std::nullopt}, {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto split = splitAccessKey(c.caption);
        EXPECT_EQ(split.shown, c.shown) << c.caption;
        EXPECT_EQ(split.accessAt, c.accessAt) << c.caption;
    }
}

// Alt+F4 is tried in four states: nothing open, the bar lit by F10, a drop-down open after F10 and
// Enter, and the control menu open. After the drop-down case, the composed screen equals the base
// grid, so closing removed the overlay.
TEST_F(ControlMenuOnForm, AltF4ClosesTheFormFromAnywhere) {
    EXPECT_TRUE(key(Key::AltF4).close);
    key(Key::F10);
    EXPECT_TRUE(key(Key::AltF4).close);
    EXPECT_FALSE(window.menuOpen());
    keys({Key::F10, Key::Enter});
    EXPECT_TRUE(key(Key::AltF4).close);
    EXPECT_EQ(shown(), screen.base());
    key(Key::AltSpace);
    EXPECT_TRUE(key(Key::AltF4).close);
}

// The items must appear on strictly increasing rows in the listed order, with each shortcut to the
// right of its item on the same row. Because previous starts at 0, the first item must lie below
// row 0.
TEST_F(ControlMenuOnForm, AltSpaceOpensTheMenuWithItsItemsAndShortcuts) {
    const CellGrid before = shown();
    key(Key::AltSpace);
    EXPECT_TRUE(window.menuOpen());
    const char* items[] = {"Restore", "Move", "Size", "Minimize", "Maximize", "Close"};
    const char* shortcuts[] = {"Ctrl+F5", "Ctrl+F7", "Ctrl+F8", "Ctrl+F9", "Ctrl+F10", "Alt+F4"};
    int previous = 0;
    for (std::size_t i = 0; i < std::size(items); ++i) {
        const int r = findRow(items[i]);
        EXPECT_GT(r, previous) << items[i];
        EXPECT_GT(find(shortcuts[i], r), find(items[i], r)) << shortcuts[i];
        previous = r;
    }
    // The separator is a line between Maximize and Close.
    const int separator = findRow("Maximize") + 1;
    // The separator occupies the row right after Maximize, so Close lands two rows below Maximize.
    EXPECT_EQ(findRow("Close"), separator + 1);
    EXPECT_EQ(cellAt(shown(), find("Maximize", separator - 1), separator).code, 196);
    // Unavailable items are greyed; Close is not.
    const int restore = findRow("Restore");
    const int close = findRow("Close");
    // The check reads the caption's second character, one column past where the item text starts.
    EXPECT_EQ(cellAt(shown(), find("Restore", restore) + 1, restore).text, 8);
    EXPECT_NE(cellAt(shown(), find("Close", close) + 1, close).text, 8);

    EXPECT_EQ(screen.base(), before);  // drawn over the form, not into it
    // Escape shuts the menu, and the composed screen returns exactly to the grid captured before
    // it opened.
    key(Key::Escape);
    EXPECT_FALSE(window.menuOpen());
    EXPECT_EQ(shown(), before);
}

TEST_F(ControlMenuOnForm, CloseIsChosenByEnterItsLetterOrAClick) {
    EXPECT_TRUE(keys({Key::AltSpace, Key::Enter}).close);
    // With Down then Enter, Close is still chosen, so Down does not leave Close. Both c and C
    // choose it, so the letter match ignores case.
    EXPECT_TRUE(keys({Key::AltSpace, Key::Down, Key::Enter}).close);  // Close is the only one
    key(Key::AltSpace);
    EXPECT_TRUE(key(Key::Character, U'c').close);
    key(Key::AltSpace);
    EXPECT_TRUE(key(Key::Character, U'C').close);

    // Column 2 of row 0 is the control-menu box. A full click there opens the menu and reports no
    // close.
    EXPECT_FALSE(click(2, 0).close);  // the control-menu box opens it
    EXPECT_TRUE(window.menuOpen());
    const int r = findRow("Close");
    EXPECT_TRUE(click(find("Close", r), r).close);
    EXPECT_FALSE(window.menuOpen());
}

// While the menu is open, neither these letters nor clicks on the other items report close or a
// click, and the menu stays open afterwards.
TEST_F(ControlMenuOnForm, TheOtherItemsDoNothing) {
    key(Key::AltSpace);
    for (char32_t letter : {U'r', U'm', U's', U'n', U'x'}) {
        const WindowOutcome outcome = key(Key::Character, letter);
        EXPECT_FALSE(outcome.close);
        EXPECT_FALSE(outcome.click.has_value());
        EXPECT_TRUE(window.menuOpen());
    }
    for (const char* item : {"Restore", "Move", "Size", "Minimize", "Maximize"}) {
        const int r = findRow(item);
        const WindowOutcome outcome = click(find(item, r), r);
        EXPECT_FALSE(outcome.close) << item;
        EXPECT_TRUE(window.menuOpen()) << item;
    }
}

// A click at (40, 18), outside the menu, closes it without reaching the form: no click is reported
// and the focus stays on shome. Pressing Alt+Space twice toggles the menu open and shut, leaving
// the original screen.
TEST_F(ControlMenuOnForm, AClickElsewhereOrAltSpaceAgainClosesIt) {
    const CellGrid before = shown();
    click(2, 0);
    const WindowOutcome outcome = click(40, 18);
    EXPECT_FALSE(outcome.click.has_value());
    EXPECT_FALSE(window.menuOpen());
    EXPECT_EQ(window.focusedControl(), kShome);
    keys({Key::AltSpace, Key::AltSpace});
    EXPECT_FALSE(window.menuOpen());
    EXPECT_EQ(shown(), before);
}

TEST_F(ControlMenuOnForm, OpeningItClosesTheMenuBar) {
    // F10 and Enter open the first drop-down, and Alt+Space then replaces it with the control
    // menu. So the drop-down's items vanish, and Enter acts on Close.
    keys({Key::F10, Key::Enter, Key::AltSpace});
    EXPECT_EQ(findRow("is fat"), -1);
    EXPECT_GE(findRow("Close"), 0);
    EXPECT_TRUE(key(Key::Enter).close);
}

}  // namespace
}  // namespace quipola::ui::test
