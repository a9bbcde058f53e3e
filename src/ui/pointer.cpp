/*
 * Gives the character for each mouse pointer kind and works out which pointer a control shows.
 */
#include "ui/pointer.h"

#include <array>
#include <utility>

namespace quipola::ui {

namespace {

constexpr std::uint8_t kSmilingFace = 2;
constexpr std::uint8_t kSun = 15;
constexpr std::uint8_t kCross = 'X';

constexpr std::array<std::pair<MousePointer, std::uint8_t>, 3> kPointerCharacters{{
    {MousePointer::SmilingFace, kSmilingFace},
    {MousePointer::Sun, kSun},
    {MousePointer::Cross, kCross},
}};

}  // namespace

std::optional<std::uint8_t> pointerCharacter(MousePointer value) {
    // Pointer kinds missing from the table, the default among them, give no character.
    for (const auto& [pointer, character] : kPointerCharacters)
        if (pointer == value) return character;
    return std::nullopt;
}

MousePointer effectivePointer(const FormDescription& form, int index) {
    // Climbs from the control through its parents until one sets a pointer other than the default,
    // or the chain reaches kNoParent.
    for (int at = index; at != kNoParent;) {
        const ControlDescription& c = form.controls[static_cast<std::size_t>(at)];
        if (c.mousePointer != MousePointer::Default) return c.mousePointer;
        at = c.parent;
    }
    return MousePointer::Default;
}

}  // namespace quipola::ui
