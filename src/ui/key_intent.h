#pragma once

#include "platform/input_event.h"

namespace quipola::ui {

// What a key asks of a window with buttons; each window then says what that means for it.
enum class KeyIntent {
    None,
    FocusNext,
    FocusPrevious,
    PressFocused,
    Cancel,    // Esc: the form lights its menu bar, a box with only OK takes it as OK
    MenuBar,   // F10
    AccessKey  // a letter, alone or with Alt: the button whose caption marks it, if any
};

// Tab and Shift+Tab move the focus; the arrows do too, and Enter and Space press, while a button
// has it.
KeyIntent keyIntent(const KeyPress& key, bool buttonFocused);

}  // namespace quipola::ui
