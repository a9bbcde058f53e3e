/*
 * Replays a program's captured output through a fresh libvterm screen and reads back what each
 * cell shows: its characters, ink, background, bold and reverse. Before the replay, screenShownBy
 * passes the output through withSemicolonColours, which rewrites colon-form colours in SGR
 * sequences into semicolon form. Colours come back as default, palette index or packed RGB, and
 * describe turns each kind into text.
 */
#include "shown_colours.h"

#include <vterm.h>

#include <cstdio>

namespace quipola::e2e {
namespace {

// An empty text gives one empty part, and a trailing separator gives a trailing empty part;
// "38:5:196" gives three parts.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

// One SGR parameter with its colon-separated sub-parameters: a colour in colon form comes out in
// semicolon form, anything else as it was. The colour space of 38:2:<space>:R:G:B is left out.
std::string inSemicolonForm(std::string_view parameter) {
    const std::vector<std::string_view> parts = split(parameter, ':');
    const bool colour = parts.size() >= 2 && (parts[0] == "38" || parts[0] == "48");
    std::vector<std::string_view> kept;
    if (colour && parts[1] == "5" && parts.size() == 3) {
        kept = parts;
    } else if (colour && parts[1] == "2" && (parts.size() == 5 || parts.size() == 6)) {
        // Five parts are 38:2:R:G:B. With six parts, the colour space sits third and is dropped by
        // taking only the last three. So "48:2::10:20:30" becomes "48;2;10;20;30".
        kept = {parts[0], parts[1]};
        kept.insert(kept.end(), parts.end() - 3, parts.end());
    } else {
        return std::string(parameter);
    }
    std::string result;
    for (const std::string_view part : kept) {
        if (!result.empty()) result += ';';
        result += part;
    }
    return result;
}

ShownColour shownColour(const VTermColor& colour, bool ink) {
    if (ink ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) return {};
    if (VTERM_COLOR_IS_INDEXED(&colour)) return {ShownColour::Kind::Palette, colour.indexed.idx};
    // Packs the channels as 0xRRGGBB: red 255, green 128 and blue 0 give 0xFF8000, which describe
    // shows as #FF8000.
    return {ShownColour::Kind::Rgb, colour.rgb.red << 16 | colour.rgb.green << 8 | colour.rgb.blue};
}

// Replies the emulator would send back, such as answers to status queries, are dropped, since the
// replay has nobody to answer.
void ignoreReplies(const char*, std::size_t, void*) {}

}  // namespace

std::string ShownColour::describe() const {
    switch (kind) {
        case Kind::Default:
            return "default";
        case Kind::Palette:
            return "palette " + std::to_string(value);
        case Kind::Rgb: {
            // Eight bytes hold the '#', six hex digits and the closing NUL.
            char text[8];
            std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(value));
            return text;
        }
    }
    return "?";
}

std::string withSemicolonColours(std::string_view output) {
    std::string result;
    for (;;) {
        const std::size_t start = output.find("\033[");
        result += output.substr(0, start);
        if (start == std::string_view::npos) return result;
        std::size_t end = start + 2;
        while (end < output.size() && output[end] >= '0' && output[end] <= '?') ++end;
        const std::string_view parameters = output.substr(start + 2, end - start - 2);
        if (end == output.size() || output[end] != 'm' ||
            parameters.find(':') == std::string_view::npos) {
            // The final byte stays in output and goes out with the next round's plain text.
            result += output.substr(start, end - start);
            output.remove_prefix(end);
            continue;
        }
        result += "\033[";
        bool first = true;
        for (const std::string_view parameter : split(parameters, ';')) {
            if (!first) result += ';';
            result += inSemicolonForm(parameter);
            first = false;
        }
        result += 'm';
        output.remove_prefix(end + 1);
    }
}

ShownScreen screenShownBy(std::string_view output, int columns, int rows) {
    VTerm* terminal = vterm_new(rows, columns);
    vterm_set_utf8(terminal, 1);
    vterm_output_set_callback(terminal, &ignoreReplies, nullptr);
    VTermScreen* screen = vterm_obtain_screen(terminal);
    // With the alternate screen enabled, a program that switches to it with 1049h draws into the
    // screen read back below.
    vterm_screen_enable_altscreen(screen, 1);
    vterm_screen_reset(screen, 1);
    const std::string input = withSemicolonColours(output);
    vterm_input_write(terminal, input.data(), input.size());

    ShownScreen shown{columns, rows, {}};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            VTermScreenCell cell{};
            vterm_screen_get_cell(screen, VTermPos{row, column}, &cell);
            ShownCell result;
            // A cell may hold a base character followed by combining ones. An empty cell reads as
            // one blank.
            for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
                result.chars.push_back(static_cast<char32_t>(cell.chars[i]));
            }
            if (result.chars.empty()) result.chars.push_back(U' ');
            result.ink = shownColour(cell.fg, true);
            result.back = shownColour(cell.bg, false);
            result.bold = cell.attrs.bold != 0;
            result.reverse = cell.attrs.reverse != 0;
            // Cells are pushed row by row, so the cell at (column, row) sits at index row *
            // columns + column.
            shown.cells.push_back(result);
        }
    }
    vterm_free(terminal);
    return shown;
}

}  // namespace quipola::e2e
