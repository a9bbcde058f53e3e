/*
 * Drives InputDecoder with byte strings and checks the keys, mouse reports and suspend requests it
 * produces. One table is run three ways: in one burst, split at each byte and byte by byte, and
 * between other input. Every run ends with giveUpIfDue a second later, so anything held comes out.
 * Timed cases replay the silence before each chunk, giving up held bytes at each deadline passed
 * before the next arrival, as the terminal backend does. The last tests check the deadline itself
 * and that strings supplied from terminfo come before the built-in ones.
 */
#include "platform/terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quipola::terminal {
namespace {

using namespace std::chrono_literals;
using Time = InputDecoder::Time;

KeyPress key(Key k) {
    return KeyPress{k, 0};
}
KeyPress character(char32_t c) {
    return KeyPress{Key::Character, c};
}
KeyPress alt(char32_t c) {
    return KeyPress{Key::AltCharacter, c};
}
TerminalMouse mouse(MouseAction action, int column, int row) {
    return TerminalMouse{action, column, row};
}
constexpr auto kPress = MouseAction::Press;
constexpr auto kRelease = MouseAction::Release;
constexpr auto kMove = MouseAction::Move;

// Readable form for failure messages; anything that is neither a key nor a mouse report is written
// as suspend.
std::string describe(const DecodedInput& input) {
    if (const auto* k = std::get_if<KeyPress>(&input)) {
        return "key " + std::to_string(static_cast<int>(k->key)) + " '" +
               std::to_string(static_cast<unsigned>(k->character)) + "'";
    }
    if (const auto* m = std::get_if<TerminalMouse>(&input)) {
        return "mouse " + std::to_string(static_cast<int>(m->action)) + " at " +
               std::to_string(m->column) + "," + std::to_string(m->row);
    }
    return "suspend";
}

std::string describe(const std::vector<DecodedInput>& inputs) {
    std::string text;
    for (const auto& input : inputs) text += describe(input) + "; ";
    return text;
}

// Bytes that arrive together, then silence long enough for anything held to be given up.
struct Case {
    std::string name;
    std::string bytes;
    std::vector<DecodedInput> expected;
};

// Built once, on first use, so the test instantiation and each test read the same vector.
const std::vector<Case>& cases() {
    // SGR reports count cells from 1 and the decoder from 0: ;10;5 comes out as 9,4. X10 reports
    // carry button, column and row as bytes offset by 32: '*' is 42, so column 42 - 33 = 9, '&'
    // gives row 5, ' ' is a press and '#' a release.
    static const std::vector<Case> table = {
        {"printable", "aZ5", {character('a'), character('Z'), character('5')}},
        {"UTF-8", "\xC3\xA9\xE2\x98\xBA", {character(U'é'), character(U'☺')}},
        {"Tab, CR, LF", "\t\r\n", {key(Key::Tab), key(Key::Enter), key(Key::Enter)}},
        {"Ctrl+C", "\x03", {key(Key::Break)}},
        {"Ctrl+Z", "\x1a", {SuspendRequest{}}},
        {"unused controls", "\x01\x08\x7f", {}},
        {"Esc alone", "\x1b", {key(Key::Escape)}},
        {"Esc twice", "\x1b\x1b", {key(Key::Escape), key(Key::Escape)}},
        {"Alt+letter", "\x1by", {alt('y')}},
        {"Alt+accented letter", "\x1b\xC3\xA9", {alt(U'é')}},
        {"Alt+Space", "\x1b ", {key(Key::AltSpace)}},
        {"Esc then Tab", "\x1b\t", {key(Key::Escape), key(Key::Tab)}},
        {"Esc then Ctrl+C", "\x1b\x03", {key(Key::Escape), key(Key::Break)}},
        {"arrows, normal mode",
         "\x1b[A\x1b[B\x1b[C\x1b[D",
         {key(Key::Up), key(Key::Down), key(Key::Right), key(Key::Left)}},
        {"arrows, application mode",
         "\x1bOA\x1bOB\x1bOC\x1bOD",
         {key(Key::Up), key(Key::Down), key(Key::Right), key(Key::Left)}},
        {"arrows with Ctrl and Alt", "\x1b[1;5A\x1b[1;3B", {key(Key::Up), key(Key::Down)}},
        {"rxvt's modified arrows", "\x1bOa\x1b[b", {key(Key::Up), key(Key::Down)}},
        {"Esc then an arrow", "\x1b\x1b[A", {key(Key::Escape), key(Key::Up)}},
        {"Shift+Tab", "\x1b[Z", {key(Key::BackTab)}},
        {"keypad Enter", "\x1bOM", {key(Key::Enter)}},
        {"F10", "\x1b[21~", {key(Key::F10)}},
        {"F1 to F12 but F10 do nothing",
         "\x1bOP\x1bOQ\x1bOR\x1bOS\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~\x1b[17~\x1b[18~"
         "\x1b[19~\x1b[20~\x1b[23~\x1b[24~",
         {}},
        {"the Linux console's F1 to F5", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {}},
        {"Alt+F4, xterm", "\x1b[1;3S", {key(Key::AltF4)}},
        {"Alt+F4, rxvt", "\x1b[14;3~", {key(Key::AltF4)}},
        {"Alt+F4, Esc then F4", "\x1b\x1bOS", {key(Key::AltF4)}},
        {"Alt+F4, Esc then the console's F4", "\x1b\x1b[[D", {key(Key::AltF4)}},
        {"Home, End, Ctrl+Insert", "\x1b[1~\x1b[4~\x1b[H\x1b[F\x1b[2^", {}},
        {"SGR press and release",
         "\x1b[<0;10;5M\x1b[<0;10;5m",
         {mouse(kPress, 9, 4), mouse(kRelease, 9, 4)}},
        {"SGR motion, wheel, right button",
         "\x1b[<35;3;4M\x1b[<64;3;4M\x1b[<2;7;8M",
         {mouse(kMove, 2, 3), mouse(kMove, 2, 3), mouse(kMove, 6, 7)}},
        {"SGR drag", "\x1b[<32;5;6M", {mouse(kMove, 4, 5)}},
        {"SGR with a zero cell or too few numbers", "\x1b[<0;0;5M\x1b[<0;5M", {}},
        {"SGR with huge numbers", "\x1b[<0;99999999999;5M", {mouse(kPress, (1 << 20) - 1, 4)}},
        {"X10 press and release",
         "\x1b[M *&\x1b[M#*&",
         {mouse(kPress, 9, 5), mouse(kRelease, 9, 5)}},
        {"X10 report with a 'Y' in it", "\x1b[M Y&", {mouse(kPress, 56, 5)}},
        {"X10 motion", "\x1b[MC*&", {mouse(kMove, 9, 5)}},
        {"click then motion, key and a second click in one read",
         "\x1b[<0;4;4M\x1b[<0;4;4m\x1b[<35;5;4Mq\x1b[<0;6;4M\x1b[<0;6;4m",
         {mouse(kPress, 3, 3), mouse(kRelease, 3, 3), mouse(kMove, 4, 3), character('q'),
          mouse(kPress, 5, 3), mouse(kRelease, 5, 3)}},
        {"invalid UTF-8 lead and Ctrl+C",
         "\xC3\x03\xE2\x03\xF0\x9F\x03",
         {key(Key::Break), key(Key::Break), key(Key::Break)}},
        {"stray continuation bytes", "\x80\xBFx", {character('x')}},
        {"a character cut off at the end is dropped", "a\xE2\x98", {character('a')}},
        {"overlong and surrogate forms", "\xC0\xAF\xE0\x80\xAF\xED\xA0\x80z", {character('z')}},
        {"a broken sequence lets the next byte through", "\x1b[1;\x03", {key(Key::Break)}},
        {"an endless sequence is noise to its end",
         "\x1b[" + std::string(100, '1') + "Ax",
         {character('x')}},
        {"unknown sequences are not typing", "\x1b[99z\x1b[?1;2c", {}},
    };
    return table;
}

// Every chunk arrives at time zero, and the one-second give-up is well past the 25 ms the default
// decoder waits, so a trailing Esc becomes Escape.
std::vector<DecodedInput> decodeChunks(const std::vector<std::string>& chunks) {
    InputDecoder decoder;
    std::vector<DecodedInput> out;
    for (const std::string& chunk : chunks) decoder.feed(chunk, Time{0}, out);
    decoder.giveUpIfDue(Time{1s}, out);
    return out;
}

class DecoderTable : public ::testing::TestWithParam<Case> {};

TEST_P(DecoderTable, DecodesInOneBurst) {
    const Case& c = GetParam();
    const auto out = decodeChunks({c.bytes});
    EXPECT_EQ(out, c.expected) << describe(out);
}

TEST_P(DecoderTable, DecodesTheSameSplitAtEveryByte) {
    const Case& c = GetParam();
    // Starting at 1 keeps both halves non-empty; each split tests that state carries across feed
    // calls.
    for (std::size_t at = 1; at < c.bytes.size(); ++at) {
        const auto out = decodeChunks({c.bytes.substr(0, at), c.bytes.substr(at)});
        EXPECT_EQ(out, c.expected) << "split at " << at << ": " << describe(out);
    }
    std::vector<std::string> bytes;
    for (const char b : c.bytes) bytes.emplace_back(1, b);
    EXPECT_EQ(decodeChunks(bytes), c.expected) << "byte by byte";
}

// The Break at the end must follow the case's output at once; the Esc then Ctrl+C case shows a
// held Esc coming out as Escape first.
TEST_P(DecoderTable, DecodesTheSameAmongOtherInput) {
    const Case& c = GetParam();
    // Text before, and after it a key that ends anything still held at once (an Esc held at
    // the end stands alone before it).
    std::vector<DecodedInput> expected = {character('k')};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    expected.push_back(key(Key::Break));
    const auto out = decodeChunks({"k" + c.bytes + "\x03"});
    EXPECT_EQ(out, expected) << describe(out);
}

// Test names may hold only letters, digits and underscores, so every other character of the case
// name becomes '_'.
INSTANTIATE_TEST_SUITE_P(Bytes, DecoderTable, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::string name;
    for (char ch : info.param.name) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
});

// Chunks with the silence before each; the escape delay is 25 ms.
struct TimedCase {
    std::string name;
    std::vector<std::pair<std::chrono::milliseconds, std::string>> chunks;
    std::vector<DecodedInput> expected;
};

// With the 25 ms delay, Esc at 0 ms then 'y' at 30 ms passes the deadline at 25 ms, so Esc is
// given up as Escape before 'y' arrives; at 20 ms the two join as Alt+y.
std::vector<DecodedInput> decodeTimed(const TimedCase& c, std::chrono::milliseconds delay = 25ms) {
    InputDecoder decoder(delay);
    std::vector<DecodedInput> out;
    Time now{0};
    for (const auto& [gap, bytes] : c.chunks) {
        // As the terminal backend does: anything held is given up once its deadline passes
        // with nothing arriving.
        const Time arrival = now + gap;
        // Looped while a deadline still falls at or before the arrival, so each held part is given
        // up at its own time before the next bytes are fed.
        while (decoder.deadline() && *decoder.deadline() <= arrival) {
            decoder.giveUpIfDue(*decoder.deadline(), out);
        }
        now = arrival;
        decoder.feed(bytes, now, out);
    }
    while (decoder.deadline()) decoder.giveUpIfDue(*decoder.deadline(), out);
    return out;
}

// A report's tail arriving after its head was given up is dropped, not typed, but after two
// seconds a lone 'y' is ordinary typing again.
TEST(InputDecoderTiming, GivesUpPartialSequencesAfterTheEscapeDelay) {
    const std::vector<TimedCase> cases = {
        {"Esc, then a letter late: Esc and the letter",
         {{0ms, "\x1b"}, {30ms, "y"}},
         {key(Key::Escape), character('y')}},
        {"Esc, then a letter in time: Alt", {{0ms, "\x1b"}, {20ms, "y"}}, {alt('y')}},
        {"a report split after Esc [ with 60 ms between: only the release after it",
         {{0ms, "\x1b["}, {60ms, "<0;10;5M"}, {0ms, "\x1b[<0;10;5m"}},
         {mouse(kRelease, 9, 4)}},
        {"a report cut off, then Ctrl+C: Break at once",
         {{0ms, "\x1b[<"}, {30ms, "\x03"}},
         {key(Key::Break)}},
        {"a report cut off after its numbers, then Tab",
         {{0ms, "\x1b[<35;10"}, {100ms, "\t"}},
         {key(Key::Tab)}},
        {"an X10 report split inside, tail late: nothing typed",
         {{0ms, "\x1b[M"}, {60ms, " Yy"}, {0ms, "n"}},
         {character('n')}},
        {"a tail that comes too late is typing again",
         {{0ms, "\x1b["}, {2000ms, "y"}},
         {character('y')}},
        {"a click after a cut-off report counts",
         {{0ms, "\x1b[<0;3"}, {50ms, "\x1b[<0;4;4M\x1b[<0;4;4m"}},
         {mouse(kPress, 3, 3), mouse(kRelease, 3, 3)}},
        {"slow bytes of one sequence, each in time",
         {{0ms, "\x1b"}, {20ms, "["}, {20ms, "A"}},
         {key(Key::Up)}},
    };
    for (const TimedCase& c : cases) {
        const auto out = decodeTimed(c);
        EXPECT_EQ(out, c.expected) << c.name << ": " << describe(out);
    }
}

TEST(InputDecoderTiming, HonoursALongerEscapeDelay) {
    // The expected list is unused here; the checks below give their own.
    const TimedCase slowAlt{"", {{0ms, "\x1b"}, {500ms, "y"}}, {}};
    EXPECT_EQ(decodeTimed(slowAlt, 1000ms), std::vector<DecodedInput>{alt('y')});
    EXPECT_EQ(decodeTimed(slowAlt, 25ms),
              (std::vector<DecodedInput>{key(Key::Escape), character('y')}));
}

TEST(InputDecoderTiming, HoldsNothingOnceWholeSequencesArrive) {
    InputDecoder decoder;
    std::vector<DecodedInput> out;
    // The report completes, leaving only the final Esc held, so the deadline is its arrival plus
    // 25 ms; once "[A" completes Up nothing is held.
    decoder.feed("\x1b[<0;1;1M\x1b", Time{0}, out);
    EXPECT_EQ(decoder.deadline(), Time{25ms});
    decoder.feed("[A", Time{1ms}, out);
    EXPECT_EQ(decoder.deadline(), std::nullopt);
}

TEST(InputDecoderTerminfo, TheTerminalsOwnStringsComeFirst) {
    // "\x1b[11~" does nothing in the table, but this entry maps it to F10; the built-in "\x1b[21~"
    // still gives F10 too.
    InputDecoder decoder(25ms, {{"\x1b[11~", NamedKey::F10}, {"\x1b[1;3S", NamedKey::Other}});
    std::vector<DecodedInput> out;
    decoder.feed("\x1b[11~\x1b[21~", Time{0}, out);
    EXPECT_EQ(out, (std::vector<DecodedInput>{key(Key::F10), key(Key::F10)}));
}

}  // namespace
}  // namespace quipola::terminal
