#pragma once

#include <string>

namespace quipola::window {

// The SDL video drivers to try, as SDL_VIDEODRIVER lists them: those of the display servers the
// environment names (DISPLAY for X, WAYLAND_DISPLAY for Wayland; set empty is unset), X first as
// SDL itself prefers it. Empty where none is named.
std::string displayDrivers(const char* x11Display, const char* waylandDisplay);

// Whether SDL's video driver of that name shows windows on a display server.
bool showsOnADisplay(const char* driver);

}  // namespace quipola::window
