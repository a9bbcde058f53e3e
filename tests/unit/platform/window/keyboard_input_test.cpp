/*
 * Drives KeyboardInput with the event sequences SDL delivers for real keystrokes, and checks the
 * terminal keys and full-screen toggles each sequence yields in total. The helpers build
 * KeyboardEvent values in field order: kind, key, modifiers, repeat flag and typed text. KeyPress
 * values are a key and a character. Each case runs on a new KeyboardInput, because lone-Alt and
 * typing state carries from one take call to the next. A last test checks keyboardEventFrom, which
 * turns an SDL_Event into one of these events or into none.
 */
#include "platform/window/keyboard_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace quipola::window {
namespace {

using Kind = KeyboardEvent::Kind;

// A fresh press, with the repeat flag false and no text; a character key yields its character from
// the Text event that follows, not from this key down.
KeyboardEvent down(SDL_Keycode key, std::uint16_t modifiers = KMOD_NONE) {
    return {Kind::KeyDown, key, modifiers, false, {}};
}
KeyboardEvent up(SDL_Keycode key, std::uint16_t modifiers = KMOD_NONE) {
    return {Kind::KeyUp, key, modifiers, false, {}};
}
// Text events carry no key and no modifiers; the UTF-8 string may hold several characters, as an
// input method sends, and broken sequences within it are skipped.
KeyboardEvent text(const char* typed) {
    return {Kind::Text, SDLK_UNKNOWN, KMOD_NONE, false, typed};
}
// Losing focus between an Alt down and up, as a window switch does, keeps that Alt from counting
// as lone.
KeyboardEvent focusLost() {
    return {Kind::FocusLost, SDLK_UNKNOWN, KMOD_NONE, false, {}};
}

// Named keys carry character 0, which the expected lists must match, since KeyPress values are
// compared whole.
KeyPress key(Key k) {
    return {k, 0};
}
KeyPress character(char32_t c) {
    return {Key::Character, c};
}
// What Alt with a typed character yields: the character marked as AltCharacter rather than
// Character, whereas Alt+Space is read as the named AltSpace key.
KeyPress alt(char32_t c) {
    return {Key::AltCharacter, c};
}

struct Case {
    const char* name;
    std::vector<KeyboardEvent> events;  // as SDL sends them for the keystrokes
    // Every key the whole sequence should yield, in order; empty where all the keystrokes are to
    // be swallowed, such as F4 alone or Ctrl with a digit.
    std::vector<KeyPress> keys;
    // How many outcomes should ask to toggle full screen; the cases left at 0 check that ordinary
    // keys do not.
    int fullScreenToggles = 0;
};

// A keystroke that types a character comes as its key down, its text, then its key up.
const Case kCases[] = {
    {"Tab", {down(SDLK_TAB), up(SDLK_TAB)}, {key(Key::Tab)}},
    {"Shift+Tab",
     {down(SDLK_LSHIFT, KMOD_LSHIFT), down(SDLK_TAB, KMOD_LSHIFT), up(SDLK_TAB, KMOD_LSHIFT),
      up(SDLK_LSHIFT)},
     {key(Key::BackTab)}},
    {"Enter", {down(SDLK_RETURN), up(SDLK_RETURN)}, {key(Key::Enter)}},
    {"keypad Enter", {down(SDLK_KP_ENTER), up(SDLK_KP_ENTER)}, {key(Key::Enter)}},
    {"Space, by its text", {down(SDLK_SPACE), text(" "), up(SDLK_SPACE)}, {character(U' ')}},
    {"y, once only", {down(SDLK_y), text("y"), up(SDLK_y)}, {character(U'y')}},
    {"Shift+y", {down(SDLK_y, KMOD_LSHIFT), text("Y"), up(SDLK_y)}, {character(U'Y')}},
    {"a held down",
     {down(SDLK_a), text("a"), {Kind::KeyDown, SDLK_a, KMOD_NONE, true, {}}, text("a"), up(SDLK_a)},
     {character(U'a'), character(U'a')}},
    {"an accented letter from a dead key",
     {down(SDLK_UNKNOWN), up(SDLK_UNKNOWN), down(SDLK_e), text("\xC3\xA9"), up(SDLK_e)},
     {character(U'\u00E9')}},
    {"text from an input method",
     {text("\xE2\x82\xAC"
           "x")},
     {character(U'\u20AC'), character(U'x')}},
    {"broken UTF-8 is skipped",
     {text("\xC3"
           "a\xFF"
           "b")},
     {character(U'a'), character(U'b')}},
    {"Alt+Space",
     {down(SDLK_LALT, KMOD_LALT), down(SDLK_SPACE, KMOD_LALT), text(" "), up(SDLK_SPACE, KMOD_LALT),
      up(SDLK_LALT)},
     {key(Key::AltSpace)}},
    {"Alt+F4",
     {down(SDLK_LALT, KMOD_LALT), down(SDLK_F4, KMOD_LALT), up(SDLK_F4, KMOD_LALT), up(SDLK_LALT)},
     {key(Key::AltF4)}},
    {"Alt+x, then no F10",
     {down(SDLK_LALT, KMOD_LALT), down(SDLK_x, KMOD_LALT), text("x"), up(SDLK_x, KMOD_LALT),
      up(SDLK_LALT)},
     {alt(U'x')}},
    {"right Alt+x",
     {down(SDLK_RALT, KMOD_RALT), down(SDLK_x, KMOD_RALT), text("x"), up(SDLK_RALT)},
     {alt(U'x')}},
    {"F4 alone is nothing", {down(SDLK_F4), up(SDLK_F4)}, {}},
    {"F10", {down(SDLK_F10), up(SDLK_F10)}, {key(Key::F10)}},
    {"Esc", {down(SDLK_ESCAPE), up(SDLK_ESCAPE)}, {key(Key::Escape)}},
    {"arrows",
     {down(SDLK_UP), down(SDLK_DOWN), down(SDLK_LEFT), down(SDLK_RIGHT)},
     {key(Key::Up), key(Key::Down), key(Key::Left), key(Key::Right)}},
    {"Ctrl+C",
     {down(SDLK_LCTRL, KMOD_LCTRL), down(SDLK_c, KMOD_LCTRL), up(SDLK_c, KMOD_LCTRL),
      up(SDLK_LCTRL)},
     {key(Key::Break)}},
    {"Ctrl+Break", {down(SDLK_PAUSE, KMOD_RCTRL), up(SDLK_PAUSE, KMOD_RCTRL)}, {key(Key::Break)}},
    {"Pause", {down(SDLK_PAUSE), up(SDLK_PAUSE)}, {key(Key::Break)}},
    {"Ctrl with another key is nothing, even where it makes text",
     {down(SDLK_1, KMOD_LCTRL), text("1"), up(SDLK_1, KMOD_LCTRL)},
     {}},
    {"Ctrl+Alt (AltGr) types its character",
     {down(SDLK_q, KMOD_LCTRL | KMOD_LALT), text("@"), up(SDLK_q)},
     {character(U'@')}},
    {"AltGr as a mode key types its character",
     {down(SDLK_MODE, KMOD_MODE), down(SDLK_q, KMOD_MODE), text("@"), up(SDLK_q), up(SDLK_MODE)},
     {character(U'@')}},
    {"a lone Alt is F10", {down(SDLK_LALT, KMOD_LALT), up(SDLK_LALT)}, {key(Key::F10)}},
    {"a lone right Alt is F10", {down(SDLK_RALT, KMOD_RALT), up(SDLK_RALT)}, {key(Key::F10)}},
    {"a lone Alt held long is F10 once",
     {down(SDLK_LALT, KMOD_LALT),
      {Kind::KeyDown, SDLK_LALT, KMOD_LALT, true, {}},
      {Kind::KeyDown, SDLK_LALT, KMOD_LALT, true, {}},
      up(SDLK_LALT)},
     {key(Key::F10)}},
    {"Alt let go over Alt+Tab's window switch is nothing",
     {down(SDLK_LALT, KMOD_LALT), focusLost(), up(SDLK_LALT)},
     {}},
    {"Shift let go while Alt is down: not lone",
     {down(SDLK_LSHIFT, KMOD_LSHIFT), down(SDLK_LALT, KMOD_LSHIFT | KMOD_LALT),
      up(SDLK_LSHIFT, KMOD_LALT), up(SDLK_LALT)},
     {}},
    {"Alt+Enter is the window's",
     {down(SDLK_RETURN, KMOD_LALT), up(SDLK_RETURN, KMOD_LALT)},
     {},
     1},
    {"Alt+keypad Enter is the window's",
     {down(SDLK_KP_ENTER, KMOD_RALT), up(SDLK_KP_ENTER, KMOD_RALT)},
     {},
     1},
    {"F11 is the window's", {down(SDLK_F11), up(SDLK_F11)}, {}, 1},
    {"a text after a read key's own is typing again",
     {down(SDLK_TAB), up(SDLK_TAB), text("z")},
     {key(Key::Tab), character(U'z')}},
};

// Outcomes are appended across the whole sequence, so a character reported on both its key down
// and its text would appear twice and fail the once-only cases.
TEST(KeyboardInput, TurnsKeystrokesIntoTheTerminalsKeys) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new KeyboardInput per case keeps a held Alt or pending typing state from one case out
        // of the next.
        KeyboardInput input;
        std::vector<KeyPress> keys;
        int toggles = 0;
        for (const KeyboardEvent& event : c.events) {
            const KeyboardOutcome outcome = input.take(event);
            keys.insert(keys.end(), outcome.keys.begin(), outcome.keys.end());
            toggles += outcome.toggleFullScreen ? 1 : 0;
        }
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(toggles, c.fullScreenToggles);
    }
}

// interrupt() between an Alt down and up turns that release into an empty outcome, with no F10 and
// no toggle. The next lone Alt gives F10 again, so the interruption covers only the press it fell
// into.
TEST(KeyboardInput, AMouseButtonBetweenMakesAltNoLongerLone) {
    KeyboardInput input;
    input.take(down(SDLK_LALT, KMOD_LALT));
    input.interrupt();
    EXPECT_EQ(input.take(up(SDLK_LALT)), KeyboardOutcome{});
    input.take(down(SDLK_LALT, KMOD_LALT));
    EXPECT_EQ(input.take(up(SDLK_LALT)).keys, std::vector{key(Key::F10)});
}

// keyboardEventFrom copies key and modifiers from key events, reads a non-zero repeat count as
// true, takes the text from text input and turns focus loss into FocusLost. Other window events
// and mouse events read as nothing.
TEST(KeyboardInput, ReadsTheFieldsOfSdlsEvents) {
    SDL_Event keyDown{};
    keyDown.type = SDL_KEYDOWN;
    keyDown.key.keysym.sym = SDLK_x;
    keyDown.key.keysym.mod = KMOD_LALT;
    keyDown.key.repeat = 1;
    SDL_Event keyUp{};
    // Zero-initialised, so the key up has no modifiers and no repeat, which the expected event
    // states as KMOD_NONE and false.
    keyUp.type = SDL_KEYUP;
    keyUp.key.keysym.sym = SDLK_LALT;
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "\xC3\xA9");
    SDL_Event unfocused{};
    unfocused.type = SDL_WINDOWEVENT;
    unfocused.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;

    struct FieldCase {
        const char* name;
        SDL_Event event;
        std::optional<KeyboardEvent> read;
    };
    const FieldCase cases[] = {
        {"key down", keyDown, KeyboardEvent{Kind::KeyDown, SDLK_x, KMOD_LALT, true, {}}},
        {"key up", keyUp, KeyboardEvent{Kind::KeyUp, SDLK_LALT, KMOD_NONE, false, {}}},
        {"text", typed, KeyboardEvent{Kind::Text, SDLK_UNKNOWN, KMOD_NONE, false, "\xC3\xA9"}},
        {"focus lost", unfocused,
         KeyboardEvent{Kind::FocusLost, SDLK_UNKNOWN, KMOD_NONE, false, {}}},
        {"exposed", exposed, std::nullopt},
        {"mouse", motion, std::nullopt},
    };
    for (const FieldCase& c : cases) EXPECT_EQ(keyboardEventFrom(c.event), c.read) << c.name;
}

}  // namespace
}  // namespace quipola::window
