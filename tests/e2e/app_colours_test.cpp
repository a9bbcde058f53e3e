// On every kind of terminal, each glyph of the program's screens stands apart from its background
// wherever it does in the PC colours. Each scene is played side by side under xterm-256color,
// whose colours map back one for one to the PC colours the program drew in, and under the
// terminal tested; once both show the same glyphs, their cells are compared one by one.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "pty_session.h"
#include "quipola_session.h"
#include "shown_colours.h"
#include "text_mode/pc_palette.h"

namespace quipola::e2e {
namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;

// The jokes are drawn from the time of day: with the wall clock standing still at the same
// moment, both runs tell the same ones.
SessionOptions frozenSession(const std::string& term) {
    return withHeldClock(quipolaSession(term), "2026-12-12 12:34:56.78");
}

enum class Depth { Eight, Sixteen, TwoHundredFiftySix, Direct };

struct TerminalCase {
    const char* name;
    const char* term;
    Depth depth;
};

void PrintTo(const TerminalCase& c, std::ostream* out) {
    *out << c.term;
}

ShownColour palette(int number) {
    return {ShownColour::Kind::Palette, number};
}

// How the terminal shows a PC colour as a background. Eight colours show a bright one as its
// dark twin; a direct-colour terminal gets RGB values, but xterm-direct's entry sends the lowest
// values, black among them, as its palette's.
ShownColour expectedBack(Depth depth, int pc) {
    const auto index = static_cast<std::size_t>(pc);
    switch (depth) {
        case Depth::Eight:
            return palette(kPcToAnsi[index & 7]);
        case Depth::Sixteen:
            return palette(kPcToAnsi[index]);
        case Depth::TwoHundredFiftySix:
            return palette(kPcTo256[index]);
        case Depth::Direct: {
            if (pc == 0) return palette(0);
            const Rgb rgb = kPcRgb[index];
            return {ShownColour::Kind::Rgb, rgb.red << 16 | rgb.green << 8 | rgb.blue};
        }
    }
    return {};
}

// The same for text, where the colour alone decides it: with eight colours an ink may give way
// to another that its background does not hide.
std::optional<ShownColour> expectedInk(Depth depth, int pc) {
    if (depth == Depth::Eight) return std::nullopt;
    return expectedBack(depth, pc);
}

// The PC colour that xterm-256color shows as this.
std::optional<int> pcColourOf(const ShownColour& colour) {
    if (colour.kind != ShownColour::Kind::Palette) return std::nullopt;
    for (int pc = 0; pc < 16; ++pc) {
        if (kPcTo256[static_cast<std::size_t>(pc)] == colour.value) return pc;
    }
    return std::nullopt;
}

bool isBlank(const std::u32string& chars) {
    return chars == U" " || chars == U"\u00A0";
}

std::string at(int column, int row) {
    return std::to_string(column) + "," + std::to_string(row);
}

// Every glyph of the reference in its PC colours, against the same cell on the terminal tested.
::testing::AssertionResult glyphsStandApart(const ShownScreen& reference, const ShownScreen& tested,
                                            Depth depth) {
    std::string problems;
    int count = 0;
    auto problem = [&](const std::string& text) {
        if (++count <= 12) problems += "  " + text + "\n";
    };
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const ShownCell& pcCell = reference.at(column, row);
            if (isBlank(pcCell.chars)) continue;
            const std::string where =
                "cell " + at(column, row) + " \"" + toUtf8(pcCell.chars) + "\"";
            const std::optional<int> text = pcColourOf(pcCell.ink);
            const std::optional<int> back = pcColourOf(pcCell.back);
            if (!text || !back || pcCell.reverse) {
                problem(where + ": not in PC colours under xterm-256color");
                continue;
            }
            const ShownCell& cell = tested.at(column, row);
            const ShownColour ink = cell.reverse ? cell.back : cell.ink;
            const ShownColour shownBack = cell.reverse ? cell.ink : cell.back;
            const std::string shown = "PC " + std::to_string(*text) + " on " +
                                      std::to_string(*back) + " shows as " + ink.describe() +
                                      (cell.bold ? " bold" : "") + " on " + shownBack.describe();
            if (cell.chars != pcCell.chars) {
                problem(where + ": shows \"" + toUtf8(cell.chars) + "\"");
            } else if (*text != *back && ink == shownBack) {
                problem(where + ": " + shown + ", the glyph lost in its background");
            } else if (shownBack != expectedBack(depth, *back)) {
                problem(where + ": " + shown + ", expected the background as " +
                        expectedBack(depth, *back).describe());
            } else if (const std::optional<ShownColour> inkWanted = expectedInk(depth, *text);
                       inkWanted && ink != *inkWanted) {
                problem(where + ": " + shown + ", expected the ink as " + inkWanted->describe());
            }
        }
    }
    if (count == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " glyphs differ:\n" << problems;
}

// The same program under xterm-256color and under the terminal tested, sent the same input.
class SideBySide {
  public:
    explicit SideBySide(const TerminalCase& tested)
        : depth_(tested.depth),
          reference_(frozenSession("xterm-256color")),
          tested_(frozenSession(tested.term)) {}

    void key(VTermKey key) {
        reference_.sendKey(key);
        tested_.sendKey(key);
    }
    void functionKey(int number) {
        reference_.sendFunctionKey(number);
        tested_.sendFunctionKey(number);
    }

    PtySession& reference() { return reference_; }

    // Waits for the reference to show the scene whole, then for the terminal tested to show the
    // same glyphs with `syncCell`, if given, in its final background, and compares the two.
    ::testing::AssertionResult compareScene(const PtySession::Condition& shownWhole,
                                            std::optional<std::pair<int, int>> syncCell = {}) {
        if (!reference_.waitFor(shownWhole)) {
            return ::testing::AssertionFailure() << "the reference never showed the scene:\n"
                                                 << reference_.screenDump();
        }
        const ShownScreen reference = screenShownBy(reference_.output(), kColumns, kRows);
        std::vector<std::u32string> glyphs;
        for (int row = 0; row < kRows; ++row) glyphs.push_back(reference_.rowChars(row));
        const auto caughtUp = [&](const PtySession& s) {
            for (int row = 0; row < kRows; ++row) {
                if (s.rowChars(row) != glyphs[static_cast<std::size_t>(row)]) return false;
            }
            if (!syncCell) return true;
            const auto [column, row] = *syncCell;
            const std::optional<int> back = pcColourOf(reference.at(column, row).back);
            return back && screenShownBy(s.output(), kColumns, kRows).at(column, row).back ==
                               expectedBack(depth_, *back);
        };
        const bool caught = tested_.waitFor(caughtUp);
        ::testing::AssertionResult compared =
            glyphsStandApart(reference, screenShownBy(tested_.output(), kColumns, kRows), depth_);
        if (caught) return compared;
        return ::testing::AssertionFailure()
               << "the terminal tested never showed the reference's scene:\n"
               << tested_.screenDump() << "the reference:\n"
               << reference_.screenDump() << (compared ? "" : compared.message());
    }

  private:
    Depth depth_;
    PtySession reference_;
    PtySession tested_;
};

bool firstFrameWhole(const PtySession& s) {
    // The first frame goes out row by row: its last cell closes it.
    return s.cellAt(kColumns - 1, kRows - 1).chars == U"┘";
}

// Keys wait while an action runs, so the last menu's drop-down, opened by keys sent after an
// action's, shows only once the action is over: with it whole on the screen, everything before
// it is too. Its shadow, the last thing its frame draws, ends at this cell on the frame's right
// edge; it puts glyphs in dark grey on black as well.
constexpr std::pair<int, int> kShadowCorner{79, 7};

bool vacationMenuWhole(const PtySession& s) {
    return s.cellAt(77, 6).chars == U"┘" &&
           s.cellAt(kShadowCorner.first, kShadowCorner.second).bg == kPcTo256[0];
}

void openVacationMenu(SideBySide& both) {
    both.functionKey(10);      // the first title lit
    both.key(VTERM_KEY_LEFT);  // round to the last
    both.key(VTERM_KEY_DOWN);
}

std::string jokeNumber(const PtySession& s) {
    return s.rowText(2).substr(0, 5);
}

bool promptShown(const PtySession& s) {
    return s.rowText(13).find("Hit the punch line bar...") != std::string::npos;
}

const TerminalCase kTerminals[] = {
    {"Xterm", "xterm", Depth::Eight},
    {"LinuxConsole", "linux", Depth::Eight},
    {"Xterm16Colours", "xterm-16color", Depth::Sixteen},
    {"Xterm256Colours", "xterm-256color", Depth::TwoHundredFiftySix},
    {"XtermDirect", "xterm-direct", Depth::Direct},
};

class AppColours : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(AppColours, TheFirstFrameAndToldJokesKeepEveryGlyphVisible) {
    SideBySide both(GetParam());
    EXPECT_TRUE(both.compareScene(firstFrameWhole)) << "the first frame";
    ASSERT_EQ(both.reference().output().find("cannot be preloaded"), std::string::npos)
        << "needs Debian's faketime";

    // "is fat": the first joke's number takes the form's text colour, the prompt is black.
    both.functionKey(10);
    both.key(VTERM_KEY_DOWN);
    both.key(VTERM_KEY_ENTER);
    openVacationMenu(both);
    EXPECT_TRUE(both.compareScene(
        [](const PtySession& s) { return promptShown(s) && vacationMenuWhole(s); }, kShadowCorner))
        << "a told joke";
    const std::string firstNumber = jokeNumber(both.reference());

    // From the last title the next one round is the first, its first item "is fat" again; the
    // next joke's number is black like the prompt before it.
    both.key(VTERM_KEY_RIGHT);
    both.key(VTERM_KEY_ENTER);
    openVacationMenu(both);
    EXPECT_TRUE(both.compareScene(
        [&](const PtySession& s) {
            return jokeNumber(s) != firstNumber && promptShown(s) && vacationMenuWhole(s);
        },
        kShadowCorner))
        << "the next joke";
}

TEST_P(AppColours, HowToPlayKeepsEveryGlyphVisible) {
    SideBySide both(GetParam());
    // How to play is the third stop after the upper box.
    for (int stop = 0; stop < 3; ++stop) both.key(VTERM_KEY_TAB);
    both.key(VTERM_KEY_ENTER);
    openVacationMenu(both);
    EXPECT_TRUE(both.compareScene(
        [](const PtySession& s) {
            return s.screenContains("HIT THE <PUNCH LINE> BAR.") && vacationMenuWhole(s);
        },
        kShadowCorner));
}

TEST_P(AppColours, TheTutorialAfterHowToPlayKeepsEveryGlyphVisible) {
    SideBySide both(GetParam());
    for (int stop = 0; stop < 3; ++stop) both.key(VTERM_KEY_TAB);
    both.key(VTERM_KEY_ENTER);
    // From How to play two stops on to PUNCH LINE, which carries the lesson on.
    both.key(VTERM_KEY_TAB);
    both.key(VTERM_KEY_TAB);
    both.key(VTERM_KEY_ENTER);
    // The corner line blinks; the waiting line, the last thing it draws, ends a showing.
    EXPECT_TRUE(both.compareScene([](const PtySession& s) {
        return s.screenContains("the joke number will show up in this corner.") &&
               s.screenContains("Please wait...");
    }));
}

INSTANTIATE_TEST_SUITE_P(Terminals, AppColours, ::testing::ValuesIn(kTerminals),
                         [](const ::testing::TestParamInfo<TerminalCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quipola::e2e
