#pragma once

#include <span>
#include <string_view>

namespace quipola::ui {

enum class ControlKind { Form, PictureBox, CommandButton, MenuTitle, MenuItem };

enum class BorderStyle { None, SingleLine, SizableSingleLine };

// The stored mouse-pointer values that have a shape of their own in text mode.
enum class MousePointer { Default = 0, SmilingFace = 4, Sun = 5, Cross = 11 };

inline constexpr int kNoTabIndex = -1;
inline constexpr int kNoColour = -1;
inline constexpr int kNoParent = -1;

// One control of a form as it is stored with the program. Geometry is in cells, relative to the
// parent's client area (the form's own is relative to the screen).
struct ControlDescription {
    int index = 0;
    ControlKind kind = ControlKind::Form;
    std::string_view name;
    int parent = kNoParent;
    std::string_view caption;
    bool visible = true;
    bool enabled = true;
    bool tabStop = false;
    bool controlBox = false;  // form
    bool minButton = false;   // form
    bool maxButton = false;   // form
    int windowState = 0;      // form: 0 normal
    bool isDefault = false;   // button
    bool isCancel = false;    // button
    bool checked = false;     // menu entry
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    MousePointer mousePointer = MousePointer::Default;
    int tabIndex = kNoTabIndex;
    int back = kNoColour;
    int text = kNoColour;
    BorderStyle border = BorderStyle::None;
    std::string_view shortcut;  // menu entry: the shortcut key it shows (none on this form)
};

// What choosing an item of the control menu does to the window.
enum class WindowCommand { None, Restore, Move, Size, Minimize, Maximize, Close };

// An item of the form's control menu; an empty caption is a separator line.
struct ControlMenuItem {
    std::string_view caption;   // '&' marks the access key
    std::string_view shortcut;  // shown after a tab
    bool available = false;
    WindowCommand command = WindowCommand::None;
};

struct FormDescription {
    std::span<const ControlDescription> controls;  // in index order, the form first
    std::span<const ControlMenuItem> controlMenu;
};

}  // namespace quipola::ui
