#include "platform/window/keyboard_input.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/terminal/byte_sequence.h"

namespace quipola::window {

namespace {

// Which of Ctrl and Alt a key wants held. Shift is free unless it says otherwise.
enum class Held { Any, ShiftOnly, Alt, Ctrl };

struct KeyRule {
    SDL_Keycode key;
    Held held;
    std::optional<Key> gives;  // nothing: the window's own full-screen switch
};

constexpr std::optional<Key> kFullScreen;

// The first rule that fits a key and its modifiers decides.
constexpr std::array kRules{
    KeyRule{SDLK_TAB, Held::ShiftOnly, Key::BackTab},
    KeyRule{SDLK_TAB, Held::Any, Key::Tab},
    KeyRule{SDLK_RETURN, Held::Alt, kFullScreen},
    KeyRule{SDLK_KP_ENTER, Held::Alt, kFullScreen},
    KeyRule{SDLK_F11, Held::Any, kFullScreen},
    KeyRule{SDLK_RETURN, Held::Any, Key::Enter},
    KeyRule{SDLK_KP_ENTER, Held::Any, Key::Enter},
    KeyRule{SDLK_ESCAPE, Held::Any, Key::Escape},
    KeyRule{SDLK_UP, Held::Any, Key::Up},
    KeyRule{SDLK_DOWN, Held::Any, Key::Down},
    KeyRule{SDLK_LEFT, Held::Any, Key::Left},
    KeyRule{SDLK_RIGHT, Held::Any, Key::Right},
    KeyRule{SDLK_F10, Held::Any, Key::F10},
    KeyRule{SDLK_F4, Held::Alt, Key::AltF4},
    KeyRule{SDLK_SPACE, Held::Alt, Key::AltSpace},
    KeyRule{SDLK_c, Held::Ctrl, Key::Break},
    // Pause on its own; Ctrl with it is Break on the PC.
    KeyRule{SDLK_PAUSE, Held::Any, Key::Break},
};

struct Modifiers {
    bool shift, ctrl, alt;

    explicit Modifiers(std::uint16_t held)
        : shift((held & KMOD_SHIFT) != 0),
          ctrl((held & KMOD_CTRL) != 0),
          alt((held & KMOD_ALT) != 0) {}

    bool fit(Held wanted) const {
        switch (wanted) {
            case Held::Any:
                return true;
            case Held::ShiftOnly:
                return shift && !ctrl && !alt;
            case Held::Alt:
                return alt && !ctrl;
            case Held::Ctrl:
                return ctrl && !alt;
        }
        return false;
    }
};

bool isAlt(SDL_Keycode key) {
    return key == SDLK_LALT || key == SDLK_RALT;
}

// A key that stands for a character of the layout: an ASCII one, or a code point past Latin-1's
// controls (a key of a non-Latin layout).
bool isCharacterKey(SDL_Keycode key) {
    return (key > 0x20 && key < 0x7F) || (key >= 0xA0 && (key & SDLK_SCANCODE_MASK) == 0);
}

std::vector<KeyPress> charactersOf(std::string_view text) {
    std::vector<KeyPress> keys;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            if (byte >= 0x20 && byte != 0x7F) keys.push_back({Key::Character, byte});
            ++at;
            continue;
        }
        const terminal::SequenceScan scan =
            terminal::isUtf8Lead(byte)
                ? terminal::scanUtf8(text.substr(at))
                : terminal::SequenceScan{terminal::SequenceScan::Shape::Broken, 1};
        if (scan.shape == terminal::SequenceScan::Shape::Complete) {
            keys.push_back({Key::Character, terminal::decodeUtf8(text.substr(at, scan.length))});
        }
        at += std::max<std::size_t>(scan.length, 1);
    }
    return keys;
}

}  // namespace

std::optional<KeyboardEvent> keyboardEventFrom(const SDL_Event& event) {
    KeyboardEvent read;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            read.kind = event.type == SDL_KEYDOWN ? KeyboardEvent::Kind::KeyDown
                                                  : KeyboardEvent::Kind::KeyUp;
            read.key = event.key.keysym.sym;
            read.modifiers = event.key.keysym.mod;
            read.repeat = event.key.repeat != 0;
            return read;
        case SDL_TEXTINPUT:
            read.kind = KeyboardEvent::Kind::Text;
            read.text = event.text.text;
            return read;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return std::nullopt;
            read.kind = KeyboardEvent::Kind::FocusLost;
            return read;
        default:
            return std::nullopt;
    }
}

KeyboardOutcome KeyboardInput::take(const KeyboardEvent& event) {
    switch (event.kind) {
        case KeyboardEvent::Kind::KeyDown:
            return keyDown(event);
        case KeyboardEvent::Kind::KeyUp:
            return keyUp(event);
        case KeyboardEvent::Kind::Text:
            return text(event);
        case KeyboardEvent::Kind::FocusLost:
            // Alt+Tab and the like: the Alt was for the window manager.
            altAlone_ = false;
            textIsRead_ = false;
            return {};
    }
    return {};
}

void KeyboardInput::interrupt() {
    altAlone_ = false;
}

KeyboardOutcome KeyboardInput::keyDown(const KeyboardEvent& event) {
    textIsRead_ = false;
    if (isAlt(event.key)) {
        if (!event.repeat) altAlone_ = true;
        return {};
    }
    altAlone_ = false;
    const Modifiers held(event.modifiers);
    const auto* rule = std::find_if(kRules.begin(), kRules.end(), [&](const KeyRule& r) {
        return r.key == event.key && held.fit(r.held);
    });
    if (rule != kRules.end()) {
        textIsRead_ = true;
        if (!rule->gives) return {.keys = {}, .toggleFullScreen = true};
        return {.keys = {KeyPress{*rule->gives, 0}}};
    }
    if (held.alt && !held.ctrl && isCharacterKey(event.key)) {
        textIsRead_ = true;
        return {.keys = {KeyPress{Key::AltCharacter, static_cast<char32_t>(event.key)}}};
    }
    // Ctrl or Alt with a key that means nothing here: whatever text it makes is not typing.
    // Both together may be AltGr, which types characters of its own.
    textIsRead_ = held.ctrl != held.alt;
    return {};
}

KeyboardOutcome KeyboardInput::keyUp(const KeyboardEvent& event) {
    textIsRead_ = false;
    const bool lone = altAlone_ && isAlt(event.key);
    altAlone_ = false;
    if (lone) return {.keys = {KeyPress{Key::F10, 0}}};
    return {};
}

KeyboardOutcome KeyboardInput::text(const KeyboardEvent& event) {
    if (textIsRead_) {
        textIsRead_ = false;
        return {};
    }
    return {.keys = charactersOf(event.text)};
}

}  // namespace quipola::window
