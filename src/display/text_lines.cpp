/*
 * Splits a text into lines at each CR, LF or CR LF and returns views into the caller's text, so
 * that text must outlive the result.
 */
#include "display/text_lines.h"

namespace quipola::display {

std::vector<std::string_view> breakLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // A CR directly followed by LF is one break, so "a\r\nb" gives "a" and "b" with no empty
        // line between them.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace quipola::display
