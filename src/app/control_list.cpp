/*
 * Holds the form Quipola as a compile-time table of 27 control descriptions, built by small
 * constexpr helpers that each set one kind's fields. The static_asserts check the table when the
 * program is compiled: positions match indexes, parents fit, captions carry no '&', names are
 * unique and the About caption keeps its length. The table and the control menu form kQuipola. The
 * accessors below look a control up by index, by ControlName or by stored name.
 */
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

using ui::MousePointer;

// The form's index is the default parent; form() and menuItem() replace it.
constexpr ControlDescription named(ControlName control, ControlKind kind) {
    ControlDescription c;
    c.index = indexOf(control);
    c.kind = kind;
    c.name = nameOf(control);
    c.parent = indexOf(ControlName::Quipola);
    return c;
}

// The form stands at row 0, column 0 and covers 25 rows by 80 columns.
constexpr ControlDescription form() {
    ControlDescription c = named(ControlName::Quipola, ControlKind::Form);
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
    c.mousePointer = MousePointer::Default;
    c.back = 8;
    c.text = 13;
    c.border = BorderStyle::SizableSingleLine;
    return c;
}

// Where a box or a button stands on the form, in cells of its client area.
struct Place {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
};

// An aggregate, so each table entry names its fields with designated initialisers.
struct PictureBoxFields {
    ControlName control;
    Place place;
    int tabIndex = 0;
};

// All picture boxes share the tab stop, pointer, colours and single-line border; only the place
// and tab index vary.
constexpr ControlDescription pictureBox(const PictureBoxFields& fields) {
    ControlDescription c = named(fields.control, ControlKind::PictureBox);
    c.tabStop = true;
    c.top = fields.place.top;
    c.left = fields.place.left;
    c.height = fields.place.height;
    c.width = fields.place.width;
    c.mousePointer = MousePointer::SmilingFace;
    c.tabIndex = fields.tabIndex;
    c.back = 7;
    c.text = 0;
    c.border = BorderStyle::SingleLine;
    return c;
}

struct ButtonFields {
    ControlName control;
    std::string_view caption;
    Place place;
    int back = 0;
    MousePointer pointer = MousePointer::Default;
    int tabIndex = 0;
};

// Buttons have no border; the caption, back colour, pointer and tab index come from the caller.
constexpr ControlDescription button(const ButtonFields& fields) {
    ControlDescription c = named(fields.control, ControlKind::CommandButton);
    c.caption = fields.caption;
    c.tabStop = true;
    c.top = fields.place.top;
    c.left = fields.place.left;
    c.height = fields.place.height;
    c.width = fields.place.width;
    c.mousePointer = fields.pointer;
    c.tabIndex = fields.tabIndex;
    c.back = fields.back;
    c.border = BorderStyle::None;
    return c;
}

// Menu titles keep the form as parent and set no place.
constexpr ControlDescription menuTitle(ControlName control, std::string_view caption) {
    ControlDescription c = named(control, ControlKind::MenuTitle);
    c.caption = caption;
    return c;
}

// The parent is the title's index; for example fatmil, at index 8, hangs from MIL at index 7.
constexpr ControlDescription menuItem(ControlName control, ControlName title,
                                      std::string_view caption) {
    ControlDescription c = named(control, ControlKind::MenuItem);
    c.parent = indexOf(title);
    c.caption = caption;
    return c;
}

using enum ControlName;

// Entries must follow ControlName order, as indexesInOrder checks. The tab indexes put the two
// boxes first (0 and 1), then Exit, How to play and About (2 to 4), and PUNCH LINE last at 5.
constexpr std::array<ControlDescription, kControlCount> kControls{
    form(),
    pictureBox({.control = shome,
                .place = {.top = 4, .left = 1, .height = 7, .width = 76},
                .tabIndex = 0}),
    pictureBox({.control = pline,
                .place = {.top = 12, .left = 1, .height = 4, .width = 76},
                .tabIndex = 1}),
    button({.control = punchme,
            .caption = "PUNCH LINE",
            .place = {.top = 16, .left = 33, .height = 1, .width = 12},
            .back = 2,
            .pointer = MousePointer::SmilingFace,
            .tabIndex = 5}),
    button({.control = gogo,
            .caption = "Exit",
            .place = {.top = 20, .left = 72, .height = 2, .width = 6},
            .back = 13,
            .pointer = MousePointer::Cross,
            .tabIndex = 2}),
    button({.control = howto,
            .caption = "How to play",
            .place = {.top = 20, .left = 0, .height = 2, .width = 13},
            .back = 9,
            .pointer = MousePointer::SmilingFace,
            .tabIndex = 3}),
    button({.control = ME,
            .caption = "About \"ZU\" the Quipola ",
            .place = {.top = 20, .left = 27, .height = 2, .width = 24},
            .back = 6,
            .pointer = MousePointer::Sun,
            .tabIndex = 4}),
    menuTitle(MIL, "My Mother in Law: "),
    menuItem(fatmil, MIL, "is fat"),
    menuItem(uglymil, MIL, "is ugly"),
    menuItem(generalmil, MIL, "is a real character"),
    menuTitle(wife, "My Wife:"),
    menuItem(wifeprob, wife, "is a problem"),
    menuItem(wifecook, wife, "is a bad cook"),
    menuItem(oldfather, wife, "Her grandfather is too old"),
    menuTitle(kid, "My Kids: "),
    menuItem(dumbkid, kid, "are dumb"),
    menuItem(schoolkid, kid, "go to a bad school"),
    menuItem(generalkid, kid, "drive me nuts!"),
    menuTitle(mylife, "My life experiences:"),
    menuItem(mydoc, mylife, "with my Doctor"),
    menuItem(mycar, mylife, "with my car"),
    menuItem(mechild, mylife, "as a child"),
    menuTitle(myvac, "My vacation:"),
    menuItem(nyvac, myvac, "New York Vacation"),
    menuItem(nyflt, myvac, "The Flight was awful"),
    menuItem(othervac, myvac, "Other places I've seen "),
};

// Only Close is always offered: in a terminal the window can be neither moved, sized nor
// minimized. In a window of the program's own, Minimize, Maximize and Restore are offered as the
// window can carry them out (ui/window_commands.h).
constexpr std::array<ControlMenuItem, 7> kControlMenu{{
    {"&Restore", "Ctrl+F5", false, WindowCommand::Restore},
    {"&Move", "Ctrl+F7", false, WindowCommand::Move},
    {"&Size", "Ctrl+F8", false, WindowCommand::Size},
    {"Mi&nimize", "Ctrl+F9", false, WindowCommand::Minimize},
    {"Ma&ximize", "Ctrl+F10", false, WindowCommand::Maximize},
    {"", "", false, WindowCommand::None},
    {"&Close", "Alt+F4", true, WindowCommand::Close},
}};

// control() below subscripts without a check, relying on entry i holding index i.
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
            // This rejects the form and any index of zero or below as a parent, and any title
            // placed after its item.
            if (c.parent <= 0 || c.parent >= c.index) return false;
            if (kControls[static_cast<std::size_t>(c.parent)].kind != ControlKind::MenuTitle)
                return false;
        } else if (c.parent != indexOf(Quipola)) {
            return false;
        }
    }
    return true;
}

// No caption carries an access-key marker, so nothing on the form answers to Alt and a letter.
constexpr bool noAccessKeys() {
    // std::none_of is constexpr from C++20, so the check runs at compile time.
    return std::none_of(kControls.begin(), kControls.end(), [](const ControlDescription& c) {
        return c.caption.find('&') != std::string_view::npos;
    });
}

constexpr bool namesUnique() {
    // Compares every pair, 27 × 26 / 2 = 351 comparisons, all at compile time.
    for (std::size_t i = 0; i < kControls.size(); ++i)
        for (std::size_t j = i + 1; j < kControls.size(); ++j)
            if (kControls[i].name == kControls[j].name) return false;
    return true;
}

static_assert(kControls.size() == 27);
// This fails the build if nameOf and the last enumerator fall out of step.
static_assert(nameOf(othervac) == "othervac");
static_assert(indexesInOrder());
static_assert(parentsFit());
static_assert(noAccessKeys());
static_assert(namesUnique());
// The caption counts "About" (5), a blank, "\"ZU\"" (4), a blank, "the" (3), a blank, "Quipola"
// (7) and the trailing blank: 23 in all.
static_assert(kControls[indexOf(ME)].caption.size() == 23,
              "the About caption keeps its trailing blank");

// It refers to arrays with static storage, so the reference quipolaForm returns stays valid for
// the whole run.
constexpr ui::FormDescription kQuipola{kControls, kControlMenu};

}  // namespace

const ui::FormDescription& quipolaForm() {
    return kQuipola;
}

const ui::ControlDescription& controlByIndex(int index) {
    // at() throws std::out_of_range for an index outside 0 to 26, for example -1 or 27.
    return kControls.at(static_cast<std::size_t>(index));
}

const ui::ControlDescription& control(ControlName name) {
    return kControls[static_cast<std::size_t>(indexOf(name))];
}

std::optional<int> controlIndexByName(std::string_view name) {
    // Linear and case-sensitive: "gogo" gives 4, while "Gogo" gives nullopt.
    for (const auto& c : kControls)
        if (c.name == name) return c.index;
    return std::nullopt;
}

}  // namespace quipola::app
