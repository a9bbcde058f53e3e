#pragma once

#include <cstddef>

namespace quipola::ui {

// One place on from `at` in a ring of `count` places, a negative step going back; the last and
// the first are neighbours. Menus, the tab order and a box's buttons all step this way.
inline std::size_t wrapStep(std::size_t at, int step, std::size_t count) {
    const auto n = static_cast<long>(count);
    return static_cast<std::size_t>(((static_cast<long>(at) + step) % n + n) % n);
}

}  // namespace quipola::ui
