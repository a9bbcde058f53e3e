#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace quipola::display {

struct MusicNote {
    double hertz = 0;
    std::chrono::nanoseconds sounding{};  // the first 7/8 of the note
    std::chrono::nanoseconds length{};    // the whole note, its silent last eighth included
};

// Reads a music string of one note letter (A to G, octave 4) followed by dots. Its base length is
// a quarter note at 120 a minute; each dot adds half of the previous addition. Anything else
// plays nothing.
std::optional<MusicNote> parseMusic(std::string_view music);

}  // namespace quipola::display
