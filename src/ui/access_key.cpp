/*
 * Strips the '&' access-key markers from a caption while recording where the marked letter lands
 * in the shown text, and matches typed characters against that letter without regard to case.
 */
#include "ui/access_key.h"

#include <cctype>

namespace quipola::ui {

AccessKeyCaption splitAccessKey(std::string_view caption) {
    AccessKeyCaption result;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A trailing '&' has nothing after it and is kept as text; in "&&" the second '&' is
        // pushed and marks nothing; only the first marker counts, so "&File &Edit" gives accessAt
        // 0.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != '&' && !result.accessAt) result.accessAt = result.shown.size();
        }
        result.shown.push_back(caption[i]);
    }
    return result;
}

bool isAccessKey(std::string_view caption, char32_t typed) {
    // Values above 127 could not be passed to std::tolower as a character, so they never match.
    if (typed > 127) return false;
    const AccessKeyCaption split = splitAccessKey(caption);
    if (!split.accessAt) return false;
    const auto letter = static_cast<unsigned char>(split.shown[*split.accessAt]);
    return std::tolower(letter) == std::tolower(static_cast<int>(typed));
}

}  // namespace quipola::ui
