#include "platform/terminal/direct_colour.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace quipola::terminal {
namespace {

// So many colours that no terminal could have them as a palette: they can only be RGB values.
constexpr int kTrueColourCount = 1 << 24;

// An entry that does not say how many values its palette keeps (CO) still keeps the eight ANSI
// colours there, as every direct-colour entry in ncurses' database does.
constexpr int kUsualPaletteBelow = 8;

// What an int colour parameter can carry.
constexpr int kMostBits = 31;

int bitsToCount(int colours) {
    int bits = 0;
    while (bits < kMostBits && (1LL << bits) < colours) ++bits;
    return bits;
}

// Red first, then green, then blue, `each` apiece while the colours' bits last: where they do not
// divide by three, blue and green come off worse, as ncurses has it.
DirectColour sharedOut(int total, int each) {
    DirectColour packing;
    packing.redBits = std::min(each, total);
    packing.greenBits = std::min(each, total - packing.redBits);
    packing.blueBits = std::min(each, total - packing.redBits - packing.greenBits);
    return packing;
}

std::optional<DirectColour> fromText(std::string_view text) {
    int bits[3] = {};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (at == end || *at != '/') return std::nullopt;
            ++at;
        }
        const auto [next, error] = std::from_chars(at, end, bits[i]);
        if (error != std::errc()) return std::nullopt;
        at = next;
    }
    if (at != end) return std::nullopt;
    DirectColour packing;
    packing.redBits = bits[0];
    packing.greenBits = bits[1];
    packing.blueBits = bits[2];
    return packing;
}

// An eight-bit component in `bits` bits, rounded to the nearest step.
int scaled(std::uint8_t component, int bits) {
    const int top = (1 << bits) - 1;
    return (component * top + 127) / 255;
}

}  // namespace

std::optional<DirectColour> directColourFrom(const RgbCapability& rgb, int colours,
                                             int paletteBelow) {
    const int total = bitsToCount(colours);
    std::optional<DirectColour> packing;
    switch (rgb.kind) {
        case RgbCapability::Kind::Absent:
            if (colours >= kTrueColourCount) packing = sharedOut(total, (total + 2) / 3);
            break;
        case RgbCapability::Kind::Flag:
            packing = sharedOut(total, (total + 2) / 3);
            break;
        case RgbCapability::Kind::Number:
            packing = sharedOut(total, rgb.number);
            break;
        case RgbCapability::Kind::Text:
            packing = fromText(rgb.text);
            break;
    }
    if (!packing) return std::nullopt;
    const int bits = packing->redBits + packing->greenBits + packing->blueBits;
    if (packing->redBits < 1 || packing->greenBits < 1 || packing->blueBits < 1 ||
        bits > kMostBits) {
        return std::nullopt;
    }
    packing->paletteBelow = paletteBelow > 0 ? paletteBelow : kUsualPaletteBelow;
    return packing;
}

int directColourValue(Rgb colour, const DirectColour& packing) {
    int value = scaled(colour.red, packing.redBits) << (packing.greenBits + packing.blueBits) |
                scaled(colour.green, packing.greenBits) << packing.blueBits |
                scaled(colour.blue, packing.blueBits);
    // Such a value would reach the terminal as one of its palette colours (PC blue does on
    // xterm-direct256); a step more green makes it RGB, and no eye tells that step. Black is left
    // as the entry means it: the terminal's own black.
    if (value > 0 && value < packing.paletteBelow) value += 1 << packing.blueBits;
    return value;
}

}  // namespace quipola::terminal
