#include "ui/pointer.h"

#include <array>
#include <utility>

namespace quipola::ui {

namespace {

constexpr std::uint8_t kSmilingFace = 2;
constexpr std::uint8_t kSun = 15;
constexpr std::uint8_t kCross = 'X';

constexpr std::array<std::pair<int, std::uint8_t>, 3> kPointerCharacters{{
    {4, kSmilingFace},
    {5, kSun},
    {11, kCross},
}};

}  // namespace

std::optional<std::uint8_t> pointerCharacter(int value) {
    for (const auto& [pointer, character] : kPointerCharacters)
        if (pointer == value) return character;
    return std::nullopt;
}

int effectivePointer(const FormDescription& form, int index) {
    for (int at = index; at != kNoParent;) {
        const ControlDescription& c = form.controls[static_cast<std::size_t>(at)];
        if (c.mousePointer != 0) return c.mousePointer;
        at = c.parent;
    }
    return 0;
}

}  // namespace quipola::ui
