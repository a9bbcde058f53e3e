#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quipola::ui {

// A caption as shown, without its access-key marker ('&' before the letter; "&&" shows one
// '&'), and where the letter that marker names stands in it.
struct AccessKeyCaption {
    std::string shown;
    std::optional<std::size_t> accessAt;
};
AccessKeyCaption splitAccessKey(std::string_view caption);

// Whether a typed character is the caption's access key; letters match in either case.
bool isAccessKey(std::string_view caption, char32_t typed);

}  // namespace quipola::ui
