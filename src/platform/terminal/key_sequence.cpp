#include "platform/terminal/key_sequence.h"

#include <algorithm>

namespace quipola::terminal {
namespace {

constexpr int kAltModifier = 3;  // xterm's modifier parameter: 1 + Shift 1 + Alt 2 + Ctrl 4
constexpr int kF4Tilde = 14;     // rxvt's and vt220's F4: Esc [ 14 ~
constexpr int kF10Tilde = 21;

// The numbers of a parameter string such as "1;3"; a missing one reads as 0.
struct Numbers {
    int first = 0;
    int modifier = 1;
};

Numbers numbersOf(std::string_view parameters) {
    Numbers numbers;
    int* target = &numbers.first;
    int value = 0;
    bool any = false;
    for (const char c : parameters) {
        if (c >= '0' && c <= '9') {
            value = std::min(value * 10 + (c - '0'), kLargestSequenceNumber);
            any = true;
        } else if (c == ';') {
            if (target == &numbers.first) {
                numbers.first = value;
                target = &numbers.modifier;
            }
            value = 0;
            any = false;
        }
    }
    if (any) *target = value;
    return numbers;
}

NamedKey arrowFor(char final) {
    switch (final) {
        case 'A':
        case 'a':
            return NamedKey::Up;
        case 'B':
        case 'b':
            return NamedKey::Down;
        case 'C':
        case 'c':
            return NamedKey::Right;
        case 'D':
        case 'd':
            return NamedKey::Left;
        default:
            return NamedKey::Other;
    }
}

NamedKey f4With(int modifier) {
    return modifier == kAltModifier ? NamedKey::AltF4 : NamedKey::F4;
}

// Esc [ parameters final: cursor keys, xterm's and rxvt's function keys, mouse reports.
SequenceMeaning controlSequence(std::string_view parameters, char final) {
    if (!parameters.empty() && parameters.front() == '<') {
        if (final != 'M' && final != 'm') return std::monostate{};
        if (auto report = sgrMouseReport(parameters.substr(1), final)) return *report;
        return std::monostate{};
    }
    // Private parameters (Esc [ ? ... c) are the terminal's answers to queries, not keys.
    if (!parameters.empty() && parameters.front() >= '<') return NamedKey::Other;
    const Numbers numbers = numbersOf(parameters);
    switch (final) {
        case 'A':
        case 'B':
        case 'C':
        case 'D':
            return arrowFor(final);
        case 'a':
        case 'b':
        case 'c':
        case 'd':
            // rxvt's Shift+arrows; with parameters these are other things altogether.
            return parameters.empty() ? arrowFor(final) : NamedKey::Other;
        case 'Z':
            return NamedKey::BackTab;
        case 'S':
            return f4With(numbers.modifier);
        case '~':
            if (numbers.first == kF4Tilde) return f4With(numbers.modifier);
            if (numbers.first == kF10Tilde) return NamedKey::F10;
            return NamedKey::Other;
        default:
            return NamedKey::Other;
    }
}

// Esc O parameters final: cursor keys in application mode, F1 to F4, the keypad's Enter.
SequenceMeaning singleShiftSequence(std::string_view parameters, char final) {
    if (final == 'M') return NamedKey::Enter;
    if (final == 'S') return f4With(numbersOf(parameters).first);
    return arrowFor(final);
}

}  // namespace

SequenceMeaning meaningOf(std::string_view sequence, std::span<const KeyString> terminalKeys) {
    for (const KeyString& known : terminalKeys) {
        if (known.bytes == sequence) return known.key;
    }
    if (sequence.size() < 3) return std::monostate{};
    const char kind = sequence[1];
    if (kind == '[' && sequence[2] == 'M' && sequence.size() == 6) {
        return x10MouseReport(sequence.substr(3));
    }
    if (kind == '[' && sequence[2] == '[') {
        return sequence[3] == 'D' ? NamedKey::F4 : NamedKey::Other;  // the Linux console's F4
    }
    const std::string_view parameters = sequence.substr(2, sequence.size() - 3);
    const char final = sequence.back();
    if (kind == '[') return controlSequence(parameters, final);
    if (kind == 'O') return singleShiftSequence(parameters, final);
    return std::monostate{};
}

}  // namespace quipola::terminal
