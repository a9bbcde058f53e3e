/*
 * Turns keyboard tokens into the program's keys, and terminal mouse reports into screen events.
 * feed() uses the held-Esc flag to decide whether a token completes an Alt combination or first
 * releases a plain Escape, then decodes the token alone. endOfBurst() releases an Esc that nothing
 * followed. mouseEventFrom shifts a report by the centred screen's origin and drops anything
 * outside 80 x 25.
 */
#include "platform/key_decoder.h"

#include "platform/cell.h"

namespace quipola {
namespace {

constexpr char32_t kEscape = 27;
constexpr char32_t kCtrlC = 3;
constexpr char32_t kCtrlZ = 26;
constexpr char32_t kTab = 9;
constexpr char32_t kLineFeed = 10;
constexpr char32_t kCarriageReturn = 13;

// Excludes C0 controls, DEL, C1 controls (0x80 to 0x9F), UTF-16 surrogates and anything past the
// last Unicode code point.
bool isPrintable(char32_t c) {
    return c >= 32 && c != 127 && !(c >= 0x80 && c < 0xA0) && !(c >= 0xD800 && c < 0xE000) &&
           c <= 0x10FFFF;
}

KeyPress plain(Key key) {
    return KeyPress{key, 0};
}

// What a token means on its own, without an Esc before it.
std::optional<DecodedKey> decodeAlone(KeyToken token) {
    if (const NamedKey* named = std::get_if<NamedKey>(&token)) {
        // F4 alone gives nothing; it means Alt+F4 only right after an Esc, which feed() checks
        // before this is reached.
        switch (*named) {
            case NamedKey::Up:
                return plain(Key::Up);
            case NamedKey::Down:
                return plain(Key::Down);
            case NamedKey::Left:
                return plain(Key::Left);
            case NamedKey::Right:
                return plain(Key::Right);
            case NamedKey::BackTab:
                return plain(Key::BackTab);
            case NamedKey::Enter:
                return plain(Key::Enter);
            case NamedKey::F10:
                return plain(Key::F10);
            case NamedKey::AltF4:
                return plain(Key::AltF4);
            case NamedKey::F4:
            case NamedKey::Other:
                return std::nullopt;
        }
        return std::nullopt;
    }
    // Not a NamedKey, so the variant holds a character.
    const char32_t c = std::get<char32_t>(token);
    switch (c) {
        case kTab:
            return plain(Key::Tab);
        case kLineFeed:
        case kCarriageReturn:
            return plain(Key::Enter);
        case kCtrlC:
            return plain(Key::Break);
        case kCtrlZ:
            return SuspendRequest{};
        default:
            break;
    }
    // Any other control character is dropped.
    if (isPrintable(c)) return KeyPress{Key::Character, c};
    return std::nullopt;
}

}  // namespace

std::vector<DecodedKey> KeyDecoder::feed(KeyToken token) {
    std::vector<DecodedKey> keys;
    const char32_t* c = std::get_if<char32_t>(&token);
    const NamedKey* named = std::get_if<NamedKey>(&token);

    // Esc then 'x' gives AltCharacter 'x'; Esc then Tab gives Escape, then Tab.
    if (escapeHeld_) {
        escapeHeld_ = false;
        if (named && *named == NamedKey::F4) return {plain(Key::AltF4)};
        if (c && *c == U' ') return {plain(Key::AltSpace)};
        // A second Esc is not taken as Alt: the first comes out as Escape and the second is held
        // at the check below, so Esc Esc x gives Escape, then Alt+x.
        if (c && *c != kEscape && isPrintable(*c)) return {KeyPress{Key::AltCharacter, *c}};
        // Esc then a key that takes no Alt here: both keys count, in order.
        keys.push_back(plain(Key::Escape));
    }
    if (c && *c == kEscape) {
        escapeHeld_ = true;
        return keys;
    }
    if (std::optional<DecodedKey> key = decodeAlone(token)) keys.push_back(*key);
    return keys;
}

// Clearing the flag keeps a later token from being read as Alt+key.
std::optional<DecodedKey> KeyDecoder::endOfBurst() {
    if (!escapeHeld_) return std::nullopt;
    escapeHeld_ = false;
    return plain(Key::Escape);
}

std::optional<MouseEvent> mouseEventFrom(const MouseReport& report, int originX, int originY) {
    // Reports carry whatever numbers the terminal (or a stray byte sequence) put in them; worked
    // out wide so that no report can overflow on its way to being dropped.
    const long long wideColumn = static_cast<long long>(report.x) - originX;
    const long long wideRow = static_cast<long long>(report.y) - originY;
    if (wideColumn < 0 || wideColumn >= kScreenColumns || wideRow < 0 || wideRow >= kScreenRows) {
        return std::nullopt;
    }
    const auto column = static_cast<int>(wideColumn);
    const auto row = static_cast<int>(wideRow);
    MouseAction action = MouseAction::Move;
    // The order of checks sets precedence: moved, then clicked, pressed, released; a report with
    // none of these stays a Move.
    if (report.moved) {
        action = MouseAction::Move;
    } else if (report.clicked) {
        action = MouseAction::Click;
    } else if (report.pressed) {
        action = MouseAction::Press;
    } else if (report.released) {
        action = MouseAction::Release;
    }
    return MouseEvent{action, column, row};
}

}  // namespace quipola
