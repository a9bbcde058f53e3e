#include "app/control_list.h"

#include <algorithm>
#include <array>

namespace quipola::app {

namespace {

using ui::BorderStyle;
using ui::ControlDescription;
using ui::ControlKind;
using ui::ControlMenuItem;
using ui::WindowCommand;

// Mouse pointer values.
constexpr int kDefaultPointer = 0;
constexpr int kSmilingFacePointer = 4;
constexpr int kSunPointer = 5;
constexpr int kCrossPointer = 11;

constexpr int kForm = 0;

constexpr ControlDescription form() {
    ControlDescription c;
    c.index = kForm;
    c.kind = ControlKind::Form;
    c.name = "Quipola";
    c.parent = ui::kNoParent;
    c.caption = "Quipola";
    c.controlBox = true;
    c.minButton = true;
    c.maxButton = true;
    c.windowState = 0;
    c.top = 0;
    c.left = 0;
    c.height = 25;
    c.width = 80;
    c.mousePointer = kDefaultPointer;
    c.back = 8;
    c.text = 13;
    c.border = BorderStyle::SizableSingleLine;
    return c;
}

constexpr ControlDescription pictureBox(int index, std::string_view name, int top, int left,
                                        int height, int width, int tabIndex) {
    ControlDescription c;
    c.index = index;
    c.kind = ControlKind::PictureBox;
    c.name = name;
    c.parent = kForm;
    c.tabStop = true;
    c.top = top;
    c.left = left;
    c.height = height;
    c.width = width;
    c.mousePointer = kSmilingFacePointer;
    c.tabIndex = tabIndex;
    c.back = 7;
    c.text = 0;
    c.border = BorderStyle::SingleLine;
    return c;
}

constexpr ControlDescription button(int index, std::string_view name, std::string_view caption,
                                    int top, int left, int height, int width, int back, int pointer,
                                    int tabIndex) {
    ControlDescription c;
    c.index = index;
    c.kind = ControlKind::CommandButton;
    c.name = name;
    c.parent = kForm;
    c.caption = caption;
    c.tabStop = true;
    c.top = top;
    c.left = left;
    c.height = height;
    c.width = width;
    c.mousePointer = pointer;
    c.tabIndex = tabIndex;
    c.back = back;
    c.border = BorderStyle::None;
    return c;
}

constexpr ControlDescription menuTitle(int index, std::string_view name, std::string_view caption) {
    ControlDescription c;
    c.index = index;
    c.kind = ControlKind::MenuTitle;
    c.name = name;
    c.parent = kForm;
    c.caption = caption;
    return c;
}

constexpr ControlDescription menuItem(int index, std::string_view name, int title,
                                      std::string_view caption) {
    ControlDescription c;
    c.index = index;
    c.kind = ControlKind::MenuItem;
    c.name = name;
    c.parent = title;
    c.caption = caption;
    return c;
}

constexpr std::array<ControlDescription, kControlCount> kControls{
    form(),
    pictureBox(1, "shome", 4, 1, 7, 76, 0),
    pictureBox(2, "pline", 12, 1, 4, 76, 1),
    button(3, "punchme", "PUNCH LINE", 16, 33, 1, 12, 2, kSmilingFacePointer, 5),
    button(4, "gogo", "Exit", 20, 72, 2, 6, 13, kCrossPointer, 2),
    button(5, "howto", "How to play", 20, 0, 2, 13, 9, kSmilingFacePointer, 3),
    button(6, "ME", "About \"ZU\" the Quipola ", 20, 27, 2, 24, 6, kSunPointer, 4),
    menuTitle(7, "MIL", "My Mother in Law: "),
    menuItem(8, "fatmil", 7, "is fat"),
    menuItem(9, "uglymil", 7, "is ugly"),
    menuItem(10, "generalmil", 7, "is a real character"),
    menuTitle(11, "wife", "My Wife:"),
    menuItem(12, "wifeprob", 11, "is a problem"),
    menuItem(13, "wifecook", 11, "is a bad cook"),
    menuItem(14, "oldfather", 11, "Her grandfather is too old"),
    menuTitle(15, "kid", "My Kids: "),
    menuItem(16, "dumbkid", 15, "are dumb"),
    menuItem(17, "schoolkid", 15, "go to a bad school"),
    menuItem(18, "generalkid", 15, "drive me nuts!"),
    menuTitle(19, "mylife", "My life experiences:"),
    menuItem(20, "mydoc", 19, "with my Doctor"),
    menuItem(21, "mycar", 19, "with my car"),
    menuItem(22, "mechild", 19, "as a child"),
    menuTitle(23, "myvac", "My vacation:"),
    menuItem(24, "nyvac", 23, "New York Vacation"),
    menuItem(25, "nyflt", 23, "The Flight was awful"),
    menuItem(26, "othervac", 23, "Other places I've seen "),
};

// In a terminal the window can be neither moved, sized nor minimized: only Close is offered.
constexpr std::array<ControlMenuItem, 7> kControlMenu{{
    {"&Restore", "Ctrl+F5", false, WindowCommand::Restore},
    {"&Move", "Ctrl+F7", false, WindowCommand::Move},
    {"&Size", "Ctrl+F8", false, WindowCommand::Size},
    {"Mi&nimize", "Ctrl+F9", false, WindowCommand::Minimize},
    {"Ma&ximize", "Ctrl+F10", false, WindowCommand::Maximize},
    {"", "", false, WindowCommand::None},
    {"&Close", "Alt+F4", true, WindowCommand::Close},
}};

constexpr bool indexesInOrder() {
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (kControls[i].index != static_cast<int>(i)) return false;
    return true;
}

// Every menu item hangs from a title that comes before it; every other control from the form.
constexpr bool parentsFit() {
    for (const auto& c : kControls) {
        if (c.kind == ControlKind::Form) {
            if (c.parent != ui::kNoParent) return false;
        } else if (c.kind == ControlKind::MenuItem) {
            if (c.parent <= 0 || c.parent >= c.index) return false;
            if (kControls[static_cast<std::size_t>(c.parent)].kind != ControlKind::MenuTitle)
                return false;
        } else if (c.parent != kForm) {
            return false;
        }
    }
    return true;
}

// No caption carries an access-key marker, so nothing on the form answers to Alt and a letter.
constexpr bool noAccessKeys() {
    return std::none_of(kControls.begin(), kControls.end(), [](const ControlDescription& c) {
        return c.caption.find('&') != std::string_view::npos;
    });
}

constexpr bool namesUnique() {
    for (std::size_t i = 0; i < kControls.size(); ++i)
        for (std::size_t j = i + 1; j < kControls.size(); ++j)
            if (kControls[i].name == kControls[j].name) return false;
    return true;
}

static_assert(kControls.size() == 27);
static_assert(indexesInOrder());
static_assert(parentsFit());
static_assert(noAccessKeys());
static_assert(namesUnique());
static_assert(kControls[6].caption.size() == 23, "the About caption keeps its trailing blank");

constexpr ui::FormDescription kQuipola{kControls, kControlMenu};

}  // namespace

const ui::FormDescription& quipolaForm() {
    return kQuipola;
}

const ui::ControlDescription& controlByIndex(int index) {
    return kControls.at(static_cast<std::size_t>(index));
}

std::optional<int> controlIndexByName(std::string_view name) {
    for (const auto& c : kControls)
        if (c.name == name) return c.index;
    return std::nullopt;
}

}  // namespace quipola::app
