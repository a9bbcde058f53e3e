#pragma once

#include <string_view>

namespace quipola {

// The line the form shows, centred under the text, while an action keeps the user waiting.
inline constexpr std::string_view kWaitingLine = "                                  Please wait...";

}  // namespace quipola
