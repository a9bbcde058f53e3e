#include "platform/terminal/terminfo_strings.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "platform/terminal/curses_headers.h"
#include "platform/terminal/input_decoder.h"

namespace quipola::terminal {
namespace {

// Longer than anyone would wait for Alt to combine with a key.
constexpr int kLongestEscapeDelayMilliseconds = 10'000;

// Padding ($<5>) means nothing to terminal emulators and must not reach them as text.
std::string withoutPadding(const char* text) {
    std::string result;
    for (const char* p = text; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            if (const char* end = std::strchr(p, '>')) {
                p = end;
                continue;
            }
        }
        result.push_back(*p);
    }
    return result;
}

const char* capabilityOrNull(const char* name) {
    char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) return nullptr;
    return value;
}

}  // namespace

std::string capability(const char* name) {
    const char* value = capabilityOrNull(name);
    return value == nullptr ? std::string() : withoutPadding(value);
}

std::string capabilityWith(const char* name, int parameter) {
    const char* value = capabilityOrNull(name);
    if (value == nullptr) return {};
    const char* expanded = tiparm(value, parameter);
    return expanded == nullptr ? std::string() : withoutPadding(expanded);
}

std::string capabilityWith(const char* name, int first, int second) {
    const char* value = capabilityOrNull(name);
    if (value == nullptr) return {};
    const char* expanded = tiparm(value, first, second);
    return expanded == nullptr ? std::string() : withoutPadding(expanded);
}

RgbCapability rgbCapability() {
    RgbCapability rgb;
    if (tigetflag("RGB") > 0) {
        rgb.kind = RgbCapability::Kind::Flag;
    } else if (const int number = tigetnum("RGB"); number >= 0) {
        rgb.kind = RgbCapability::Kind::Number;
        rgb.number = number;
    } else if (const char* text = capabilityOrNull("RGB")) {
        rgb.kind = RgbCapability::Kind::Text;
        rgb.text = text;
    }
    return rgb;
}

std::string cursorToLastLine() {
    // Terminals clamp the row, so this is the last line whatever the size is by then.
    return capabilityWith("cup", 998, 0);
}

std::vector<KeyString> terminalKeyStrings() {
    struct Named {
        const char* capability;
        NamedKey key;
    };
    // xterm numbers Alt+F4 as F52 (F4 plus 12 for each step of its modifier code).
    constexpr Named kKeys[] = {
        {"kcuu1", NamedKey::Up},    {"kcud1", NamedKey::Down},   {"kcub1", NamedKey::Left},
        {"kcuf1", NamedKey::Right}, {"kcbt", NamedKey::BackTab}, {"kent", NamedKey::Enter},
        {"kf4", NamedKey::F4},      {"kf10", NamedKey::F10},     {"kf52", NamedKey::AltF4},
    };
    std::vector<KeyString> keys;
    for (const Named& named : kKeys) {
        std::string bytes = capability(named.capability);
        // Single bytes (a Backspace, a Tab) are read as they are; only sequences are looked up.
        if (bytes.size() > 1 && bytes.front() == '\033') keys.push_back({bytes, named.key});
    }
    return keys;
}

MouseStrings mouseStrings(const std::string& terminalName) {
    const std::string reportFormat = capability("kmous");
    // As ncurses decides: a terminal with a mouse key string, or any xterm.
    if (reportFormat.empty() && terminalName.find("xterm") == std::string::npos) return {};
    const char* xtermMouse = capabilityOrNull("XM");
    MouseStrings strings;
    strings.on = xtermMouse != nullptr ? capabilityWith("XM", 1) : std::string("\033[?1000h");
    strings.off = xtermMouse != nullptr ? capabilityWith("XM", 0) : std::string("\033[?1000l");
    std::string extraOn;
    std::string extraOff;
    if (xtermMouse == nullptr || std::strstr(xtermMouse, "1003") == nullptr) {
        extraOn += "\033[?1003h";
        extraOff += "\033[?1003l";
    }
    // SGR reports have no coordinate limit; turned on where the entry expects them.
    if (reportFormat == "\033[<") {
        extraOn += "\033[?1006h";
        extraOff += "\033[?1006l";
    }
    strings.on += extraOn;
    strings.off = extraOff + strings.off;
    return strings;
}

std::chrono::milliseconds escapeDelayFrom(const char* value) {
    if (value == nullptr) return InputDecoder::kDefaultEscapeDelay;
    const std::string_view text(value);
    int milliseconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    if (error != std::errc() || end != text.data() + text.size() || milliseconds < 0 ||
        milliseconds > kLongestEscapeDelayMilliseconds) {
        return InputDecoder::kDefaultEscapeDelay;
    }
    return std::chrono::milliseconds(milliseconds);
}

}  // namespace quipola::terminal
