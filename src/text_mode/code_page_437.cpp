/*
 * Builds two 256-entry tables at compile time, each indexed by a code page 437 byte: one gives the
 * Unicode character the PC's text screen showed, the other a fallback for terminals without
 * Unicode, made of a line-drawing piece and a printable ASCII character. Each table comes from an
 * immediately invoked constexpr lambda and is checked by static_asserts, so a bad entry fails the
 * build rather than the screen. The two lookup functions index the tables directly with the
 * uint8_t, so every code from 0 to 255 lands in range.
 */
#include "text_mode/code_page_437.h"

#include <algorithm>

namespace quipola {
namespace {

// Filled in four ranges: 0–31 from the control glyphs, 32–126 as themselves because printable
// ASCII is the same in Unicode, 127 alone, and 128–255 from the high half; table{} zero-fills, so
// a range left out would hold U+0000 and fail the third check below.
constexpr std::array<char32_t, 256> kUnicode = [] {
    std::array<char32_t, 256> table{};
    // The PC showed glyphs for the control codes too; 0 is blank.
    // clang-format off
    constexpr std::array<char32_t, 32> kControlGlyphs = {
        U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
        U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
        U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
        U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    };
    // Indexed by code minus 128; each comment gives the code its row of sixteen starts at, so code
    // 179 is the fourth entry of row 176.
    constexpr std::array<char32_t, 128> kHighHalf = {
        // 128
        U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
        U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
        // 144
        U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
        U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
        // 160
        U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
        U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
        // 176
        U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
        U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
        // 192
        U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
        U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
        // 208
        U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
        U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
        // 224
        U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
        U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
        // 240
        U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
        U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
    };
    // clang-format on
    for (std::size_t code = 0; code < 32; ++code) table[code] = kControlGlyphs[code];
    for (std::size_t code = 32; code < 127; ++code) table[code] = static_cast<char32_t>(code);
    table[127] = U'\u2302';
    for (std::size_t code = 128; code < 256; ++code) table[code] = kHighHalf[code - 128];
    return table;
}();

// Spot checks in the control range, at 127 and in the high half, so a shifted row in either glyph
// array fails the build.
static_assert(kUnicode[1] == U'☺' && kUnicode[15] == U'☼' && kUnicode[27] == U'←');
static_assert(kUnicode[127] == U'⌂' && kUnicode[179] == U'│' && kUnicode[219] == U'█');
// Holds for code 0 only because its control glyph is a space rather than the null character.
static_assert(std::none_of(kUnicode.begin(), kUnicode.end(), [](char32_t c) { return c < 32; }),
              "every code must show something printable, even code 0");

using P = LinePiece;

// Every code first gets an ASCII character from its range, as in the Unicode table; then the runs
// below overwrite 176–223 with a piece and a character together, and all other codes keep piece
// None from the member initialiser.
constexpr std::array<AsciiFallback, 256> kFallback = [] {
    std::array<AsciiFallback, 256> table{};
    // Shapes that come closest in plain ASCII: faces, arrows and triangles keep their direction.
    constexpr char kControlAscii[] = " @@v+%^.#o#mf&&*><|!PS_|^v><L-^v";
    // 33 is 32 characters plus the terminating null, so a missing or extra character fails the
    // build.
    static_assert(sizeof kControlAscii == 33);
    // Accented letters lose their accents; symbols become their nearest look-alike.
    constexpr char kHighAscii[] =
        "CueaaaaceeeiiiAA"   // 128
        "EaAooouuyOUcLYPf"   // 144
        "aiounNao?--//!<>"   // 160
        "################"   // 176: box drawing and blocks, set with their pieces below
        "################"   // 192
        "################"   // 208
        "aBGpSsutFOOd8oen"   // 224
        "=+><()/~o..vn2# ";  // 240
    // 129 is 128 characters plus the null; the '#' rows for 176–223 are all overwritten by the
    // runs below.
    static_assert(sizeof kHighAscii == 129);

    for (std::size_t code = 0; code < 32; ++code) table[code].ascii = kControlAscii[code];
    for (std::size_t code = 32; code < 127; ++code) table[code].ascii = static_cast<char>(code);
    // 127 is DEL and not printable, so like the Unicode table it needs an entry of its own.
    table[127].ascii = '^';
    for (std::size_t code = 128; code < 256; ++code) table[code].ascii = kHighAscii[code - 128];

    // One run sets the inclusive range first..last to the same piece and character: {219, 223,
    // Block, '#'} sets the five codes 219 to 223.
    struct PieceRun {
        std::uint8_t first;
        std::uint8_t last;
        LinePiece piece;
        char ascii;
    };
    // Together the runs cover every code from 176 to 223 with no gap; 205 is the one code whose
    // ASCII character differs from the others sharing its piece, '=' where 196 gives '-'.
    constexpr PieceRun kPieces[] = {
        {176, 178, P::Shade, '#'},
        {179, 179, P::Vertical, '|'},
        {180, 182, P::VerticalAndLeft, '+'},
        {183, 184, P::DownAndLeft, '+'},
        {185, 185, P::VerticalAndLeft, '+'},
        {186, 186, P::Vertical, '|'},
        {187, 187, P::DownAndLeft, '+'},
        {188, 190, P::UpAndLeft, '+'},
        {191, 191, P::DownAndLeft, '+'},
        {192, 192, P::UpAndRight, '+'},
        {193, 193, P::UpAndHorizontal, '+'},
        {194, 194, P::DownAndHorizontal, '+'},
        {195, 195, P::VerticalAndRight, '+'},
        {196, 196, P::Horizontal, '-'},
        {197, 197, P::Cross, '+'},
        {198, 199, P::VerticalAndRight, '+'},
        {200, 200, P::UpAndRight, '+'},
        {201, 201, P::DownAndRight, '+'},
        {202, 202, P::UpAndHorizontal, '+'},
        {203, 203, P::DownAndHorizontal, '+'},
        {204, 204, P::VerticalAndRight, '+'},
        {205, 205, P::Horizontal, '='},
        {206, 206, P::Cross, '+'},
        {207, 208, P::UpAndHorizontal, '+'},
        {209, 210, P::DownAndHorizontal, '+'},
        {211, 212, P::UpAndRight, '+'},
        {213, 214, P::DownAndRight, '+'},
        {215, 216, P::Cross, '+'},
        {217, 217, P::UpAndLeft, '+'},
        {218, 218, P::DownAndRight, '+'},
        {219, 223, P::Block, '#'},
    };
    for (const PieceRun& run : kPieces) {
        // An int counter keeps the loop finite for any run; a uint8_t counter with last at 255
        // would wrap to 0 and never fail code <= last.
        for (int code = run.first; code <= run.last; ++code) {
            table[static_cast<std::size_t>(code)] = {run.piece, run.ascii};
        }
    }
    return table;
}();

static_assert(std::all_of(kFallback.begin(), kFallback.end(),
                          [](const AsciiFallback& f) { return f.ascii >= 32 && f.ascii < 127; }),
              "the fallback must be printable ASCII");
// The end iterator is exclusive, so this checks codes 179 to 218.
static_assert(std::all_of(kFallback.begin() + 179, kFallback.begin() + 219,
                          [](const AsciiFallback& f) { return f.piece != P::None; }),
              "every box-drawing code has a line-drawing piece");

}  // namespace

// A uint8_t is at most 255, so the index always lies within the 256 entries.
char32_t unicodeFromCodePage437(std::uint8_t code) {
    return kUnicode[code];
}

AsciiFallback asciiFallbackFromCodePage437(std::uint8_t code) {
    return kFallback[code];
}

}  // namespace quipola
