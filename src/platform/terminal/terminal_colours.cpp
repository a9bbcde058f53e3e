/*
 * Maps a cell's two PC colours to what a terminal of a given depth can show, taking the richest
 * form the depth allows: RGB values, then the 256- and 16-colour tables, then eight colours with
 * bold for bright text, and without colour only bold and reverse.
 */
#include "platform/terminal/terminal_colours.h"

#include <array>
#include <cstddef>

#include "platform/terminal/eight_colours.h"
#include "text_mode/pc_palette.h"

namespace quipola::terminal {
namespace {

// How light each PC colour looks, for terminals without colour.
constexpr std::array<int, 16> kLightness = {0, 1, 3, 4, 2, 3, 5, 10, 6, 8, 12, 13, 9, 11, 14, 15};

constexpr bool isBright(int colour) {
    return colour >= 8;
}

}  // namespace

TerminalColours terminalColours(int text, int back, const ColourDepth& depth) {
    // Only the low four bits count, so every index into the 16-entry tables stays in bounds; 17 is
    // taken as 1.
    text &= 15;
    back &= 15;
    if (depth.direct) {
        return {directColourValue(kPcRgb[static_cast<std::size_t>(text)], *depth.direct),
                directColourValue(kPcRgb[static_cast<std::size_t>(back)], *depth.direct)};
    }
    if (depth.colours >= 256) {
        return {kPcTo256[static_cast<std::size_t>(text)], kPcTo256[static_cast<std::size_t>(back)]};
    }
    if (depth.colours >= 16) {
        return {kPcToAnsi[static_cast<std::size_t>(text)],
                kPcToAnsi[static_cast<std::size_t>(back)]};
    }
    if (depth.colours >= 8) {
        // Bold brightens text on nearly every terminal; a bright background has no such trick.
        const EightColourPair shown = eightColourPair(text, back);
        // The mask drops the bright bit from the ink, so ink 12 is looked up as 4, and the third
        // field turns bold on for any ink of 8 or more.
        return {kPcToAnsi[static_cast<std::size_t>(shown.ink & 7)],
                kPcToAnsi[static_cast<std::size_t>(shown.back)], isBright(shown.ink)};
    }
    // Without colour fg and bg stay -1; reverse is chosen when the back looks lighter than the
    // text, so text 0 on back 7 (lightness 0 against 10) is drawn reversed.
    TerminalColours plain;
    plain.bold = isBright(text);
    plain.reverse =
        kLightness[static_cast<std::size_t>(back)] > kLightness[static_cast<std::size_t>(text)];
    return plain;
}

}  // namespace quipola::terminal
