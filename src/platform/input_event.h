#pragma once

#include <variant>

namespace quipola {

enum class Key {
    Character,     // a printable key; see KeyPress::character
    AltCharacter,  // Alt (Esc prefix) with a printable key
    Tab,
    BackTab,
    Enter,
    Escape,
    Up,
    Down,
    Left,
    Right,
    F10,
    AltF4,
    AltSpace,
    Break,  // Ctrl+C, or Ctrl+Break where the terminal sends one
};

struct KeyPress {
    Key key = Key::Character;
    char32_t character = 0;  // only for Character and AltCharacter

    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

enum class MouseAction {
    Move,     // the pointer moved, no button change
    Press,    // left button down
    Release,  // left button up
    Click,    // press and release delivered together
};

// Coordinates are screen cells of the 80 x 25 screen; the terminal backend has already taken away
// the offset of a centred screen. Reports outside the screen are not delivered.
struct MouseEvent {
    MouseAction action = MouseAction::Move;
    int column = 0;
    int row = 0;

    friend bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

// The terminal hung up or standard input reached its end: the run is over.
struct EndOfInput {
    friend bool operator==(const EndOfInput&, const EndOfInput&) = default;
};

using InputEvent = std::variant<KeyPress, MouseEvent, EndOfInput>;

}  // namespace quipola
