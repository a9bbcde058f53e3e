#pragma once

namespace quipola::terminal {

// A cell's colours as a terminal with eight colours shows them, still as PC colours: the ink any
// of the sixteen (the bright half drawn bold), the background one of the dark eight.
struct EightColourPair {
    int ink = 7;
    int back = 0;

    friend bool operator==(const EightColourPair&, const EightColourPair&) = default;
};

// A bright background becomes its dark twin, the one colour such a terminal has for it. Where
// that makes the background the ink's own colour number, the ink gives way to the colour nearest
// it in look that the terminal can show on that background: bold alone tells a bright ink from
// its twin only on some terminals, and nothing at all tells two equal colours apart.
EightColourPair eightColourPair(int text, int back);

}  // namespace quipola::terminal
