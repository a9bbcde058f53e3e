/*
 * Maps a key press to what it asks of a window; the arrows, Enter and Space count only while a
 * button has the focus.
 */
#include "ui/key_intent.h"

namespace quipola::ui {

KeyIntent keyIntent(const KeyPress& key, bool buttonFocused) {
    switch (key.key) {
        case Key::Tab:
            return KeyIntent::FocusNext;
        case Key::BackTab:
            return KeyIntent::FocusPrevious;
        case Key::Right:
        case Key::Down:
            return buttonFocused ? KeyIntent::FocusNext : KeyIntent::None;
        case Key::Left:
        case Key::Up:
            return buttonFocused ? KeyIntent::FocusPrevious : KeyIntent::None;
        case Key::Enter:
            return buttonFocused ? KeyIntent::PressFocused : KeyIntent::None;
        case Key::Character:
            // Space presses the focused button; any other character is passed on as a possible
            // access key, leaving the window to look for a matching button.
            if (key.character == U' ')
                return buttonFocused ? KeyIntent::PressFocused : KeyIntent::None;
            return KeyIntent::AccessKey;
        case Key::AltCharacter:
            return KeyIntent::AccessKey;
        case Key::Escape:
            return KeyIntent::Cancel;
        case Key::F10:
            return KeyIntent::MenuBar;
        default:
            return KeyIntent::None;
    }
}

}  // namespace quipola::ui
