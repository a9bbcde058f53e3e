#pragma once

#include <cstddef>
#include <string_view>

namespace quipola::terminal {

// Where the bytes held at the front of the input stand as a unit of input: still arriving, a
// whole unit of `length` bytes, or broken after `length` bytes (the bytes after those start
// afresh).
struct SequenceScan {
    enum class Shape { Incomplete, Complete, Broken };
    Shape shape = Shape::Incomplete;
    std::size_t length = 0;

    friend bool operator==(const SequenceScan&, const SequenceScan&) = default;
};

// Scans bytes that begin with Esc: a lone Esc, Esc and a key (Alt), a control sequence
// (Esc [ ... final byte), an SS3 sequence (Esc O ...), an X10 mouse report (Esc [ M and three
// bytes), the Linux console's Esc [ [ x, and any of these after one more Esc (Alt as a prefix).
SequenceScan scanEscapeSequence(std::string_view bytes);

// Scans bytes that begin with a UTF-8 lead byte (0xC2 to 0xF4); overlong forms, surrogates and
// code points past U+10FFFF are broken.
SequenceScan scanUtf8(std::string_view bytes);

// The code point of a whole UTF-8 sequence as scanUtf8 accepts it.
char32_t decodeUtf8(std::string_view whole);

constexpr bool isUtf8Lead(unsigned char byte) {
    return byte >= 0xC2 && byte <= 0xF4;
}

}  // namespace quipola::terminal
