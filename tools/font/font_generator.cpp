// Converts GNU Unifont's hex font into the renderer's table of code page 437 glyphs, so that the
// program carries its font inside and opens no font file when it runs.
//
//   quipola_font_generator <unifont.hex> <output.cpp>
//
// A hex font has a line per character: its code point in hex, a colon, and its bitmap in hex, a
// row at a time from the top with the leftmost pixel in the most significant bit; 32 digits for a
// glyph 8 pixels wide and 64 for one 16 wide. The PC's cells take 8-wide glyphs only, so any code
// whose glyph is missing or wide fails the build rather than show a gap on screen.

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "text_mode/code_page_437.h"

namespace {

constexpr int kGlyphRows = 16;
constexpr std::size_t kNarrowDigits = 2 * kGlyphRows;
constexpr std::size_t kWideDigits = 4 * kGlyphRows;
constexpr int kCodes = 256;

using Glyph = std::array<std::uint8_t, kGlyphRows>;

// Blank on the PC whatever the font has for them: the null code and the two spaces.
constexpr std::array<std::uint8_t, 3> kBlankCodes = {0, 32, 255};

bool isBlankCode(int code) {
    for (const std::uint8_t blank : kBlankCodes) {
        if (blank == code) return true;
    }
    return false;
}

std::optional<std::uint32_t> nibble(char digit) {
    if (digit >= '0' && digit <= '9') return static_cast<std::uint32_t>(digit - '0');
    if (digit >= 'A' && digit <= 'F') return static_cast<std::uint32_t>(digit - 'A' + 10);
    if (digit >= 'a' && digit <= 'f') return static_cast<std::uint32_t>(digit - 'a' + 10);
    return std::nullopt;
}

// Up to eight hex digits; nothing for an empty, longer or non-hex string.
std::optional<std::uint32_t> parseHex(std::string_view digits) {
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (const char digit : digits) {
        const auto part = nibble(digit);
        if (!part) return std::nullopt;
        value = value << 4 | *part;
    }
    return value;
}

bool allHex(std::string_view digits) {
    for (const char digit : digits) {
        if (!nibble(digit)) return false;
    }
    return true;
}

std::string codePointName(char32_t codePoint) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

// The bitmaps the code page needs, by code point, as the font spells them (32 or 64 digits).
// Every line is checked, wanted or not: a file that is not a hex font must not pass for one.
std::map<char32_t, std::string> readWantedBitmaps(std::istream& font, const std::string& path,
                                                  const std::set<char32_t>& wanted,
                                                  std::vector<std::string>& errors) {
    std::map<char32_t, std::string> bitmaps;
    std::string line;
    for (int lineNumber = 1; std::getline(font, line); ++lineNumber) {
        const std::size_t colon = line.find(':');
        const std::string_view text = line;
        const std::string_view digits =
            colon == std::string::npos ? std::string_view{} : text.substr(colon + 1);
        const auto codePoint = parseHex(text.substr(0, colon));
        if (colon == std::string::npos || !codePoint ||
            (digits.size() != kNarrowDigits && digits.size() != kWideDigits) || !allHex(digits)) {
            errors.push_back(path + ":" + std::to_string(lineNumber) +
                             ": not a hex font line (code point, colon, 32 or 64 hex digits)");
            continue;
        }
        const auto key = static_cast<char32_t>(*codePoint);
        if (wanted.contains(key) && !bitmaps.emplace(key, digits).second) {
            errors.push_back(path + ":" + std::to_string(lineNumber) + ": " + codePointName(key) +
                             " is in the font twice");
        }
    }
    return bitmaps;
}

// An 8-wide glyph's 32 digits, checked as hex when the line was read: two to a row.
Glyph glyphFromDigits(std::string_view digits) {
    Glyph glyph{};
    for (std::size_t row = 0; row < glyph.size(); ++row) {
        glyph[row] = static_cast<std::uint8_t>(parseHex(digits.substr(2 * row, 2)).value_or(0));
    }
    return glyph;
}

std::array<Glyph, kCodes> codePageGlyphs(std::istream& font, const std::string& path,
                                         std::vector<std::string>& errors) {
    std::set<char32_t> wanted;
    for (int code = 0; code < kCodes; ++code) {
        if (isBlankCode(code)) continue;
        wanted.insert(quipola::unicodeFromCodePage437(static_cast<std::uint8_t>(code)));
    }
    const auto bitmaps = readWantedBitmaps(font, path, wanted, errors);

    std::array<Glyph, kCodes> glyphs{};
    for (int code = 0; code < kCodes; ++code) {
        if (isBlankCode(code)) continue;
        const char32_t codePoint = quipola::unicodeFromCodePage437(static_cast<std::uint8_t>(code));
        const std::string where =
            "code " + std::to_string(code) + " (" + codePointName(codePoint) + ")";
        const auto found = bitmaps.find(codePoint);
        if (found == bitmaps.end()) {
            errors.push_back(where + " has no glyph in " + path);
        } else if (found->second.size() != kNarrowDigits) {
            errors.push_back(where + " is 16 pixels wide in " + path + "; a cell takes 8");
        } else {
            glyphs[static_cast<std::size_t>(code)] = glyphFromDigits(found->second);
        }
    }
    return glyphs;
}

std::string sourceText(const std::array<Glyph, kCodes>& glyphs) {
    std::ostringstream out;
    out << "// Generated at build time by quipola_font_generator from GNU Unifont; do not edit.\n"
           "#include \"render/code_page_437_font.h\"\n\n"
           "namespace quipola::render {\n\n"
           "const std::array<GlyphBitmap, 256> kCodePage437Font = {{\n";
    for (int code = 0; code < kCodes; ++code) {
        out << "    {{";
        for (int row = 0; row < kGlyphRows; ++row) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "0x%02X",
                          glyphs[static_cast<std::size_t>(code)][static_cast<std::size_t>(row)]);
            out << (row == 0 ? "" : ", ") << byte;
        }
        const char32_t codePoint = quipola::unicodeFromCodePage437(static_cast<std::uint8_t>(code));
        out << "}},  // " << code << " " << codePointName(codePoint) << "\n";
    }
    out << "}};\n\n}  // namespace quipola::render\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quipola_font_generator <unifont.hex> <output.cpp>\n";
        return 2;
    }
    const std::string fontPath = argv[1];
    const std::string outputPath = argv[2];

    std::ifstream font(fontPath);
    if (!font) {
        std::cerr << fontPath << ": cannot be read\n";
        return 1;
    }
    std::vector<std::string> errors;
    const auto glyphs = codePageGlyphs(font, fontPath, errors);
    if (!errors.empty()) {
        // Enough to see what is wrong; a file that is no font at all would list every code.
        constexpr std::size_t kShownErrors = 10;
        for (std::size_t index = 0; index < errors.size() && index < kShownErrors; ++index) {
            std::cerr << errors[index] << "\n";
        }
        if (errors.size() > kShownErrors) {
            std::cerr << "... and " << errors.size() - kShownErrors << " more\n";
        }
        return 1;
    }

    // Written only once the whole table is known, so a failed run leaves no half a table behind.
    std::ofstream output(outputPath, std::ios::trunc);
    output << sourceText(glyphs);
    output.close();
    if (!output) {
        std::cerr << outputPath << ": cannot be written\n";
        std::remove(outputPath.c_str());
        return 1;
    }
    return 0;
}
