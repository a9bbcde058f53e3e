#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/terminal/direct_colour.h"
#include "platform/terminal/key_sequence.h"

namespace quipola::terminal {

// Strings of the current terminal's terminfo entry, ready to send: padding taken out, nothing
// for a capability the entry lacks. Needs the entry loaded (setupterm or newterm).
std::string capability(const char* name);
std::string capabilityWith(const char* name, int parameter);
std::string capabilityWith(const char* name, int first, int second);

// The entry's RGB capability, whichever of its three types the entry gives it.
RgbCapability rgbCapability();

// Where the shell's prompt should come back on a terminal without an alternate screen.
std::string cursorToLastLine();

// The key strings of the entry that the program tells apart.
std::vector<KeyString> terminalKeyStrings();

// What turns mouse reports on and off: the entry's own strings where it has them, plus
// any-motion reports (for the pointer the program draws) and SGR reports where the entry
// expects them. Both empty for a terminal without a mouse.
struct MouseStrings {
    std::string on;
    std::string off;
};
MouseStrings mouseStrings(const std::string& terminalName);

// The escape delay from ESCDELAY (milliseconds), or the default when unset or unreadable.
std::chrono::milliseconds escapeDelayFrom(const char* value);

}  // namespace quipola::terminal
