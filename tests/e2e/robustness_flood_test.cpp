// Floods of input while About runs: keys, mouse reports of every kind, and escape sequences that
// are cut short or make no sense. The program must take them all without crashing, hanging or
// growing, finish About on time, and answer as always afterwards.
//
// A flood must not end the run by itself, or the test would learn nothing: it holds no Ctrl+C,
// Ctrl+Z, Enter or Space, no Alt+F4 (nor an F4 an Esc could turn into one), no press of the left
// button, and no letter that answers a message box. floodHarm() checks every flood for these
// before it is sent.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "pty_session.h"
#include "robustness_support.h"

namespace quipola::e2e::robust {
namespace {

using namespace std::string_literals;

// Letters and signs that mean nothing on the form, and cannot finish a sequence they follow into
// something that does: no digits or ';' (they would lengthen a cut-off report), no M or m (they
// end a report), no S (it ends F4), no answers to a message box.
constexpr std::string_view kHarmlessLetters =
    "abdefghijklopqrstuvwxzABDEFGHIJKLTUVWXZ!#$%&()*+,-./:=?@_{|}~`'\"\\^]";

const std::vector<std::string> kKeySequences = {
    "\t",       "\033[Z",   "\033[A",   "\033[B",    "\033[C",    "\033[D",     "\033OA",
    "\033OB",   "\033OC",   "\033OD",   "\033[1;2A", "\033[1;5B", "\033[1;6C",  "\033[H",
    "\033[F",   "\033OH",   "\033OF",   "\033[2~",   "\033[3~",   "\033[5~",    "\033[6~",
    "\033OP",   "\033OQ",   "\033OR",   "\033[15~",  "\033[17~",  "\033[18~",   "\033[19~",
    "\033[20~", "\033[21~", "\033[23~", "\033[24~",  "\x7f",      "\x08",       "\x01",
    "\x13",     "\x11",     "\x1c",     "\x0f",      "\x16",      "\x1b\x1b",   "\0"s,
    "\u00e9",   "\u00df",   "\u20ac",   "\u263a",    "\u65e5",    "\U0001F600", "\u00a0",
};

const std::vector<std::string> kBrokenSequences = {
    "\033[99999999999999999999A",
    "\033[;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;~",
    "\033[?1049h",
    "\033[200~pasted\033[201~",
    "\033]0;title\007",
    "\033P+q544e\033\\",
    "\033_junk\033\\",
    "\033[<\x05\x06",
    "\033[<35;\x01\x02",
    "\033[<4294967331;99999999999;99999999999M",  // numbers past an int's range
    "\033[<35;-5;-7M",
    "\x80",
    "\xbf",
    "\xc3",
    "\xe2\x82",
    "\xf0\x9f\x98",
    "\xff",
    "\xfe",
    "\xc0\x80",
    "\xed\xa0\x80",
};

// What would end or change the run, found in a flood: empty if nothing.
std::string floodHarm(std::string_view flood) {
    for (std::size_t at = 0; at < flood.size(); ++at) {
        const char c = flood[at];
        if (std::string_view("\x03\x1a\r\n yYnNS").find(c) != std::string_view::npos) {
            return "byte " + std::to_string(static_cast<unsigned char>(c)) + " at " +
                   std::to_string(at);
        }
    }
    // A report of the left button going down, read the way ncurses reads one: digits and ';'
    // make the numbers, in an int that wraps, control characters are skipped, anything else
    // ends it.
    for (std::size_t at = flood.find("\033[<"); at != std::string_view::npos;
         at = flood.find("\033[<", at + 1)) {
        std::uint32_t button = 0;
        bool firstNumber = true;
        std::size_t i = at + 3;
        for (; i < flood.size(); ++i) {
            const auto c = static_cast<unsigned char>(flood[i]);
            if (c >= '0' && c <= '9') {
                if (firstNumber) button = button * 10 + (c - '0');
            } else if (c == ';') {
                firstNumber = false;
            } else if (c >= 0x20 && c <= 0x7E) {
                break;
            }
        }
        if (i < flood.size() && flood[i] == 'M' && (button & ~28U) == 0) {
            return "a left button press at " + std::to_string(at);
        }
    }
    return {};
}

struct FloodMix {
    int keys;
    int mouseReports;
    int broken;
};

struct FloodCase {
    const char* name;
    std::size_t bytes;
    FloodMix mix;
    // Whether all of it must be in while About runs. A megabyte need not, and is left out of
    // sanitizer builds, which take minutes over it.
    bool withinAbout;
};

void PrintTo(const FloodCase& c, std::ostream* out) {
    *out << c.name;
}

// Makes floods from a fixed seed, so that a failure can be replayed.
class FloodMaker {
  public:
    explicit FloodMaker(std::uint32_t seed) : random_(seed) {}

    std::string make(const FloodCase& c) {
        std::string flood;
        // Ends on a pointer move to an empty cell of the form and a letter: no report is left
        // open for the reader to wait on.
        const std::string ending = "\033[<35;41;4Mz";
        while (flood.size() < c.bytes - ending.size()) {
            std::string piece = fragment(c.mix);
            if (!floodHarm(flood.substr(flood.size() - std::min<std::size_t>(flood.size(), 64)) +
                           piece)
                     .empty()) {
                continue;
            }
            flood += piece;
        }
        flood.resize(c.bytes - ending.size(), 'z');
        return flood + ending;
    }

  private:
    int below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random_); }

    std::string letters() {
        std::string text;
        for (int i = below(8); i >= 0; --i) {
            text.push_back(kHarmlessLetters[static_cast<std::size_t>(
                below(static_cast<int>(kHarmlessLetters.size())))]);
        }
        return text;
    }

    std::string key() {
        switch (below(3)) {
            case 0:
                return letters();
            case 1:
                return "\033" + letters().substr(0, 1);  // Alt and a letter
            default:
                return kKeySequences[static_cast<std::size_t>(
                    below(static_cast<int>(kKeySequences.size())))];
        }
    }

    // A cell in SGR's counting from 1: mostly on the form, away from Exit and the control box;
    // some beyond the terminal, which must be dropped.
    std::pair<std::string, std::string> cell() {
        if (below(5) == 0) return {std::to_string(81 + below(300)), std::to_string(26 + below(99))};
        int column = 1 + below(80);
        int row = 1 + below(25);
        if ((column >= 73 && row >= 22) || (row == 1 && column <= 5)) row = 12;
        return {std::to_string(column), std::to_string(row)};
    }

    std::string mouseReport() {
        // Moves, other buttons pressed and let go, wheels, and a left button let go that was
        // never pressed.
        static const std::array<std::pair<const char*, char>, 9> kinds = {{
            {"35", 'M'},
            {"34", 'M'},
            {"33", 'M'},
            {"2", 'M'},
            {"2", 'm'},
            {"1", 'M'},
            {"64", 'M'},
            {"65", 'M'},
            {"0", 'm'},
        }};
        if (below(8) == 0) {
            // The old X10 form, which this terminal does not use: plain bytes to the reader.
            const auto [column, row] = cell();
            const int x = std::clamp(std::stoi(column), 1, 90);
            const int y = std::clamp(std::stoi(row), 1, 90);
            return "\033[M#"s + static_cast<char>(32 + x) + static_cast<char>(32 + y);
        }
        const auto& [button, last] =
            kinds[static_cast<std::size_t>(below(static_cast<int>(kinds.size())))];
        const auto [column, row] = cell();
        return "\033[<"s + button + ";" + column + ";" + row + last;
    }

    std::string broken() {
        switch (below(3)) {
            case 0: {
                // A sequence cut short.
                const std::string whole = below(2) == 0 ? mouseReport() : key();
                if (whole.size() < 2) return whole;
                return whole.substr(
                    0, 1 + static_cast<std::size_t>(below(static_cast<int>(whole.size()) - 1)));
            }
            case 1:
                return "\033";
            default:
                return kBrokenSequences[static_cast<std::size_t>(
                    below(static_cast<int>(kBrokenSequences.size())))];
        }
    }

    std::string fragment(const FloodMix& mix) {
        const int pick = below(mix.keys + mix.mouseReports + mix.broken);
        if (pick < mix.keys) return key();
        if (pick < mix.keys + mix.mouseReports) return mouseReport();
        return broken();
    }

    std::mt19937 random_;
};

// AddressSanitizer holds freed memory back for a while (256 MB by default) to catch late uses;
// the program's own growth is what is looked at, so the quarantine is kept small and allowed for.
constexpr long kQuarantineMegabytes = 16;

class RobustFlood : public ::testing::TestWithParam<FloodCase> {};

TEST_P(RobustFlood, DuringAboutNoCrashNoHangBoundedMemoryAndNormalAnswersAfterwards) {
    const FloodCase& c = GetParam();
    if (kAddressSanitizer && !c.withinAbout) {
        GTEST_SKIP() << "takes minutes to read under AddressSanitizer";
    }
    const std::string flood = FloodMaker(20'261'212).make(c);
    ASSERT_EQ(flood.size(), c.bytes);
    ASSERT_EQ(floodHarm(flood), "");

    SessionOptions options = quipolaSession();
    if (kAddressSanitizer) {
        const char* inherited = std::getenv("ASAN_OPTIONS");
        options.set("ASAN_OPTIONS",
                    std::string(inherited ? inherited : "") +
                        ":quarantine_size_mb=" + std::to_string(kQuarantineMegabytes));
    }
    PtySession session(options);
    ASSERT_TRUE(waitForForm(session));
    startAboutByKeys(session);
    ASSERT_TRUE(waitForText(session, kAboutHeading));
    const std::optional<long> residentBefore = statusKilobytes(session.pid(), "VmRSS");
    ASSERT_TRUE(residentBefore);

    // The flood goes in from a thread of its own, as fast as the terminal takes it, while this
    // one keeps reading what the program draws: a program that cannot draw stops reading.
    const auto started = SteadyClock::now();
    SteadyClock::time_point sentAt;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        constexpr std::size_t kChunk = 4096;
        for (std::size_t at = 0; at < flood.size(); at += kChunk) {
            session.sendBytes(std::string_view(flood).substr(at, kChunk));
        }
        sentAt = SteadyClock::now();
        // A pointer move the program will draw once it has read all of the flood: that drawing
        // wakes this side's reading after `done` is set.
        session.sendBytes("\033[<35;42;4M");
        done = true;
    });
    // About runs its course under the flood: its closing lines come, and go when it ends.
    const bool closingShown = session.waitForText(kPointToExit, kAboutDeadline);
    const bool ended =
        closingShown &&
        session.waitFor([](const PtySession& s) { return !s.screenContains(kPointToExit); },
                        kAboutDeadline);
    const auto endedAt = SteadyClock::now();
    const bool allIn =
        ended && session.waitFor([&](const PtySession&) { return done.load(); }, kAboutDeadline);
    const std::optional<long> peak = statusKilobytes(session.pid(), "VmHWM");
    if (!allIn) session.sendSignal(SIGKILL);  // lets the writer out of a full terminal
    writer.join();
    ASSERT_TRUE(ended) << (closingShown ? "About never ended" : "About never reached its end")
                       << "; the screen:\n"
                       << session.screenDump();
    ASSERT_TRUE(allIn) << "the program stopped taking the flood in";
    ASSERT_TRUE(peak);

    const auto ms = [](auto duration) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
    };
    RecordProperty("flood_bytes", std::to_string(flood.size()));
    RecordProperty("sent_in_ms", std::to_string(ms(sentAt - started)));
    RecordProperty("about_lasted_ms", std::to_string(ms(endedAt - started)));
    RecordProperty("rss_before_kb", std::to_string(*residentBefore));
    RecordProperty("peak_rss_kb", std::to_string(*peak));
    if (c.withinAbout) {
        EXPECT_LT(sentAt, endedAt) << "the flood was not all in before About ended";
    }
    // The flood does not cut About short. Each of About's steps first takes in whatever input has
    // arrived, so About is late by as long as the program is busy with it: briefly, except in a
    // sanitizer build, which draws the pointer several times slower.
    EXPECT_GE(endedAt - started, kAboutLength - 500ms);
    EXPECT_LE(endedAt - started, kAboutLength + (kAddressSanitizer ? 20'000ms : 5'000ms));

    const long allowedGrowth = 16 * 1024 + (kAddressSanitizer ? kQuarantineMegabytes * 1024 : 0);
    EXPECT_LE(*peak - *residentBefore, allowedGrowth)
        << "grew from " << *residentBefore << " kB to " << *peak << " kB";
    if (!kAddressSanitizer) {
        EXPECT_LE(*peak, 64 * 1024) << "peak " << *peak << " kB";
    }

    for (std::string_view line : kMonologue) EXPECT_FALSE(session.screenContains(line));
    session.sendFunctionKey(4, VTERM_MOD_ALT);
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status) << "no answer to Alt+F4 after the flood; the screen:\n"
                        << session.screenDump();
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
}

INSTANTIATE_TEST_SUITE_P(Robust, RobustFlood,
                         ::testing::Values(FloodCase{"Mixed", 100'000, {1, 1, 1}, true},
                                           FloodCase{"Keys", 100'000, {1, 0, 0}, true},
                                           FloodCase{"MouseReports", 100'000, {0, 1, 0}, true},
                                           FloodCase{"BrokenSequences", 100'000, {0, 0, 1}, true},
                                           FloodCase{"MixedMegabyte", 1'000'000, {1, 1, 1}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Mouse reports with numbers no terminal of any size sends, which the reader wraps around in an
// int: they must be dropped, wherever the form stands, and the run go on.
struct OutOfRangeCase {
    const char* name;
    std::string report;
};

void PrintTo(const OutOfRangeCase& c, std::ostream* out) {
    *out << c.name;
}

class RobustOutOfRangeReport : public ::testing::TestWithParam<OutOfRangeCase> {};

TEST_P(RobustOutOfRangeReport, IsDroppedAndTheRunGoesOn) {
    PtySession session(quipolaSession("xterm-256color", "C.UTF-8", 120, 40));
    ASSERT_TRUE(waitForForm(session));
    session.sendBytes(GetParam().report);
    click(session, kHowToPlayButton);
    if (!session.waitForText(kHowToPlayText)) {
        const std::optional<ExitStatus> ended = session.waitExit(kPromptly);
        FAIL() << "the click after the report was lost; "
               << (ended ? "the program ended, " + ended->describe()
                         : "the screen:\n" + session.screenDump());
    }
    session.sendFunctionKey(4, VTERM_MOD_ALT);
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status) << "still running; the screen:\n" << session.screenDump();
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
}

INSTANTIATE_TEST_SUITE_P(
    Robust, RobustOutOfRangeReport,
    ::testing::Values(
        // Columns and rows that wrap to just above the most negative int.
        OutOfRangeCase{"ColumnWrapsNegative", "\033[<35;2147483650;5M"},
        OutOfRangeCase{"RowWrapsNegative", "\033[<35;5;2147483650M"},
        OutOfRangeCase{"ClickWrapsNegative",
                       "\033[<0;2147483650;2147483650M\033[<0;2147483650;2147483650m"},
        OutOfRangeCase{"ColumnPastTheLargestInt", "\033[<35;2147483647;5M"},
        OutOfRangeCase{"ButtonWrapsToAMove", "\033[<4294967331;5;5M"},
        OutOfRangeCase{"MoreDigitsThanTheReaderKeeps", "\033[<35;" + std::string(70, '9') + "z"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quipola::e2e::robust
