#include "platform/terminal/input_decoder.h"

#include <utility>

#include "platform/terminal/byte_sequence.h"

namespace quipola::terminal {
namespace {

constexpr unsigned char kEscape = 0x1B;
constexpr unsigned char kCtrlC = 0x03;
constexpr unsigned char kTab = 0x09;
constexpr unsigned char kLineFeed = 0x0A;
constexpr unsigned char kCarriageReturn = 0x0D;
constexpr unsigned char kCtrlZ = 0x1A;
// Longer than any sequence a terminal sends: anything longer is noise, dropped to its end.
constexpr std::size_t kLongestSequence = 64;

KeyPress plain(Key key) {
    return KeyPress{key, 0};
}

bool isPrintable(char32_t c) {
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0);
}

// A key from one byte below 0x80, if it is one the program knows.
std::optional<DecodedInput> singleByte(unsigned char byte) {
    switch (byte) {
        case kTab:
            return plain(Key::Tab);
        case kLineFeed:
        case kCarriageReturn:
            return plain(Key::Enter);
        case kCtrlC:
            return plain(Key::Break);
        case kCtrlZ:
            return SuspendRequest{};
        default:
            break;
    }
    if (byte >= 0x20 && byte < 0x7F) return KeyPress{Key::Character, byte};
    return std::nullopt;
}

std::optional<KeyPress> keyFor(NamedKey key) {
    switch (key) {
        case NamedKey::Up:
            return plain(Key::Up);
        case NamedKey::Down:
            return plain(Key::Down);
        case NamedKey::Left:
            return plain(Key::Left);
        case NamedKey::Right:
            return plain(Key::Right);
        case NamedKey::BackTab:
            return plain(Key::BackTab);
        case NamedKey::Enter:
            return plain(Key::Enter);
        case NamedKey::F10:
            return plain(Key::F10);
        case NamedKey::AltF4:
            return plain(Key::AltF4);
        case NamedKey::F4:
        case NamedKey::Other:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

InputDecoder::InputDecoder(std::chrono::milliseconds escapeDelay,
                           std::vector<KeyString> terminalKeys)
    : escapeDelay_(escapeDelay), terminalKeys_(std::move(terminalKeys)) {}

void InputDecoder::feed(std::string_view bytes, Time now, std::vector<DecodedInput>& out) {
    for (const char byte : bytes) push(static_cast<unsigned char>(byte), now, out);
}

std::optional<InputDecoder::Time> InputDecoder::deadline() const {
    if (held_.empty()) return std::nullopt;
    return deadline_;
}

void InputDecoder::giveUpIfDue(Time now, std::vector<DecodedInput>& out) {
    if (!held_.empty() && now >= deadline_) giveUp(now, out);
}

void InputDecoder::reset() {
    held_.clear();
    abandoned_ = false;
}

void InputDecoder::giveUp(Time now, std::vector<DecodedInput>& out) {
    if (abandoned_) {
        // The tail never came whole: forget it.
        reset();
        return;
    }
    std::string given = std::exchange(held_, {});
    // Each Esc in front of the sequence stands alone; what follows them is a sequence cut short.
    std::size_t escapes = 0;
    while (escapes < given.size() && static_cast<unsigned char>(given[escapes]) == kEscape) {
        ++escapes;
    }
    if (escapes == 0) return;  // a cut-off UTF-8 character is simply dropped
    const bool onlyEscapes = escapes == given.size();
    const std::size_t lone = onlyEscapes ? escapes : escapes - 1;
    for (std::size_t i = 0; i < lone; ++i) out.emplace_back(plain(Key::Escape));
    if (onlyEscapes) return;
    held_ = given.substr(lone);
    abandoned_ = true;
    deadline_ = now + kTailWindow;
}

void InputDecoder::push(unsigned char byte, Time now, std::vector<DecodedInput>& out) {
    if (held_.empty()) {
        start(byte, now, out);
        return;
    }
    held_.push_back(static_cast<char>(byte));
    settle(now, out);
    if (held_.empty()) return;
    // A byte after an escape delay's silence begins a new wait; a given-up tail keeps its own.
    if (!abandoned_) deadline_ = now + escapeDelay_;
}

void InputDecoder::start(unsigned char byte, Time now, std::vector<DecodedInput>& out) {
    if (byte == kEscape || isUtf8Lead(byte)) {
        held_.assign(1, static_cast<char>(byte));
        abandoned_ = false;
        deadline_ = now + escapeDelay_;
        return;
    }
    if (byte < 0x80) {
        if (auto key = singleByte(byte)) out.push_back(*key);
    }
    // Any other byte above 0x7F cannot start a character: dropped on its own.
}

// Takes whatever the held bytes now make: a whole sequence, or a broken start whose remaining
// bytes begin again.
void InputDecoder::settle(Time now, std::vector<DecodedInput>& out) {
    const bool escape = static_cast<unsigned char>(held_.front()) == kEscape;
    const SequenceScan scan = escape ? scanEscapeSequence(held_) : scanUtf8(held_);
    switch (scan.shape) {
        case SequenceScan::Shape::Incomplete:
            if (held_.size() > kLongestSequence) {
                // Keeps the sequence's kind and where its last byte stands, so that its end is
                // still found and dropped with it.
                held_.erase(2, held_.size() - 3);
                abandoned_ = true;
                deadline_ = now + kTailWindow;
            }
            return;
        case SequenceScan::Shape::Complete: {
            // A sequence completes on its last byte: nothing is held after it.
            const std::string whole = std::exchange(held_, {});
            const bool dropped = std::exchange(abandoned_, false);
            if (!dropped) {
                if (escape) {
                    emitSequence(whole, out);
                } else if (const char32_t c = decodeUtf8(whole); isPrintable(c)) {
                    out.emplace_back(KeyPress{Key::Character, c});
                }
            }
            return;
        }
        case SequenceScan::Shape::Broken: {
            const std::string rest = held_.substr(scan.length);
            const bool dropped = std::exchange(abandoned_, false);
            // A broken start of one Esc is the Esc key; anything longer is noise.
            if (!dropped && escape && scan.length == 1) out.emplace_back(plain(Key::Escape));
            held_.clear();
            // The bytes after the break begin afresh, as if they arrived just now.
            for (const char byte : rest) push(static_cast<unsigned char>(byte), now, out);
            return;
        }
    }
}

void InputDecoder::emitSequence(std::string_view sequence, std::vector<DecodedInput>& out) const {
    if (sequence.size() == 2 || (sequence.size() > 2 && isUtf8Lead(sequence[1]))) {
        // Alt with a printable key.
        const std::string_view key = sequence.substr(1);
        const char32_t c = key.size() == 1 ? static_cast<unsigned char>(key[0]) : decodeUtf8(key);
        out.emplace_back(c == U' ' ? plain(Key::AltSpace) : KeyPress{Key::AltCharacter, c});
        return;
    }
    // Alt as an Esc prefix: Alt+F4, or else the Esc key on its own and then the sequence.
    const bool altPrefix = static_cast<unsigned char>(sequence[1]) == kEscape;
    const std::string_view inner = altPrefix ? sequence.substr(1) : sequence;
    if (altPrefix) {
        const SequenceMeaning meaning = meaningOf(inner, terminalKeys_);
        const auto* key = std::get_if<NamedKey>(&meaning);
        if (key != nullptr && *key == NamedKey::F4) {
            out.emplace_back(plain(Key::AltF4));
            return;
        }
        out.emplace_back(plain(Key::Escape));
        emitSequence(inner, out);
        return;
    }
    const SequenceMeaning meaning = meaningOf(sequence, terminalKeys_);
    if (const auto* key = std::get_if<NamedKey>(&meaning)) {
        if (auto press = keyFor(*key)) out.emplace_back(*press);
    } else if (const auto* mouse = std::get_if<TerminalMouse>(&meaning)) {
        out.emplace_back(*mouse);
    }
}

}  // namespace quipola::terminal
