#include "screenshots/svg_writer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "text_mode/code_page_437.h"
#include "text_mode/pc_palette.h"

namespace quipola::screenshots {

namespace {

constexpr int kWidth = kScreenColumns * kCellWidth;
constexpr int kHeight = kScreenRows * kCellHeight;

// DejaVu Sans Mono advances 1233/2048 em, so at this size a glyph is 9.0006 px wide and a row of
// 80 stays within a twentieth of a pixel of its cells even where textLength is ignored (librsvg).
// Browsers with another monospace font honour textLength and stretch the row to its cells.
constexpr std::string_view kFont = R"(font-family="DejaVu Sans Mono,Menlo,Consolas,monospace")"
                                   R"( font-size="14.95px")";
// Puts capitals and descenders inside the 16 px row.
constexpr int kBaseline = 12;

constexpr std::uint8_t kFullBlock = 219;

// A full block is drawn as background in its text colour: the glyph would spill over the rows
// above and below, since a font's em is taller than the cell.
int backgroundOf(const Cell& cell) {
    return cell.code == kFullBlock ? cell.text : cell.back;
}

bool drawsNothing(const Cell& cell) {
    const char32_t glyph = unicodeFromCodePage437(cell.code);
    return cell.code == kFullBlock || glyph == U' ' || glyph == U'\u00A0';
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendEscaped(std::string& out, char32_t c) {
    switch (c) {
        case U'<':
            out += "&lt;";
            break;
        case U'&':
            out += "&amp;";
            break;
        case U'>':
            out += "&gt;";
            break;
        default:
            appendUtf8(out, c);
    }
}

// Text that is UTF-8 already: only the markup characters change.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (c == '<' || c == '&' || c == '>') {
            appendEscaped(out, static_cast<char32_t>(c));
        } else {
            out += c;
        }
    }
}

// A block of cells of one background, in cells.
struct Block {
    int column;
    int row;
    int width;
    int height;
    int colour;
};

// Runs of one background along each row, and a run exactly under one of the same shape and colour
// joins it: the frame's long borders and the boxes become one rectangle each.
std::vector<Block> backgroundBlocks(const CellGrid& cells) {
    std::vector<Block> blocks;
    std::vector<std::size_t> above;  // blocks that reach down to the row before
    for (int row = 0; row < kScreenRows; ++row) {
        std::vector<std::size_t> here;
        int column = 0;
        while (column < kScreenColumns) {
            const int colour = backgroundOf(cellAt(cells, column, row));
            int end = column + 1;
            while (end < kScreenColumns && backgroundOf(cellAt(cells, end, row)) == colour) ++end;
            const int width = end - column;
            std::size_t index = blocks.size();
            for (const std::size_t candidate : above) {
                const Block& b = blocks[candidate];
                if (b.column == column && b.width == width && b.colour == colour) index = candidate;
            }
            if (index == blocks.size()) {
                blocks.push_back({column, row, width, 1, colour});
            } else {
                ++blocks[index].height;
            }
            here.push_back(index);
            column = end;
        }
        above = std::move(here);
    }
    return blocks;
}

// Glyphs of one text colour along a row. Blank cells inside a run stay in it as spaces, so a line
// of text is one element; blanks at either end are left out.
struct TextRun {
    int column;
    int row;
    int colour;
    int cells = 0;
    std::string text;
};

std::vector<TextRun> textRuns(const CellGrid& cells) {
    std::vector<TextRun> runs;
    for (int row = 0; row < kScreenRows; ++row) {
        bool open = false;
        int blanks = 0;
        for (int column = 0; column < kScreenColumns; ++column) {
            const Cell& cell = cellAt(cells, column, row);
            if (drawsNothing(cell)) {
                ++blanks;
                continue;
            }
            if (!open || runs.back().colour != cell.text) {
                runs.push_back({column, row, cell.text, 0, {}});
                open = true;
            } else {
                runs.back().text.append(static_cast<std::size_t>(blanks), ' ');
                runs.back().cells += blanks;
            }
            blanks = 0;
            appendEscaped(runs.back().text, unicodeFromCodePage437(cell.code));
            ++runs.back().cells;
        }
    }
    return runs;
}

// The PC colour as SVG writes colours: #RRGGBB in capitals.
std::string colourName(int colour) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    const Rgb rgb = kPcRgb[static_cast<std::size_t>(colour & 15)];
    std::string name = "#";
    for (const std::uint8_t component : {rgb.red, rgb.green, rgb.blue}) {
        name += kDigits[component >> 4];
        name += kDigits[component & 15];
    }
    return name;
}

}  // namespace

std::string svgFromCells(const CellGrid& cells, std::string_view title) {
    const std::string width = std::to_string(kWidth);
    const std::string height = std::to_string(kHeight);
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + width +
                      R"(" height=")" + height + R"(" viewBox="0 0 )" + width + " " + height +
                      R"(" shape-rendering="crispEdges">)" + "\n";
    if (!title.empty()) {
        svg += "<title>";
        appendEscaped(svg, title);
        svg += "</title>\n";
    }
    for (const Block& b : backgroundBlocks(cells)) {
        svg += R"(<rect x=")" + std::to_string(b.column * kCellWidth) + R"(" y=")" +
               std::to_string(b.row * kCellHeight) + R"(" width=")" +
               std::to_string(b.width * kCellWidth) + R"(" height=")" +
               std::to_string(b.height * kCellHeight) + R"(" fill=")" + colourName(b.colour) +
               "\"/>\n";
    }
    svg += "<g ";
    svg += kFont;
    svg += ">\n";
    for (const TextRun& run : textRuns(cells)) {
        svg += R"(<text x=")" + std::to_string(run.column * kCellWidth) + R"(" y=")" +
               std::to_string(run.row * kCellHeight + kBaseline) + R"(" textLength=")" +
               std::to_string(run.cells * kCellWidth) + R"(" fill=")" + colourName(run.colour) +
               R"(" xml:space="preserve">)" + run.text + "</text>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

}  // namespace quipola::screenshots
