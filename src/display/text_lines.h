#pragma once

#include <string_view>
#include <vector>

namespace quipola::display {

// The lines of a text broken at CR, LF or CR LF, as printing and message boxes break it. A text
// with no break is one line; one ending in a break has an empty last line.
std::vector<std::string_view> breakLines(std::string_view text);

}  // namespace quipola::display
