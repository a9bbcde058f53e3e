/*
 * Tests which window commands are offered for a set of window abilities and which window request
 * each one turns into, then drives the form's control menu and frame buttons through the
 * FormInAWindow fixture. Abilities are set on the window before each case, so the greying of menu
 * items and the command an action returns both follow from that one WindowAbilities value. The
 * menu cases open the menu with Alt+Space or a click on the control-menu box and close it with
 * Escape whenever it stays open, so each case starts with no menu. Frame-button cases act on row 0
 * and check that only a press and release on the same button gives a command.
 */
#include "ui/window_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "unit/ui/form_fixture.h"

namespace quipola::ui::test {
namespace {

// Default abilities, under which the cases expect nothing to be offered.
constexpr WindowAbilities kTerminal{};
constexpr WindowAbilities kWindowed{.minimize = true, .fullScreen = true, .isFullScreen = false};
constexpr WindowAbilities kFilling{.minimize = true, .fullScreen = true, .isFullScreen = true};
constexpr WindowAbilities kOnlyMinimize{.minimize = true};

TEST(WindowCommands, EachIsOfferedOnlyWhereTheWindowCanCarryItOut) {
    struct Case {
        WindowCommand command;
        WindowAbilities abilities;
        bool offered;
    };
    // Restore needs the window to be full screen now, Maximize needs full screen to be possible
    // and not yet on, Minimize needs only its own flag; Move and Size are offered under neither
    // set tried.
    const Case cases[] = {
        {WindowCommand::Minimize, kTerminal, false},
        {WindowCommand::Maximize, kTerminal, false},
        {WindowCommand::Restore, kTerminal, false},
        {WindowCommand::Minimize, kWindowed, true},
        {WindowCommand::Maximize, kWindowed, true},
        {WindowCommand::Restore, kWindowed, false},
        {WindowCommand::Maximize, kFilling, false},
        {WindowCommand::Restore, kFilling, true},
        {WindowCommand::Minimize, kOnlyMinimize, true},
        {WindowCommand::Maximize, kOnlyMinimize, false},
        {WindowCommand::Move, kWindowed, false},
        {WindowCommand::Size, kFilling, false},
        {WindowCommand::None, kWindowed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        // Traces the three flags as digits, for example 110 for kWindowed.
        SCOPED_TRACE(std::to_string(c.abilities.minimize) + std::to_string(c.abilities.fullScreen) +
                     std::to_string(c.abilities.isFullScreen));
        EXPECT_EQ(commandOffered(c.command, c.abilities), c.offered);
    }
}

TEST(WindowCommands, OnlyMinimizeMaximizeAndRestoreAskTheWindow) {
    struct Case {
        WindowCommand command;
        std::optional<WindowRequest> request;
    };
    // Maximize asks for full screen and Restore for a window again; the other commands ask the
    // window for nothing.
    const Case cases[] = {
        {WindowCommand::Minimize, WindowRequest::Minimize},
        {WindowCommand::Maximize, WindowRequest::FullScreen},
        {WindowCommand::Restore, WindowRequest::Windowed},
        {WindowCommand::Move, std::nullopt},
        {WindowCommand::Size, std::nullopt},
        {WindowCommand::Close, std::nullopt},
        {WindowCommand::None, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(requestFor(c.command), c.request) << static_cast<int>(c.command);
}

// The frame's buttons on the top row: minimize (a down triangle), then maximize (an up one).
constexpr int kMinimizeColumn = 74, kMaximizeColumn = 77;

class FormInAWindow : public ShownForm {
  protected:
    // The colour of an item's second letter in the open control menu: dark grey when the item
    // is unavailable.
    std::uint8_t itemInk(const char* item) const {
        const int r = findRow(item);
        // find gives the item's first column on its row, so one cell to the right is its second
        // letter.
        return cellAt(shown(), find(item, r) + 1, r).text;
    }
};

TEST_F(FormInAWindow, TheControlMenuOffersWhatTheWindowCanDo) {
    struct Case {
        const char* name;
        WindowAbilities abilities;
        bool restore, minimize, maximize;
    };
    const Case cases[] = {
        {"terminal", kTerminal, false, false, false},
        {"window", kWindowed, false, true, true},
        {"full screen", kFilling, true, true, false},
        {"only minimize", kOnlyMinimize, false, true, false},
    };
    constexpr std::uint8_t kGrey = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.setWindowAbilities(c.abilities);
        // Opens the control menu, whose greying reflects the abilities just set.
        key(Key::AltSpace);
        EXPECT_EQ(itemInk("Restore") != kGrey, c.restore);
        EXPECT_EQ(itemInk("Minimize") != kGrey, c.minimize);
        EXPECT_EQ(itemInk("Maximize") != kGrey, c.maximize);
        // Move and Size stay grey and Close stays available under every set of abilities tried.
        EXPECT_EQ(itemInk("Move"), kGrey);
        EXPECT_EQ(itemInk("Size"), kGrey);
        EXPECT_NE(itemInk("Close"), kGrey);
        // Closes the menu so the next case reopens it under new abilities.
        key(Key::Escape);
    }
}

TEST_F(FormInAWindow, ChoosingAnOfferedItemGivesItsCommandByKeyOrClick) {
    struct Case {
        const char* name;
        WindowAbilities abilities;
        char32_t letter;
        const char* item;
        WindowCommand command;  // None: not offered, the menu stays open
    };
    const Case cases[] = {
        {"minimize", kWindowed, U'n', "Minimize", WindowCommand::Minimize},
        {"maximize", kWindowed, U'x', "Maximize", WindowCommand::Maximize},
        {"restore while windowed", kWindowed, U'r', "Restore", WindowCommand::None},
        {"restore", kFilling, U'r', "Restore", WindowCommand::Restore},
        {"maximize in full screen", kFilling, U'x', "Maximize", WindowCommand::None},
        {"move", kWindowed, U'm', "Move", WindowCommand::None},
        {"size", kFilling, U's', "Size", WindowCommand::None},
        {"minimize in a terminal", kTerminal, U'n', "Minimize", WindowCommand::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.setWindowAbilities(c.abilities);
        key(Key::AltSpace);
        // Types the item's letter while the control menu is open.
        const WindowOutcome byKey = key(Key::Character, c.letter);
        EXPECT_EQ(byKey.command, c.command);
        EXPECT_FALSE(byKey.close);
        // An offered item closes the menu; an unoffered one leaves it open and gives no command.
        EXPECT_EQ(window.menuOpen(), c.command == WindowCommand::None);
        if (window.menuOpen()) key(Key::Escape);

        // Opens the control menu by mouse this time.
        click(2, 0);  // the control-menu box
        const int r = findRow(c.item);
        // Clicks the item's first letter, on the row where its name was found.
        const WindowOutcome byClick = click(find(c.item, r), r);
        EXPECT_EQ(byClick.command, c.command);
        // Choosing from the menu raises no control click.
        EXPECT_FALSE(byClick.click.has_value());
        EXPECT_EQ(window.menuOpen(), c.command == WindowCommand::None);
        if (window.menuOpen()) key(Key::Escape);
    }
}

TEST_F(FormInAWindow, TheFirstOfferedItemIsLitAndTheArrowsSkipTheOthers) {
    window.setWindowAbilities(kWindowed);
    key(Key::AltSpace);
    // With kWindowed the offered items are Minimize, Maximize and Close, and Minimize is the one
    // lit first.
    EXPECT_EQ(key(Key::Enter).command, WindowCommand::Minimize);
    EXPECT_EQ(keys({Key::AltSpace, Key::Down, Key::Enter}).command, WindowCommand::Maximize);
    // Two steps down from Minimize pass Maximize and reach Close.
    EXPECT_TRUE(keys({Key::AltSpace, Key::Down, Key::Down, Key::Enter}).close);
    // Up from Minimize wraps round to Close, and a second Up reaches Maximize.
    EXPECT_EQ(keys({Key::AltSpace, Key::Up, Key::Up, Key::Enter}).command, WindowCommand::Maximize);
}

TEST_F(FormInAWindow, TheFrameButtonsGiveTheirCommandsWhereTheWindowCanCarryThemOut) {
    struct Case {
        const char* name;
        WindowAbilities abilities;
        int column;
        WindowCommand command;
    };
    const Case cases[] = {
        {"minimize", kWindowed, kMinimizeColumn, WindowCommand::Minimize},
        {"minimize's bracket", kWindowed, kMinimizeColumn - 1, WindowCommand::Minimize},
        {"maximize", kWindowed, kMaximizeColumn, WindowCommand::Maximize},
        {"maximize's bracket", kWindowed, kMaximizeColumn + 1, WindowCommand::Maximize},
        {"maximize in full screen", kFilling, kMaximizeColumn, WindowCommand::Restore},
        {"minimize in full screen", kFilling, kMinimizeColumn, WindowCommand::Minimize},
        {"maximize, minimizing only", kOnlyMinimize, kMaximizeColumn, WindowCommand::None},
        {"minimize in a terminal", kTerminal, kMinimizeColumn, WindowCommand::None},
        {"maximize in a terminal", kTerminal, kMaximizeColumn, WindowCommand::None},
        {"the caption", kWindowed, 40, WindowCommand::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.setWindowAbilities(c.abilities);
        const WindowOutcome outcome = click(c.column, 0);
        EXPECT_EQ(outcome.command, c.command);
        EXPECT_FALSE(outcome.click.has_value());
        EXPECT_FALSE(outcome.close);
        // Frame buttons leave focus on shome.
        EXPECT_EQ(window.focusedControl(), kShome);
        // A single Click action gives the same command as the press-and-release pair.
        EXPECT_EQ(mouse(MouseAction::Click, c.column, 0).command, c.command);
    }
}

TEST_F(FormInAWindow, AFrameButtonActsOnlyWhereThePressWas) {
    window.setWindowAbilities(kWindowed);
    mouse(MouseAction::Press, kMinimizeColumn, 0);
    // Each pair starts and ends on different places, so none gives a command.
    EXPECT_EQ(mouse(MouseAction::Release, kMaximizeColumn, 0).command, WindowCommand::None);
    mouse(MouseAction::Press, kMaximizeColumn, 0);
    EXPECT_EQ(mouse(MouseAction::Release, 40, 9).command, WindowCommand::None);
    mouse(MouseAction::Press, 40, 9);
    EXPECT_EQ(mouse(MouseAction::Release, kMaximizeColumn, 0).command, WindowCommand::None);
}

TEST_F(FormInAWindow, AFrameButtonPressedWhileAMenuIsOpenOnlyClosesIt) {
    window.setWindowAbilities(kWindowed);
    key(Key::AltSpace);
    // The click only closes the open control menu.
    EXPECT_EQ(click(kMinimizeColumn, 0).command, WindowCommand::None);
    EXPECT_FALSE(window.menuOpen());
    keys({Key::F10, Key::Enter});  // a drop-down open
    EXPECT_EQ(click(kMaximizeColumn, 0).command, WindowCommand::None);
    EXPECT_FALSE(window.menuOpen());
}

}  // namespace
}  // namespace quipola::ui::test
