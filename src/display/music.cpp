/*
 * Turns a one-note music string into a pitch and its timing. The letter is matched after
 * uppercasing and picks an octave-4 frequency; each trailing dot lengthens the note.
 */
#include "display/music.h"

#include <array>
#include <cctype>

namespace quipola::display {

namespace {

struct NoteFrequency {
    char letter;
    double hertz;
};

// Octave 4 of the old music strings, rounded to whole hertz.
constexpr std::array<NoteFrequency, 7> kOctave4 = {{
    {'C', 1047},
    {'D', 1175},
    {'E', 1319},
    {'F', 1397},
    {'G', 1568},
    {'A', 1760},
    {'B', 1976},
}};

constexpr std::chrono::nanoseconds kQuarterNote = std::chrono::milliseconds(500);

}  // namespace

std::optional<MusicNote> parseMusic(std::string_view music) {
    if (music.empty()) return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(music[0])));
    const NoteFrequency* found = nullptr;
    for (const auto& note : kOctave4)
        if (note.letter == letter) found = &note;
    if (found == nullptr) return std::nullopt;

    std::chrono::nanoseconds length = kQuarterNote;
    std::chrono::nanoseconds addition = kQuarterNote;
    for (char c : music.substr(1)) {
        if (c != '.') return std::nullopt;
        addition /= 2;
        length += addition;
    }
    // Each dot adds half the previous addition: "C." is 500 + 250 = 750 ms long and sounds for
    // 656.25 ms; "C.." adds 125 ms more.
    return MusicNote{found->hertz, length * 7 / 8, length};
}

}  // namespace quipola::display
