/*
 * Reads a restricted SVG made only of filled rectangles and samples it into pixels. readRectSvg
 * strips comments, then walks every opening tag with a regular expression. It takes the viewBox
 * from svg elements, turns each rect into a FilledRect through attributesOf, number and colour,
 * and refuses any element outside the quiet set. rasterize tests each pixel's centre against the
 * rect list, where a later rect covers an earlier one. Every failure is a std::runtime_error
 * naming what could not be read.
 */
#include "rect_svg.h"

#include <charconv>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>

namespace quipola::icon {

namespace {

// Elements that draw nothing themselves, beside the rectangles that do.
const std::set<std::string> kQuietElements = {"svg", "title", "desc"};
// readRect refuses any attribute not in this set, so a style or transform on a rect stops the read
// instead of being dropped.
const std::set<std::string> kRectAttributes = {"x", "y", "width", "height", "fill"};

// Only double-quoted values match. When an attribute repeats, each match assigns into the map, so
// the last value is kept.
std::map<std::string, std::string> attributesOf(const std::string& tag) {
    static const std::regex attribute(R"re(([A-Za-z:-]+)\s*=\s*"([^"]*)")re");
    std::map<std::string, std::string> found;
    for (auto it = std::sregex_iterator(tag.begin(), tag.end(), attribute);
         it != std::sregex_iterator(); ++it) {
        found[(*it)[1]] = (*it)[2];
    }
    return found;
}

// std::from_chars must consume the whole text, so "10px", " 10" or an empty value throws, while
// "2.5" and "-1" pass.
double number(const std::string& text, const std::string& what) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(what + " is not a plain number: '" + text + "'");
    }
    return value;
}

// The whole text must be # followed by six hex digits. "#FF8000" gives 255, 128, 0, while "#f80"
// or "red" throws.
Colour colour(const std::string& text) {
    static const std::regex hex("#([0-9a-fA-F]{2})([0-9a-fA-F]{2})([0-9a-fA-F]{2})");
    std::smatch parts;
    if (!std::regex_match(text, parts, hex)) {
        throw std::runtime_error("fill is not a #rrggbb colour: '" + text + "'");
    }
    const auto byte = [&](int part) {
        return static_cast<std::uint8_t>(std::stoi(parts[part].str(), nullptr, 16));
    };
    return {byte(1), byte(2), byte(3)};
}

void readViewBox(const std::string& svgTag, RectPicture& picture) {
    const auto attributes = attributesOf(svgTag);
    const auto viewBox = attributes.find("viewBox");
    // Only the form "0 0 w h" with single spaces matches, which holds the picture's origin at 0 0.
    static const std::regex box(R"(0 0 (\S+) (\S+))");
    std::smatch parts;
    if (viewBox == attributes.end() || !std::regex_match(viewBox->second, parts, box)) {
        throw std::runtime_error("the svg element needs a viewBox=\"0 0 width height\"");
    }
    picture.width = number(parts[1], "the viewBox width");
    picture.height = number(parts[2], "the viewBox height");
    // Both sides must be positive so that pixel centres scale into the picture.
    if (picture.width <= 0 || picture.height <= 0) throw std::runtime_error("an empty viewBox");
}

FilledRect readRect(const std::string& tag) {
    const auto attributes = attributesOf(tag);
    for (const auto& [name, value] : attributes) {
        if (!kRectAttributes.contains(name)) {
            throw std::runtime_error("a rect with the attribute '" + name + "'");
        }
    }
    const auto required = [&](const std::string& name) {
        const auto found = attributes.find(name);
        if (found == attributes.end()) throw std::runtime_error("a rect without " + name);
        return found->second;
    };
    // Braced initialisation evaluates left to right, so when several attributes are missing the
    // error names the first of x, y, width, height, fill.
    return {number(required("x"), "x"), number(required("y"), "y"),
            number(required("width"), "width"), number(required("height"), "height"),
            colour(required("fill"))};
}

}  // namespace

RectPicture readRectSvg(std::string_view svg) {
    // A comment draws nothing, and a rectangle inside one must not be drawn either.
    static const std::regex comment(R"(<!--[\s\S]*?-->)");
    // Comments are removed before the tag walk so it never sees tags inside them. The lazy match
    // ends each comment at its first -->.
    const std::string text = std::regex_replace(std::string(svg), comment, "");
    // Every opening tag; closing tags, comments and the XML declaration draw nothing.
    static const std::regex element(R"(<([A-Za-z][A-Za-z0-9:-]*)([^>]*)>)");
    RectPicture picture;
    bool sawSvg = false;
    // The pattern needs a letter after <, so closing tags, <?xml and <!DOCTYPE never match. A
    // self-closing rect keeps its trailing / in group 2, which attributesOf ignores.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), element);
         it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        if (name == "rect") {
            picture.rects.push_back(readRect((*it)[2]));
        } else if (name == "svg") {
            // Each svg element reads the viewBox again, so if there are several, the last one
            // wins.
            readViewBox((*it)[2], picture);
            sawSvg = true;
        } else if (!kQuietElements.contains(name)) {
            throw std::runtime_error("an element other than rect: '" + name + "'");
        }
    }
    if (!sawSvg) throw std::runtime_error("no svg element");
    if (picture.rects.empty()) throw std::runtime_error("no rect to draw");
    return picture;
}

// Each pixel is sampled at its centre. With a viewBox 16 wide and size 48, column 0 samples x =
// 0.5 * 16 / 48 ≈ 0.167 and column 47 samples 15.83. A size of 0 gives an empty vector.
std::vector<Colour> rasterize(const RectPicture& picture, int size) {
    std::vector<Colour> pixels;
    pixels.reserve(static_cast<std::size_t>(size) * size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const double x = (column + 0.5) * picture.width / size;
            const double y = (row + 0.5) * picture.height / size;
            const FilledRect* top = nullptr;
            for (const FilledRect& rect : picture.rects) {
                // Edges are half-open: a rect at x 0 with width 4 covers up to 4 but not 4 itself,
                // so a centre on a shared edge belongs only to the right or lower rect. The loop
                // visits every rect and keeps the last one that covers the point.
                if (x >= rect.x && x < rect.x + rect.width && y >= rect.y &&
                    y < rect.y + rect.height) {
                    top = &rect;
                }
            }
            // A single uncovered centre aborts the whole picture instead of leaving a default
            // colour there.
            if (top == nullptr) {
                throw std::runtime_error("no rect covers the pixel at " + std::to_string(column) +
                                         "," + std::to_string(row));
            }
            pixels.push_back(top->fill);
        }
    }
    return pixels;
}

}  // namespace quipola::icon
