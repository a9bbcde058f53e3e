/*
 * Pins down every stored value of the form's control list: the form, its six controls and the menu
 * tree, 27 entries in all. Each entry's index, name, kind, parent, caption, geometry, pointer, tab
 * index, colours and border are checked. The flags that every entry shares are checked too:
 * visible, enabled, not default, not cancel, unchecked and no shortcut. Further tests check that
 * the two lookups, by name and by index, agree with the table. The form's frame settings and its
 * seven-item control menu are checked as well.
 */
#include "app/control_list.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quipola::app {
namespace {

using ui::BorderStyle;
using ui::ControlKind;
using ui::kNoColour;
using ui::kNoTabIndex;

// Expected values for one control. The pointer is kept as an int because the description's
// mousePointer is cast to int before comparing. A tab index of kNoTabIndex also means the entry is
// expected to have no tab stop.
struct ControlCase {
    int index;
    std::string_view name;
    ControlKind kind;
    int parent;
    std::string_view caption;
    int top, left, height, width;
    int pointer;
    int tabIndex;
    int back, text;
    BorderStyle border;
};

// A menu entry stores no geometry, pointer, tab index, colours or border.
constexpr ControlCase menu(int index, std::string_view name, ControlKind kind, int parent,
                           std::string_view caption) {
    // In kCases, menu titles take the form (0) as parent, and items take their title's index (7,
    // 11, 15, 19 or 23). kNoColour fills both colour slots.
    return ControlCase{index, name, kind, parent,      caption,   0,         0,
                       0,     0,    0,    kNoTabIndex, kNoColour, kNoColour, BorderStyle::None};
}

// The form and its six controls, then the menu tree.
constexpr ControlCase kCases[] = {
    {0, "Quipola", ControlKind::Form, -1, "Quipola", 0, 0, 25, 80, 0, kNoTabIndex, 8, 13,
     BorderStyle::SizableSingleLine},
    {1, "shome", ControlKind::PictureBox, 0, "", 4, 1, 7, 76, 4, 0, 7, 0, BorderStyle::SingleLine},
    {2, "pline", ControlKind::PictureBox, 0, "", 12, 1, 4, 76, 4, 1, 7, 0, BorderStyle::SingleLine},
    {3, "punchme", ControlKind::CommandButton, 0, "PUNCH LINE", 16, 33, 1, 12, 4, 5, 2, kNoColour,
     BorderStyle::None},
    {4, "gogo", ControlKind::CommandButton, 0, "Exit", 20, 72, 2, 6, 11, 2, 13, kNoColour,
     BorderStyle::None},
    {5, "howto", ControlKind::CommandButton, 0, "How to play", 20, 0, 2, 13, 4, 3, 9, kNoColour,
     BorderStyle::None},
    {6, "ME", ControlKind::CommandButton, 0, "About \"ZU\" the Quipola ", 20, 27, 2, 24, 5, 4, 6,
     kNoColour, BorderStyle::None},
    menu(7, "MIL", ControlKind::MenuTitle, 0, "My Mother in Law: "),
    menu(8, "fatmil", ControlKind::MenuItem, 7, "is fat"),
    menu(9, "uglymil", ControlKind::MenuItem, 7, "is ugly"),
    menu(10, "generalmil", ControlKind::MenuItem, 7, "is a real character"),
    menu(11, "wife", ControlKind::MenuTitle, 0, "My Wife:"),
    menu(12, "wifeprob", ControlKind::MenuItem, 11, "is a problem"),
    menu(13, "wifecook", ControlKind::MenuItem, 11, "is a bad cook"),
    menu(14, "oldfather", ControlKind::MenuItem, 11, "Her grandfather is too old"),
    menu(15, "kid", ControlKind::MenuTitle, 0, "My Kids: "),
    menu(16, "dumbkid", ControlKind::MenuItem, 15, "are dumb"),
    menu(17, "schoolkid", ControlKind::MenuItem, 15, "go to a bad school"),
    menu(18, "generalkid", ControlKind::MenuItem, 15, "drive me nuts!"),
    menu(19, "mylife", ControlKind::MenuTitle, 0, "My life experiences:"),
    menu(20, "mydoc", ControlKind::MenuItem, 19, "with my Doctor"),
    menu(21, "mycar", ControlKind::MenuItem, 19, "with my car"),
    menu(22, "mechild", ControlKind::MenuItem, 19, "as a child"),
    menu(23, "myvac", ControlKind::MenuTitle, 0, "My vacation:"),
    menu(24, "nyvac", ControlKind::MenuItem, 23, "New York Vacation"),
    menu(25, "nyflt", ControlKind::MenuItem, 23, "The Flight was awful"),
    menu(26, "othervac", ControlKind::MenuItem, 23, "Other places I've seen "),
};

// The size check stops the test first, so a list that is too short or too long reports its count
// rather than a string of mismatches.
TEST(ControlList, HoldsEveryStoredValueInIndexOrder) {
    ASSERT_EQ(quipolaForm().controls.size(), std::size(kCases));
    for (const ControlCase& expected : kCases) {
        SCOPED_TRACE(std::string(expected.name));
        // Looking each entry up by its own index and checking the index it carries proves that
        // controlByIndex returns the entry that holds that index.
        const ui::ControlDescription& c = controlByIndex(expected.index);
        EXPECT_EQ(c.index, expected.index);
        EXPECT_EQ(c.name, expected.name);
        EXPECT_EQ(c.kind, expected.kind);
        EXPECT_EQ(c.parent, expected.parent);
        EXPECT_EQ(c.caption, expected.caption);
        EXPECT_TRUE(c.visible);
        EXPECT_TRUE(c.enabled);
        EXPECT_FALSE(c.isDefault);
        EXPECT_FALSE(c.isCancel);
        EXPECT_FALSE(c.checked);
        EXPECT_EQ(c.shortcut, "");
        EXPECT_EQ(c.top, expected.top);
        EXPECT_EQ(c.left, expected.left);
        EXPECT_EQ(c.height, expected.height);
        EXPECT_EQ(c.width, expected.width);
        EXPECT_EQ(static_cast<int>(c.mousePointer), expected.pointer);
        EXPECT_EQ(c.tabIndex, expected.tabIndex);
        EXPECT_EQ(c.back, expected.back);
        EXPECT_EQ(c.text, expected.text);
        EXPECT_EQ(c.border, expected.border);
        // The tab stop is derived from the tab index. Controls 1 to 6 have one and so are tab
        // stops; the form and every menu entry have kNoTabIndex and so are not.
        EXPECT_EQ(c.tabStop, expected.tabIndex != kNoTabIndex);
    }
}

// The frame shows the control box and both the minimize and maximize buttons, and the form starts
// in window state 0.
TEST(ControlList, FormHasItsFrameButtonsAndNormalState) {
    const ui::ControlDescription& form = controlByIndex(0);
    EXPECT_TRUE(form.controlBox);
    EXPECT_TRUE(form.minButton);
    EXPECT_TRUE(form.maxButton);
    EXPECT_EQ(form.windowState, 0);
}

// "About \"ZU\" the Quipola " is 5 + 1 + 4 + 1 + 3 + 1 + 7 + 1 = 23 characters. The trailing blank
// is stored data and must not be trimmed.
TEST(ControlList, AboutCaptionIsTwentyThreeCharactersWithItsTrailingBlank) {
    const auto caption = controlByIndex(6).caption;
    EXPECT_EQ(caption.size(), 23u);
    EXPECT_EQ(caption.back(), ' ');
}

// Lookup by name is exact. A different letter case, a trailing blank or an empty name all give
// nullopt.
TEST(ControlList, NamesLookUpTheirIndexes) {
    for (const ControlCase& c : kCases) EXPECT_EQ(controlIndexByName(c.name), c.index) << c.name;
    EXPECT_EQ(controlIndexByName("Fatmil"), std::nullopt);  // names are exact
    EXPECT_EQ(controlIndexByName("fatmil "), std::nullopt);
    EXPECT_EQ(controlIndexByName(""), std::nullopt);
}

// app::control must return a reference to the very entry controlByIndex gives; comparing addresses
// proves both reach the same stored object. Indexes below 0, or at kControlCount and above, have
// no control.
TEST(ControlList, EachNameInTheCodeIsTheStoredControlAtItsIndex) {
    for (const ControlCase& c : kCases) {
        const auto control = controlWithIndex(c.index);
        ASSERT_TRUE(control.has_value()) << c.name;
        EXPECT_EQ(nameOf(*control), c.name);
        EXPECT_EQ(&app::control(*control), &controlByIndex(c.index)) << c.name;
    }
    EXPECT_EQ(controlWithIndex(-1), std::nullopt);
    EXPECT_EQ(controlWithIndex(kControlCount), std::nullopt);
}

// The separator is the item with an empty caption, no shortcut and command None. Only Close is
// available. The letter after '&' is the one typed after Alt+Space in the app tests: 'c' closes,
// 'n' minimizes, 'x' maximizes and 'r' restores.
TEST(ControlList, ControlMenuOffersOnlyClose) {
    struct ItemCase {
        std::string_view caption;
        std::string_view shortcut;
        bool available;
        ui::WindowCommand command;
    };
    constexpr ItemCase kItems[] = {
        {"&Restore", "Ctrl+F5", false, ui::WindowCommand::Restore},
        {"&Move", "Ctrl+F7", false, ui::WindowCommand::Move},
        {"&Size", "Ctrl+F8", false, ui::WindowCommand::Size},
        {"Mi&nimize", "Ctrl+F9", false, ui::WindowCommand::Minimize},
        {"Ma&ximize", "Ctrl+F10", false, ui::WindowCommand::Maximize},
        {"", "", false, ui::WindowCommand::None},
        {"&Close", "Alt+F4", true, ui::WindowCommand::Close},
    };
    const auto menu = quipolaForm().controlMenu;
    ASSERT_EQ(menu.size(), std::size(kItems));
    for (std::size_t i = 0; i < menu.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menu[i].caption, kItems[i].caption);
        EXPECT_EQ(menu[i].shortcut, kItems[i].shortcut);
        EXPECT_EQ(menu[i].available, kItems[i].available);
        EXPECT_EQ(menu[i].command, kItems[i].command);
    }
}

}  // namespace
}  // namespace quipola::app
