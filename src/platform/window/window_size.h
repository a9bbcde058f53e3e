#pragma once

namespace quipola::window {

// How many times the 720 x 400 screen the window opens at: the largest whole number that fits the
// usable part of the display (without the panels and docks), and at least once even where the
// display is smaller.
int openingScale(int usableWidth, int usableHeight);

}  // namespace quipola::window
