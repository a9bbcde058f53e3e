#include "platform/terminal/byte_sequence.h"

namespace quipola::terminal {
namespace {

using Shape = SequenceScan::Shape;

constexpr unsigned char kEscape = 0x1B;

constexpr SequenceScan incomplete() {
    return {Shape::Incomplete, 0};
}
constexpr SequenceScan complete(std::size_t length) {
    return {Shape::Complete, length};
}
constexpr SequenceScan broken(std::size_t length) {
    return {Shape::Broken, length};
}

unsigned char at(std::string_view bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

bool isParameter(unsigned char b) {
    return b >= 0x30 && b <= 0x3F;
}
bool isIntermediate(unsigned char b) {
    return b >= 0x20 && b <= 0x2F;
}
bool isFinal(unsigned char b) {
    return b >= 0x40 && b <= 0x7E;
}

// Parameters, then intermediates, then one final byte, from `from` on.
SequenceScan scanParametersAndFinal(std::string_view bytes, std::size_t from) {
    bool intermediates = false;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        const unsigned char b = at(bytes, i);
        if (isFinal(b)) return complete(i + 1);
        if (isParameter(b) && !intermediates) continue;
        if (isIntermediate(b)) {
            intermediates = true;
            continue;
        }
        return broken(i);
    }
    return incomplete();
}

// Esc [ ...
SequenceScan scanControlSequence(std::string_view bytes) {
    if (bytes.size() < 3) return incomplete();
    const unsigned char first = at(bytes, 2);
    if (first == 'M') {
        // X10 mouse: button, column and row, each a byte from 32 up.
        for (std::size_t i = 3; i < 6; ++i) {
            if (i >= bytes.size()) return incomplete();
            if (at(bytes, i) < 0x20) return broken(i);
        }
        return complete(6);
    }
    if (first == '[') {
        // The Linux console's F1 to F5: Esc [ [ A to Esc [ [ E.
        if (bytes.size() < 4) return incomplete();
        return isFinal(at(bytes, 3)) ? complete(4) : broken(3);
    }
    return scanParametersAndFinal(bytes, 2);
}

SequenceScan scanOneSequence(std::string_view bytes) {
    if (bytes.size() < 2) return incomplete();
    const unsigned char second = at(bytes, 1);
    if (second == '[') return scanControlSequence(bytes);
    if (second == 'O') return scanParametersAndFinal(bytes, 2);
    if (second >= 0x20 && second <= 0x7E) return complete(2);  // Alt and a printable key
    if (isUtf8Lead(second)) {
        const SequenceScan character = scanUtf8(bytes.substr(1));
        if (character.shape == Shape::Incomplete) return incomplete();
        if (character.shape == Shape::Complete) return complete(1 + character.length);
    }
    return broken(1);  // Esc on its own, then a key that takes no Alt
}

}  // namespace

SequenceScan scanEscapeSequence(std::string_view bytes) {
    if (bytes.size() < 2) return incomplete();
    if (at(bytes, 1) != kEscape) return scanOneSequence(bytes);
    // Alt as a prefix: Esc, then a whole sequence of its own. A third Esc is a new start.
    if (bytes.size() < 3) return incomplete();
    if (at(bytes, 2) == kEscape) return broken(1);
    const SequenceScan inner = scanOneSequence(bytes.substr(1));
    switch (inner.shape) {
        case Shape::Incomplete:
            return incomplete();
        case Shape::Complete:
            return complete(1 + inner.length);
        case Shape::Broken:
            break;
    }
    return broken(1);
}

SequenceScan scanUtf8(std::string_view bytes) {
    const unsigned char lead = at(bytes, 0);
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size()) return incomplete();
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (i == 1) {
            // The second byte's range rules out overlong forms, surrogates and code points
            // past U+10FFFF.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        const unsigned char b = at(bytes, i);
        if (b < low || b > high) return broken(i);
    }
    return complete(length);
}

char32_t decodeUtf8(std::string_view whole) {
    const unsigned char lead = at(whole, 0);
    char32_t c = whole.size() == 2 ? lead & 0x1F : whole.size() == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t i = 1; i < whole.size(); ++i) c = (c << 6) | (at(whole, i) & 0x3F);
    return c;
}

}  // namespace quipola::terminal
