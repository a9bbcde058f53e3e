/*
 * Tests the menu bar by key and by mouse through ShownForm. F10 or a lone Escape lights the bar,
 * and Enter or Down opens a drop-down. Arrows then move between items and titles with wrap-around,
 * and choosing an item reports its control index as the click. Drop-downs are overlays, so the
 * tests compare shown() with screen.base() or with a grid captured earlier. While the bar is
 * active it takes the form's keys, and a click elsewhere closes the menus without reaching the
 * form.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "unit/ui/form_fixture.h"

namespace quipola::ui::test {
namespace {

using Menus = ShownForm;

// A named key sequence, and the control index the last key of that sequence must report.
struct KeyPath {
    const char* name;
    std::vector<Key> keys;
    int chosen;
};

TEST_F(Menus, KeysChooseAnItem) {
    const KeyPath paths[] = {
        {"F10, Enter opens, Enter chooses", {Key::F10, Key::Enter, Key::Enter}, kFatmil},
        {"F10, Down opens", {Key::F10, Key::Down, Key::Enter}, kFatmil},
        {"a lone Esc activates the bar", {Key::Escape, Key::Down, Key::Enter}, kFatmil},
        {"Down moves to the next item", {Key::F10, Key::Down, Key::Down, Key::Enter}, kUglymil},
        {"Up wraps to the last item", {Key::F10, Key::Enter, Key::Up, Key::Enter}, 10},
        {"Down wraps to the first item",
         {Key::F10, Key::Enter, Key::Down, Key::Down, Key::Down, Key::Enter},
         kFatmil},
        {"Right moves to the next title",
         {Key::F10, Key::Right, Key::Enter, Key::Enter},
         kWifeprob},
        {"Left wraps to the last title", {Key::F10, Key::Left, Key::Enter, Key::Enter}, kNyvac},
        {"Right wraps to the first title",
         {Key::F10, Key::Left, Key::Right, Key::Enter, Key::Enter},
         kFatmil},
        {"Right in a drop-down opens the neighbour's",
         {Key::F10, Key::Enter, Key::Right, Key::Enter},
         kWifeprob},
        {"Left in a drop-down opens the neighbour's",
         {Key::F10, Key::Enter, Key::Left, Key::Up, Key::Enter},
         kOthervac},
        {"the neighbour's drop-down starts on its first item",
         {Key::F10, Key::Enter, Key::Down, Key::Right, Key::Up, Key::Enter},
         kOldfather},
    };
    // Each path ends in a choice, which closes every menu, so the next path starts from a closed
    // bar. chosen must stay empty until the last key, so a choice made early fails. Afterwards no
    // overlay remains and the focus is still on shome.
    for (const KeyPath& path : paths) {
        SCOPED_TRACE(path.name);
        std::optional<int> chosen;
        for (Key k : path.keys) {
            EXPECT_FALSE(chosen.has_value()) << "chosen before the last key";
            chosen = key(k).click;
        }
        EXPECT_EQ(chosen, path.chosen);
        EXPECT_FALSE(window.menuOpen());
        EXPECT_EQ(shown(), screen.base()) << "the drop-down is still drawn";
        EXPECT_EQ(window.focusedControl(), kShome);
    }
}

TEST_F(Menus, EscOrF10ClosesTheMenusAndLeavesTheFocus) {
    // Starting from punchme, each path must end with the menus closed, no key reporting a click or
    // close, the focus still on punchme and the screen unchanged.
    key(Key::BackTab);  // punchme
    const CellGrid before = shown();
    const std::vector<std::vector<Key>> paths = {
        {Key::F10, Key::Escape},
        {Key::F10, Key::F10},
        {Key::Escape, Key::Escape},
        {Key::F10, Key::Enter, Key::Escape},
        {Key::F10, Key::Right, Key::Down, Key::Down, Key::F10},
    };
    for (const auto& path : paths) {
        for (Key k : path) {
            const WindowOutcome outcome = key(k);
            EXPECT_FALSE(outcome.click.has_value());
            EXPECT_FALSE(outcome.close);
        }
        EXPECT_FALSE(window.menuOpen());
        EXPECT_EQ(window.focusedControl(), kPunchme);
        EXPECT_EQ(shown(), before);
    }
}

TEST_F(Menus, KeysOfTheFormDoNotReachItWhileTheBarIsActive) {
    key(Key::F10);
    EXPECT_TRUE(window.menuOpen());
    // Tab and BackTab would move the focus off shome if they reached the form, but the lit bar
    // takes them.
    key(Key::Tab);
    key(Key::BackTab);
    EXPECT_EQ(window.focusedControl(), kShome);
    EXPECT_TRUE(window.menuOpen());
}

TEST_F(Menus, TheActiveTitleIsHighlightedOnTheBar) {
    // Back colours are read at the first cell of each title, once before and once after the bar
    // lights.
    const Cell plain = cellAt(shown(), find("My Wife:", 1), 1);
    key(Key::F10);
    key(Key::Right);
    const Cell lit = cellAt(shown(), find("My Wife:", 1), 1);
    EXPECT_NE(lit.back, plain.back);
    EXPECT_EQ(cellAt(shown(), find("My Mother", 1), 1).back, plain.back);
    key(Key::Escape);
    EXPECT_EQ(cellAt(shown(), find("My Wife:", 1), 1), plain);
}

TEST_F(Menus, AnOpenDropDownListsItsItemsOverTheFormAndGoesWhenClosed) {
    const CellGrid before = shown();
    keys({Key::F10, Key::Enter});
    EXPECT_TRUE(window.menuOpen());
    const int title = find("My Mother in Law: ", 1);
    // The first drop-down lists its items on rows 3 to 5, with its frame's top on row 2 and its
    // corner two columns left of the item text. Its items start no further left than one column
    // before the title.
    const int fat = findRow("is fat");
    EXPECT_EQ(fat, 3);
    EXPECT_EQ(findRow("is ugly"), 4);
    EXPECT_EQ(findRow("is a real character"), 5);
    EXPECT_GE(find("is fat", fat), title - 1);
    EXPECT_EQ(cellAt(shown(), find("is fat", 3) - 2, 2).code, 218);  // its frame's corner
    // The lit item stands out from the others.
    EXPECT_NE(cellAt(shown(), find("is fat", 3), 3).back,
              cellAt(shown(), find("is ugly", 4), 4).back);
    // Drawn over the form: the form's own cells are untouched.
    EXPECT_EQ(row(screen.base(), 3), row(before, 3));

    key(Key::Right);
    // Right swaps in the next title's drop-down, whose first item also lands on row 3.
    EXPECT_EQ(findRow("is fat"), -1);
    EXPECT_EQ(findRow("is a problem"), 3);

    key(Key::Escape);
    EXPECT_EQ(shown(), before);
}

TEST_F(Menus, TheLastDropDownStaysOnTheScreen) {
    keys({Key::F10, Key::Left, Key::Enter});
    // The last title's drop-down is placed so that this 23-character item ends by column 78,
    // inside the right border.
    const int at = find("Other places I've seen ", 5);
    ASSERT_GE(at, 0);
    EXPECT_LE(at + 23, kScreenColumns - 2);
}

TEST_F(Menus, AClickOnATitleOpensItsDropDownAndAClickOnAnItemChoosesIt) {
    const int title = find("My Mother in Law: ", 1);
    // A title click reports the title's own index and also opens its drop-down. A click on an item
    // then reports that item and closes the menus.
    const WindowOutcome onTitle = click(title + 3, 1);
    EXPECT_EQ(onTitle.click, kMil);  // bound to nothing, but raised
    EXPECT_TRUE(window.menuOpen());
    const int item = find("is fat", 3);
    ASSERT_GE(item, 0);
    EXPECT_EQ(click(item + 2, 3).click, kFatmil);
    EXPECT_FALSE(window.menuOpen());
    EXPECT_EQ(shown(), screen.base());
}

TEST_F(Menus, ClicksDeliveredWholeWorkTheSame) {
    const int title = find("My Wife:", 1);
    // A single Click event acts like a press followed by a release, for a title and for an item
    // alike.
    EXPECT_EQ(mouse(MouseAction::Click, title, 1).click, kWife);
    const int row = findRow("Her grandfather is too old");
    ASSERT_GT(row, 1);
    EXPECT_EQ(mouse(MouseAction::Click, find("Her grandfather", row), row).click, kOldfather);
}

TEST_F(Menus, ATitleClickWhileAnotherDropDownIsOpenSwitchesToIt) {
    click(find("My Mother in Law: ", 1), 1);
    // A title click while another drop-down is open reports the new title, replaces the open
    // drop-down and leaves the menus open.
    EXPECT_EQ(click(find("My vacation:", 1), 1).click, kMyvac);
    EXPECT_EQ(findRow("is fat"), -1);
    const int row = findRow("New York Vacation");
    EXPECT_EQ(click(find("New York Vacation", row), row).click, kNyvac);
}

TEST_F(Menus, PressingATitleAndLettingGoOverAnItemChoosesIt) {
    // Pressing on a title opens its drop-down at once, and releasing over an item chooses that
    // item.
    mouse(MouseAction::Press, find("My Mother in Law: ", 1), 1);
    EXPECT_TRUE(window.menuOpen());
    const int row = findRow("is ugly");
    EXPECT_EQ(mouse(MouseAction::Release, find("is ugly", row), row).click, kUglymil);
}

TEST_F(Menus, AClickElsewhereClosesTheMenusAndDoesNothingMore) {
    const CellGrid before = shown();
    struct Where {
        int column, row;
    };
    // The points are the form area, the shome box, the punch-line button, the Exit button and the
    // top border. Even a click on a button is swallowed while a drop-down is open.
    const Where elsewhere[] = {{40, 9}, {10, 20}, {35, 18}, {74, 22}, {40, 0}};
    for (const Where w : elsewhere) {
        SCOPED_TRACE(w.column);
        click(find("My Kids: ", 1), 1);
        ASSERT_TRUE(window.menuOpen());
        const WindowOutcome outcome = click(w.column, w.row);
        EXPECT_FALSE(outcome.click.has_value());
        EXPECT_FALSE(window.menuOpen());
        EXPECT_EQ(window.focusedControl(), kShome);
        EXPECT_EQ(shown(), before);
    }
}

TEST_F(Menus, AClickWhileOnlyTheBarIsLitGoesWhereItLands) {
    // With only the bar lit and no drop-down open, a click reaches the control under it and
    // unlights the bar. A title click still opens its menu.
    for (const Key lit : {Key::Escape, Key::F10}) {
        keys({lit});
        ASSERT_TRUE(window.menuOpen());
        EXPECT_EQ(click(find("How to play", 22), 22).click, kHowto);
        EXPECT_FALSE(window.menuOpen());
    }
    keys({Key::F10});
    EXPECT_EQ(click(find("My vacation:", 1), 1).click, kMyvac) << "a title still opens its menu";
    EXPECT_TRUE(window.menuOpen());
}

TEST_F(Menus, KeysWorkOnADropDownOpenedByMouse) {
    click(find("My Mother in Law: ", 1), 1);
    // Once a drop-down is opened by mouse, keys move and choose in it just as they do after F10.
    EXPECT_EQ(keys({Key::Down, Key::Enter}).click, kUglymil);
}

}  // namespace
}  // namespace quipola::ui::test
