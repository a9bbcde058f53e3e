#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/terminal/mouse_report.h"

namespace quipola::terminal {

// The keys behind escape sequences that the program tells apart.
enum class NamedKey {
    Up,
    Down,
    Left,
    Right,
    BackTab,
    Enter,  // the keypad's Enter
    F4,     // Alt+F4 when an Esc comes before it
    F10,
    AltF4,
    Other,  // any key the program has no use for
};

// A key's sequence as the current terminal's terminfo entry names it.
struct KeyString {
    std::string bytes;
    NamedKey key = NamedKey::Other;
};

// Nothing (noise, or a sequence that is neither a key nor a report), a key, or a mouse report.
using SequenceMeaning = std::variant<std::monostate, NamedKey, TerminalMouse>;

// What one whole escape sequence (no Alt prefix) means: the terminal's own key strings first,
// then the forms that terminals commonly send whatever their terminfo entry says.
SequenceMeaning meaningOf(std::string_view sequence, std::span<const KeyString> terminalKeys);

}  // namespace quipola::terminal
