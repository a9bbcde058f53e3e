#pragma once

#include <cstddef>

#include "screen_snapshot.h"

namespace quipola::bench {

// An estimate of the fewest bytes a program must write to turn a terminal showing `before`
// into one showing `after`: the yardstick for what Quipola writes per update.
std::size_t updateFloorBytes(const Snapshot& before, const Snapshot& after);

}  // namespace quipola::bench
