#pragma once

// Whether a program gave its terminal back as it found it, seen from the emulator, from the bytes
// the program wrote, and from the pty's line discipline.

#include <gtest/gtest.h>
#include <termios.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pty_session.h"

namespace quipola::e2e {

// Modes a terminal has off until a program asks for them. The mouse reports of every kind and
// encoding (9, 1000 to 1003, 1005, 1006, 1015): which ones the program turns on depends on the
// terminal entry's XM string. The alternate screens (47, 1047, and 1049, which saves the cursor
// too): smcup picks one. Application cursor keys (1): the program reads the keys in either form
// and never asks for them, and should it ever do so it must also turn them off.
inline const std::vector<int> kModesToTurnOff = {1,    9,    47,   1000, 1001, 1002,
                                                 1003, 1005, 1006, 1015, 1047, 1049};

// Modes a terminal has on as the program finds it, which the program turns off for its run:
// autowrap (7), so that writing the screen's last cell does not scroll it, and the cursor (25).
inline const std::vector<int> kModesToTurnBackOn = {7, 25};

// The DEC private modes (CSI ? n h / l) as the output leaves them, from the state they had
// before it.
std::map<int, bool> privateModesAfter(const std::string& output, std::map<int, bool> modes = {});

// The watched modes, off before the output, that it leaves on.
std::vector<int> privateModesLeftOn(const std::string& output, const std::vector<int>& watched);

// The watched modes, on before the output, that it leaves off.
std::vector<int> privateModesLeftOff(const std::string& output, const std::vector<int>& watched);

// Whether the output leaves the cursor shown. Only the output can tell once the program has left
// the alternate screen: libvterm keeps the cursor's visibility with the position that DECSC and
// mode 1049 save, and brings it back with them, so a cursor hidden on the alternate screen and
// never shown again reads as shown after mode 1049 is reset. xterm saves no visibility with the
// cursor; what the terminal shows is what the last mode 25 said.
bool cursorLeftShown(const std::string& output);

// Whether the keypad was left in application mode (ESC = after the last ESC >).
bool keypadLeftInApplicationMode(const std::string& output);

// Every flag and control character of the line discipline.
::testing::AssertionResult sameModes(const termios& before, const termios& after);

// The end of what the program wrote, control characters made visible, for failure messages.
std::string lastWords(const PtySession& session, std::size_t length = 400);

// The terminal as the program found it: the primary screen, the cursor shown, autowrap on, no
// mouse reports, application keys or other screen left on, the same line discipline modes.
// `modes` are the modes to compare, read at the moment that matters.
void expectTerminalGivenBack(const PtySession& session, const std::optional<termios>& modes);

// As above, with the modes read when the program closed the terminal.
void expectTerminalGivenBack(const PtySession& session);

}  // namespace quipola::e2e
