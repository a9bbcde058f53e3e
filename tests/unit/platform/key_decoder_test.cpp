/*
 * Tests KeyDecoder, which turns terminal key tokens into the program's keys one token at a time.
 * An Esc is held until the next token. Followed by a character, a space or F4, it merges into an
 * Alt key; otherwise it is given out as Escape and the next token is decoded on its own.
 * endOfBurst gives out an Esc still held at the end of the input, and reset drops one. Also tests
 * mouseEventFrom, which turns terminal mouse reports into screen-relative events and drops any
 * that fall outside the screen.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

namespace quipola {
namespace {

// One burst of input: the tokens that arrived together, then nothing more.
struct BurstCase {
    std::string name;
    std::vector<KeyToken> tokens;
    std::vector<DecodedKey> expected;
};

// Named keys carry character 0; only Character and AltCharacter carry a code point.
KeyPress key(Key k) {
    return KeyPress{k, 0};
}
KeyPress character(char32_t c) {
    return KeyPress{Key::Character, c};
}
KeyPress alt(char32_t c) {
    return KeyPress{Key::AltCharacter, c};
}

// The Esc control code, fed as a character token.
constexpr char32_t kEsc = 27;

const std::vector<BurstCase>& burstCases() {
    static const std::vector<BurstCase> cases = {
        {"Tab", {U'\t'}, {key(Key::Tab)}},
        {"Shift+Tab", {NamedKey::BackTab}, {key(Key::BackTab)}},
        {"Enter as CR", {U'\r'}, {key(Key::Enter)}},
        {"Enter as LF", {U'\n'}, {key(Key::Enter)}},
        {"keypad Enter", {NamedKey::Enter}, {key(Key::Enter)}},
        {"arrows",
         {NamedKey::Up, NamedKey::Down, NamedKey::Left, NamedKey::Right},
         {key(Key::Up), key(Key::Down), key(Key::Left), key(Key::Right)}},
        {"F10", {NamedKey::F10}, {key(Key::F10)}},
        {"F4 alone does nothing", {NamedKey::F4}, {}},
        {"Alt+F4, modifier form", {NamedKey::AltF4}, {key(Key::AltF4)}},
        {"Alt+F4, Esc then F4", {kEsc, NamedKey::F4}, {key(Key::AltF4)}},
        {"Alt+Space", {kEsc, U' '}, {key(Key::AltSpace)}},
        {"Alt+letter", {kEsc, U'y'}, {alt(U'y')}},
        {"Alt+accented letter", {kEsc, U'é'}, {alt(U'é')}},
        {"Esc alone", {kEsc}, {key(Key::Escape)}},
        {"Esc twice", {kEsc, kEsc}, {key(Key::Escape), key(Key::Escape)}},
        {"Esc then arrow", {kEsc, NamedKey::Up}, {key(Key::Escape), key(Key::Up)}},
        {"Esc then Tab", {kEsc, U'\t'}, {key(Key::Escape), key(Key::Tab)}},
        {"Esc then Ctrl+C", {kEsc, U'\x03'}, {key(Key::Escape), key(Key::Break)}},
        {"Esc then an unused key", {kEsc, NamedKey::Other}, {key(Key::Escape)}},
        {"printable",
         {U'a', U'Z', U'5', U'é', U'☺'},
         {character(U'a'), character(U'Z'), character(U'5'), character(U'é'), character(U'☺')}},
        {"Ctrl+C", {U'\x03'}, {key(Key::Break)}},
        {"Ctrl+Z", {U'\x1a'}, {SuspendRequest{}}},
        {"unused controls and keys", {U'\x01', U'\x7f', U'\x08', U'\u0085', NamedKey::Other}, {}},
        {"a letter after Alt+letter", {kEsc, U'x', U'x'}, {alt(U'x'), character(U'x')}},
    };
    return cases;
}

// Collects the keys from each feed in order, then calls endOfBurst. Without that call, a burst
// holding just one Esc would produce no key.
std::vector<DecodedKey> decodeBurst(KeyDecoder& decoder, const std::vector<KeyToken>& tokens) {
    std::vector<DecodedKey> keys;
    for (const KeyToken& token : tokens) {
        for (const DecodedKey& decoded : decoder.feed(token)) keys.push_back(decoded);
    }
    if (std::optional<DecodedKey> held = decoder.endOfBurst()) keys.push_back(*held);
    return keys;
}

TEST(KeyDecoder, BurstsBecomeTheProgramsKeys) {
    for (const BurstCase& burst : burstCases()) {
        SCOPED_TRACE(burst.name);
        KeyDecoder decoder;
        EXPECT_EQ(decodeBurst(decoder, burst.tokens), burst.expected);
        // Every case ends with nothing held, so no Esc leaks into the next burst.
        EXPECT_FALSE(decoder.holdsEscape());
    }
}

TEST(KeyDecoder, AnEscIsHeldOnlyUntilTheNextToken) {
    KeyDecoder decoder;
    EXPECT_EQ(decoder.feed(kEsc), std::vector<DecodedKey>{});
    EXPECT_TRUE(decoder.holdsEscape());
    EXPECT_EQ(decoder.feed(U'n'), std::vector<DecodedKey>{alt(U'n')});
    EXPECT_FALSE(decoder.holdsEscape());
    // The Esc was already used by 'n', so there is nothing left to flush.
    EXPECT_EQ(decoder.endOfBurst(), std::nullopt);
}

TEST(KeyDecoder, ResetForgetsAHeldEsc) {
    KeyDecoder decoder;
    decoder.feed(kEsc);
    decoder.reset();
    // After the reset the 'n' stands alone and decodes as a plain character, not an Alt one.
    EXPECT_EQ(decoder.feed(U'n'), std::vector<DecodedKey>{character(U'n')});
}

struct MouseCase {
    std::string name;
    MouseReport report;
    std::optional<MouseEvent> expected;
};

// The screen's top-left corner sits at terminal cell (10, 2), as in a 100 x 30 terminal.
constexpr int kOriginX = 10;
constexpr int kOriginY = 2;

// Sets only the coordinates; every action flag keeps MouseReport's default.
MouseReport at(int x, int y) {
    MouseReport report;
    report.x = x;
    report.y = y;
    return report;
}
MouseReport pressedAt(int x, int y) {
    MouseReport report = at(x, y);
    report.pressed = true;
    return report;
}
MouseReport releasedAt(int x, int y) {
    MouseReport report = at(x, y);
    report.released = true;
    return report;
}
MouseReport clickedAt(int x, int y) {
    MouseReport report = at(x, y);
    report.clicked = true;
    return report;
}
// A drag is a report that is both pressed and moved; the cases expect it to come out as a Move.
MouseReport draggedAt(int x, int y) {
    MouseReport report = pressedAt(x, y);
    report.moved = true;
    return report;
}

TEST(MouseEventFrom, ReportsAreSeenFromTheScreenAndOutsideOnesDropped) {
    const std::vector<MouseCase> cases = {
        {"move", at(17, 7), MouseEvent{MouseAction::Move, 7, 5}},
        {"press", pressedAt(17, 7), MouseEvent{MouseAction::Press, 7, 5}},
        {"release", releasedAt(17, 7), MouseEvent{MouseAction::Release, 7, 5}},
        {"press and release at once", clickedAt(17, 7), MouseEvent{MouseAction::Click, 7, 5}},
        {"drag", draggedAt(18, 7), MouseEvent{MouseAction::Move, 8, 5}},
        {"top-left corner", pressedAt(10, 2), MouseEvent{MouseAction::Press, 0, 0}},
        {"bottom-right corner", at(89, 26), MouseEvent{MouseAction::Move, 79, 24}},
        {"left of the screen", at(9, 5), std::nullopt},
        {"above the screen", pressedAt(15, 1), std::nullopt},
        {"right of the screen", at(90, 5), std::nullopt},
        {"below the screen", releasedAt(15, 27), std::nullopt},
        {"the smallest int", at(std::numeric_limits<int>::min(), 5), std::nullopt},
        {"the largest int", pressedAt(15, std::numeric_limits<int>::max()), std::nullopt},
    };
    for (const MouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mouseEventFrom(c.report, kOriginX, kOriginY), c.expected);
    }
}

}  // namespace
}  // namespace quipola
