// The screen in awkward terminals: too small, resized under a running About, much larger, without
// a UTF-8 locale, and with 8, 16 or 256 colours.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "pty_session.h"
#include "robustness_support.h"

namespace quipola::e2e::robust {
namespace {

// First line of the notice shown when the terminal is too small; at 70 columns it fits on one
// line, while the 30-column case below expects it broken into two.
const std::string kNeeded = "Quipola needs a terminal of at least 80 x 24.";
const std::string kHowToLeave = "Make it larger, or press Ctrl+C to quit.";

// Middle line of the notice, built from the terminal's own size: actualSize(70, 20) gives "This
// one is 70 x 20.", so each case checks that the size reported is the size the session really has.
std::string actualSize(int columns, int rows) {
    return "This one is " + std::to_string(columns) + " x " + std::to_string(rows) + ".";
}

// --- too small ---------------------------------------------------------------------------------

struct SizeChange {
    // Size the session starts at, below 80 x 24 in at least one dimension.
    int columns;
    int rows;
    // Size the terminal is then resized to, large enough for the whole form.
    int largerColumns;
    int largerRows;
    // Lines expected after leading spaces are stripped; they must match in number and order.
    std::vector<std::string> notice;  // its lines, as the terminal shows them
};

// Gives the parameter a readable name in gtest's failure output, e.g. "70x20To80x25".
void PrintTo(const SizeChange& c, std::ostream* out) {
    *out << c.columns << "x" << c.rows << "To" << c.largerColumns << "x" << c.largerRows;
}

class RobustTooSmall : public ::testing::TestWithParam<SizeChange> {};

// Starts too small, compares the notice line by line, then resizes and checks that the form
// appears, the notice is gone and the cells just around the form are left blank.
TEST_P(RobustTooSmall, TheNoticeThenTheWholeFormOnceLargeEnough) {
    const SizeChange& c = GetParam();
    PtySession session(quipolaSession("xterm-256color", "C.UTF-8", c.columns, c.rows));
    // Waiting for the last line means the whole notice is on screen before the screen is compared.
    ASSERT_TRUE(waitForText(session, c.notice.back()));
    std::vector<std::string> shown;
    for (const std::string& line : textOnScreen(session)) {
        // The notice is centred, so leading spaces are dropped before comparing; a line of spaces
        // gives npos, and substr(npos) would throw, hence the fallback to line.size(), which
        // yields an empty string.
        const std::size_t start = line.find_first_not_of(' ');
        shown.push_back(line.substr(start == std::string::npos ? line.size() : start));
    }
    EXPECT_EQ(shown, c.notice) << session.screenDump();

    session.resize(c.largerColumns, c.largerRows);
    ASSERT_TRUE(waitForForm(session));
    EXPECT_FALSE(session.screenContains(c.notice.front()));
    // The rest of the terminal keeps its own colours and nothing is drawn there.
    const Place origin = originOf(session);
    // One cell past each edge of the 80 x 25 form: left of its top-left corner, diagonally past
    // its bottom-right corner, above the top-left corner and below the bottom-right corner.
    for (const auto& [column, row] :
         std::vector<std::pair<int, int>>{{origin.column - 1, origin.row},
                                          {origin.column + 80, origin.row + 24},
                                          {origin.column, origin.row - 1},
                                          {origin.column + 79, origin.row + 25}}) {
        // Probes off the terminal are skipped; at 80 x 25 the form fills the terminal exactly, so
        // all four are skipped and only the notice's disappearance is checked.
        if (column < 0 || row < 0 || column >= c.largerColumns || row >= c.largerRows) continue;
        SCOPED_TRACE("outside the form at " + std::to_string(column) + ", " + std::to_string(row));
        EXPECT_EQ(session.cellAt(column, row).bg, kDefaultColour);
        EXPECT_EQ(session.cellAt(column, row).chars, U" ");
    }

    // Alt+F4 must close the program with status 0 and give the terminal back.
    session.sendFunctionKey(4, VTERM_MOD_ALT);
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
}

// Cases: both dimensions short, one column short, one row short, and 30 x 6, where both the first
// and last lines of the notice wrap.
INSTANTIATE_TEST_SUITE_P(
    Robust, RobustTooSmall,
    ::testing::Values(SizeChange{70, 20, 80, 25, {kNeeded, actualSize(70, 20), kHowToLeave}},
                      SizeChange{79, 25, 80, 25, {kNeeded, actualSize(79, 25), kHowToLeave}},
                      SizeChange{80, 23, 101, 33, {kNeeded, actualSize(80, 23), kHowToLeave}},
                      SizeChange{
                          30,
                          6,
                          120,
                          40,
                          {"Quipola needs a terminal of at", "least 80 x 24.", actualSize(30, 6),
                           "Make it larger, or press", "Ctrl+C to quit."}}),
    [](const auto& info) {
        // gtest names may hold only letters, digits and underscores, so the name is built from
        // numbers, "x" and "To", e.g. "80x23To101x33".
        const SizeChange& c = info.param;
        return std::to_string(c.columns) + "x" + std::to_string(c.rows) + "To" +
               std::to_string(c.largerColumns) + "x" + std::to_string(c.largerRows);
    });

// About keeps running while the terminal is too small; what it prints then is kept and shown when
// the terminal is large enough again. The first note of its music tells this side, through the
// speaker, that the whole monologue has been printed by then.
TEST(RobustResize, AboutGoesOnWhileTooSmallAndNothingItPrintedIsLost) {
    // The tap keeps listening after the first sound; ready() must hold before the session is
    // configured to play through it.
    SpeakerTap speaker(SpeakerTap::AfterFirstSound::KeepListening);
    ASSERT_TRUE(speaker.ready());
    SessionOptions options = quipolaSession();
    speaker.configure(options);
    PtySession session(options);
    ASSERT_TRUE(waitForForm(session));
    startAboutByKeys(session);
    ASSERT_TRUE(waitForText(session, kMonologue[0]));

    // Shrinks the terminal below the minimum while About is still printing its monologue.
    session.resize(70, 20);
    ASSERT_TRUE(waitForText(session, actualSize(70, 20)));
    // Once the music has started the whole monologue has been printed, so the screen checked below
    // already reflects everything About wrote while too small.
    ASSERT_TRUE(speaker.waitForSound(kAboutDeadline)) << "About's music never started";
    // Centring as the notice expects it: kNeeded has 45 characters, so (70 - 45) / 2 gives 12
    // leading spaces.
    const auto centred = [](const std::string& line) {
        return std::string((70 - line.size()) / 2, ' ') + line;
    };
    // The screen must hold only the three notice lines; any monologue text drawn while too small
    // would add to or change them.
    EXPECT_EQ(textOnScreen(session),
              (std::vector<std::string>{centred(kNeeded), centred(actualSize(70, 20)),
                                        centred(kHowToLeave)}))
        << "drawn over the notice";

    session.resize(100, 30);
    // The origin is computed from the new size rather than read from the screen, so a form drawn
    // at the wrong place fails.
    const Place origin = originIn(100, 30);
    const auto shownWhole = [&](const PtySession& s) {
        if (!formShownAt(s, origin)) return false;
        for (std::size_t line = 0; line < kMonologue.size(); ++line) {
            if (!formRowHas(s, 7 + static_cast<int>(line), 3, kMonologue[line], origin)) {
                return false;
            }
        }
        // The closing line on row 15 and the heading on row 4, column 28 complete the About
        // screen.
        return formRowHas(s, 15, 3, kWhyJokes, origin) &&
               formRowHas(s, 4, 28, kAboutHeading, origin);
    };
    ASSERT_TRUE(session.waitFor(shownWhole)) << "About's lines are not all there:\n"
                                             << session.screenDump();

    // Ctrl+C here is expected to end the run with status 0.
    session.sendCharacter(U'c', VTERM_MOD_CTRL);
    const std::optional<ExitStatus> status = session.waitExit(kAboutDeadline);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
}

// --- a large terminal --------------------------------------------------------------------------

struct ClickCase {
    const char* name;
    std::function<void(PtySession&)> click;
    // Form-relative place (column, row) where the text should appear after the click.
    Place shownAt;  // where on the form the answer appears
    std::string_view shown;
};

void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.name;
}

// Each case clicks one control and names the text and form place that prove the click landed on
// it.
std::vector<ClickCase> clickCases() {
    return {
        {"About", [](PtySession& s) { click(s, kAboutButton); }, {28, 4}, kAboutHeading},
        {"HowToPlay", [](PtySession& s) { click(s, kHowToPlayButton); }, {3, 2}, kHowToPlayText},
        {"Exit", [](PtySession& s) { click(s, kExitButton); }, {29, 3}, kExitQuestionTitle},
        {"MenuItem",
         [](PtySession& s) {
             click(s, kWifeMenuTitle);
             // ASSERT_TRUE compiles here only because the lambda returns void; a failure returns
             // from the lambda alone, so the test then fails while waiting for the answer.
             ASSERT_TRUE(waitForText(s, kFirstWifeItem));
             // Clicks the wife menu's item at form column 24, row 3, which should bring up the
             // punch line prompt.
             click(s, {24, 3});
         },
         {29, 13},
         "Hit the punch line bar..."},
    };
}

struct TerminalSize {
    int columns;
    int rows;
};

// Combine crosses two sizes with four clicks, giving eight tests.
class RobustLargeTerminal : public ::testing::TestWithParam<std::tuple<TerminalSize, ClickCase>> {};

TEST_P(RobustLargeTerminal, TheFormIsCentredAndClicksLandOnTheirControls) {
    const auto& [size, c] = GetParam();
    PtySession session(quipolaSession("xterm-256color", "C.UTF-8", size.columns, size.rows));
    const Place origin = originIn(size.columns, size.rows);
    ASSERT_TRUE(waitForForm(session));
    // The form's top-left corner, U+250C, must stand exactly at the computed origin.
    EXPECT_EQ(session.cellAt(origin.column, origin.row).chars, U"\u250C");
    // Probes the terminal's two corners and one cell past the middle of each side of the form; all
    // must show a blank on the default background.
    for (const auto& [column, row] :
         std::vector<std::pair<int, int>>{{0, 0},
                                          {origin.column - 1, origin.row + 12},
                                          {origin.column + 80, origin.row + 12},
                                          {origin.column + 40, origin.row - 1},
                                          {origin.column + 40, origin.row + 25},
                                          {size.columns - 1, size.rows - 1}}) {
        SCOPED_TRACE("outside the form at " + std::to_string(column) + ", " + std::to_string(row));
        EXPECT_EQ(session.cellAt(column, row).bg, kDefaultColour);
        EXPECT_EQ(session.cellAt(column, row).chars, U" ");
    }

    // Clicks are placed through the session's helpers, so a wrong centring sends them to the wrong
    // control.
    c.click(session);
    ASSERT_TRUE(session.waitFor([&](const PtySession& s) {
        return formRowHas(s, c.shownAt.row, c.shownAt.column, c.shown, origin);
    })) << "\""
        << c.shown << "\" is not at " << c.shownAt.column << ", " << c.shownAt.row
        << " of the form:\n"
        << session.screenDump();

    session.sendCharacter(U'c', VTERM_MOD_CTRL);
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
}

// Test names read like "AboutIn120x40".
INSTANTIATE_TEST_SUITE_P(Robust, RobustLargeTerminal,
                         ::testing::Combine(::testing::Values(TerminalSize{120, 40},
                                                              TerminalSize{97, 33}),
                                            ::testing::ValuesIn(clickCases())),
                         [](const auto& info) {
                             const TerminalSize& size = std::get<0>(info.param);
                             return std::string(std::get<1>(info.param).name) + "In" +
                                    std::to_string(size.columns) + "x" + std::to_string(size.rows);
                         });

// --- the C locale ------------------------------------------------------------------------------

// In the C locale a byte above 127 means nothing to the terminal: every frame must be drawn in
// the terminal's line-drawing set and everything else in ASCII.
bool plainOrLineDrawing(char32_t c) {
    // Accepts printable ASCII (0x20 to 0x7E) and the box-drawing block U+2500 to U+259F; the
    // terminal's line-drawing set appears on screen as these code points, while noByteAbove127
    // checks that the bytes sent stay ASCII.
    return (c >= 0x20 && c < 0x7F) || (c >= 0x2500 && c < 0x25A0);
}

::testing::AssertionResult onlyPlainCharacters(const PtySession& session) {
    // Every character of every cell is checked, as a cell may hold more than one; the first
    // offender is reported with its code point in hex and a screen dump.
    for (int row = 0; row < session.rows(); ++row) {
        for (int column = 0; column < session.columns(); ++column) {
            for (char32_t c : session.cellAt(column, row).chars) {
                if (!plainOrLineDrawing(c)) {
                    return ::testing::AssertionFailure()
                           << "U+" << std::hex << static_cast<int>(c) << std::dec << " at "
                           << column << ", " << row << ":\n"
                           << session.screenDump();
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult noByteAbove127(const std::string& output) {
    for (std::size_t at = 0; at < output.size(); ++at) {
        // The cast matters: where char is signed, bytes from 0x80 up are negative and a plain
        // comparison with 0x80 would never fail.
        if (static_cast<unsigned char>(output[at]) >= 0x80) {
            return ::testing::AssertionFailure()
                   << "byte " << static_cast<int>(static_cast<unsigned char>(output[at])) << " at "
                   << at << " of " << output.size();
        }
    }
    return ::testing::AssertionSuccess();
}

// show drives the program to a screen and reports whether it appeared; cells pairs a place, passed
// directly to cellAt, with the text expected there.
struct PlainScreen {
    const char* name;
    std::function<::testing::AssertionResult(PtySession&)> show;
    std::vector<std::pair<Place, std::string_view>> cells;  // what stands where
};

void PrintTo(const PlainScreen& c, std::ostream* out) {
    *out << c.name;
}

// Frames, corners, tees and the help text's arrows are checked on six screens; the Form case needs
// no action because the form is already shown.
std::vector<PlainScreen> plainScreens() {
    return {
        {"Form",
         [](PtySession&) { return ::testing::AssertionSuccess(); },
         {{{0, 0}, "\u250C"},
          {{79, 0}, "\u2510"},
          {{0, 24}, "\u2514"},
          {{79, 24}, "\u2518"},
          {{0, 12}, "\u2502"},
          {{40, 24}, "\u2500"},
          {{2, 6}, "\u250C"},
          {{77, 12}, "\u2518"}}},
        {"HowToPlay",
         [](PtySession& s) {
             click(s, kHowToPlayButton);
             return waitForText(s, kHowToPlayText);
         },
         // The arrows of the help text in ASCII.
         {{{1, 2}, "^"}, {{68, 2}, "^"}, {{40, 3}, ">"}, {{47, 3}, "v"}, {{64, 5}, "v"}}},
        {"ExitQuestion",
         [](PtySession& s) {
             click(s, kExitButton);
             return waitForText(s, kExitQuestionTitle);
         },
         {{{13, 3}, "\u250C"}, {{65, 20}, "\u2518"}, {{13, 10}, "\u2502"}}},
        {"DropDown",
         [](PtySession& s) {
             click(s, kWifeMenuTitle);
             return waitForText(s, kFirstWifeItem);
         },
         {{{21, 2}, "\u250C"}, {{50, 6}, "\u2518"}}},
        {"ControlMenu",
         [](PtySession& s) {
             s.sendCharacter(U' ', VTERM_MOD_ALT);
             return waitForText(s, kControlMenuCloseItem);
         },
         {{{1, 7}, "\u251C"}, {{23, 7}, "\u2524"}}},
        {"About",
         [](PtySession& s) {
             startAboutByKeys(s);
             return waitForText(s, kMonologue[0]);
         },
         {{{28, 4}, "W"}}},
    };
}

struct PlainTerminal {
    const char* name;
    const char* term;
    // When not null, tic compiles this entry and TERMINFO points the program at it.
    const char* ownEntry;  // or nullptr
};

// Two terminals crossed with six screens give twelve tests.
class RobustPlainLocale : public ::testing::TestWithParam<std::tuple<PlainTerminal, PlainScreen>> {
};

TEST_P(RobustPlainLocale, FramesInLineDrawingAndNoByteAbove127) {
    const auto& [terminal, screen] = GetParam();
    SessionOptions options = quipolaSession(terminal.term, "C");
    // Declared before the session, so the compiled entry stays in scope for the session's whole
    // life.
    std::optional<OwnTerminfo> terminfo;
    if (terminal.ownEntry != nullptr) {
        terminfo.emplace(terminal.ownEntry);
        ASSERT_FALSE(terminfo->directory().empty()) << "tic could not compile the entry";
        options.set("TERMINFO", terminfo->directory());
    }
    PtySession session(options);
    ASSERT_TRUE(waitForForm(session));
    ASSERT_TRUE(screen.show(session));
    // waitUntilRight takes a checker that returns an empty string when all is right and otherwise
    // a description of the first mismatch.
    EXPECT_TRUE(waitUntilRight(session, [&](const PtySession& s) -> std::string {
        for (const auto& [place, text] : screen.cells) {
            const std::string shown = toUtf8(s.cellAt(place.column, place.row).chars);
            if (shown != text) {
                return "\"" + shown + "\" instead of \"" + std::string(text) + "\" at " +
                       std::to_string(place.column) + ", " + std::to_string(place.row);
            }
        }
        return {};
    }));
    EXPECT_TRUE(onlyPlainCharacters(session));
    session.sendCharacter(U'c', VTERM_MOD_CTRL);
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    // Checked after exit, so every byte the program wrote is covered, including the sequence that
    // gives the terminal back.
    EXPECT_TRUE(noByteAbove127(session.output()));
    expectTerminalGivenBack(session);
}

// An xterm, and screen, as many a C-locale login on a server meets it.
INSTANTIATE_TEST_SUITE_P(
    Robust, RobustPlainLocale,
    ::testing::Combine(::testing::Values(PlainTerminal{"Xterm", "xterm-256color-norep",
                                                       kWithoutRepeatEntry},
                                         PlainTerminal{"Screen", "screen-256color", nullptr}),
                       ::testing::ValuesIn(plainScreens())),
    [](const auto& info) {
        // Names read like "FormInXterm".
        return std::string(std::get<1>(info.param).name) + "In" + std::get<0>(info.param).name;
    });

// --- colours -----------------------------------------------------------------------------------

// The PC colours as a 256-colour terminal gets them, and in ANSI order for 16 colours.
constexpr std::array<int, 16> k256 = {16,  19, 34, 37, 124, 127, 130, 248,
                                      240, 63, 83, 87, 203, 207, 227, 231};
// PC colour index to ANSI number, e.g. PC 1 (blue) is ANSI 4 and PC 9 (light blue) is ANSI 12.
constexpr std::array<int, 16> kAnsi = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// text and back map a PC colour index to the number the screen should report; bold says whether
// that text colour must also be drawn bold.
struct ColourDepth {
    const char* name;
    const char* term;
    bool ownTerminfo;
    int (*text)(int pc);
    int (*back)(int pc);
    bool (*bold)(int pc);
};

void PrintTo(const ColourDepth& c, std::ostream* out) {
    *out << c.name;
}

int at256(int pc) {
    return k256[static_cast<std::size_t>(pc)];
}
int atAnsi(int pc) {
    return kAnsi[static_cast<std::size_t>(pc)];
}
// Drops the bright bit for eight-colour terminals: PC 9 gives ANSI 12, then 12 & 7 = 4.
int atAnsiDark(int pc) {
    return kAnsi[static_cast<std::size_t>(pc)] & 7;
}
bool never(int) {
    return false;
}
// PC indexes 8 to 15 are the bright colours.
bool whenBright(int pc) {
    return pc >= 8;
}

// Cells of the form and of the help screen, with the PC colours they are drawn in. A blank
// shows no text colour, so only its background is looked at.
constexpr int kBlank = -1;

// place is passed directly to cellAt; text and back are PC indexes, text being kBlank where no
// text colour is checked.
struct ColouredCell {
    Place place;
    int text;
    int back;
};

// Under "Eight", the caption (15 on 1) must read as colour 7, bold, on colour 4.
constexpr std::array<ColouredCell, 10> kFormColours = {{
    {{10, 0}, 7, 1},        // the caption bar's line
    {{36, 0}, 15, 1},       // the caption
    {{5, 1}, 0, 7},         // the menu bar
    {{5, 3}, kBlank, 8},    // the form
    {{5, 8}, kBlank, 7},    // the upper box
    {{35, 18}, 0, 2},       // PUNCH LINE
    {{6, 22}, 0, 9},        // How to play
    {{40, 22}, 0, 6},       // About
    {{75, 22}, 0, 13},      // Exit
    {{76, 23}, kBlank, 13}  // Exit's lower half
}};

constexpr std::array<ColouredCell, 3> kHelpColours = {{
    {{3, 2}, 0, 9},        // the help text, black on light blue
    {{30, 4}, kBlank, 9},  // the form's new background
    {{3, 11}, 0, 7},       // the upper box's last line
}};

class RobustColour : public ::testing::TestWithParam<ColourDepth> {};

TEST_P(RobustColour, TheFormsCellsReadBackAsThePaletteSays) {
    const ColourDepth& depth = GetParam();
    SessionOptions options = quipolaSession(depth.term);
    // Only the sixteen-colour case compiles its own entry; the other two use the installed one.
    std::optional<OwnTerminfo> terminfo;
    if (depth.ownTerminfo) {
        terminfo.emplace(kSixteenColourEntry);
        ASSERT_FALSE(terminfo->directory().empty()) << "tic could not compile the entry";
        options.set("TERMINFO", terminfo->directory());
    }
    PtySession session(options);
    ASSERT_TRUE(waitForForm(session));

    // Builds a checker for a table of cells; depth decides which numbers and bold state each PC
    // colour must read as.
    const auto mismatchIn = [&](const auto& cells) {
        return [&](const PtySession& s) -> std::string {
            for (const ColouredCell& c : cells) {
                const ScreenCell cell = s.cellAt(c.place.column, c.place.row);
                // A cell is right when its background matches, it is not reversed and, unless
                // blank, its text colour and bold match too.
                const bool right = cell.bg == depth.back(c.back) && !cell.reverse &&
                                   (c.text == kBlank || (cell.fg == depth.text(c.text) &&
                                                         cell.bold == depth.bold(c.text)));
                if (!right) {
                    return "at " + std::to_string(c.place.column) + ", " +
                           std::to_string(c.place.row) + " colours " + std::to_string(cell.fg) +
                           (cell.bold ? " bold" : "") + " on " + std::to_string(cell.bg);
                }
            }
            return {};
        };
    };
    // Retries until every cell of the form is right or the wait ends.
    EXPECT_TRUE(waitUntilRight(session, mismatchIn(kFormColours)));

    // Keys only, so that no pointer is drawn over the cells looked at.
    for (int stop = 0; stop < 3; ++stop) session.sendKey(VTERM_KEY_TAB);
    session.sendKey(VTERM_KEY_ENTER);  // How to play is the third stop after the upper box
    ASSERT_TRUE(waitForText(session, kHowToPlayText));
    // The help screen changes the form's background to light blue (PC 9), which these cells check.
    EXPECT_TRUE(waitUntilRight(session, mismatchIn(kHelpColours)));

    // Alt+F4 must close with status 0 and give the terminal back.
    session.sendFunctionKey(4, VTERM_MOD_ALT);
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
}

// Three depths: 256 colours by cube index, sixteen by ANSI index with no bold, and eight, where
// bright colours are folded into dark ones.
INSTANTIATE_TEST_SUITE_P(
    Robust, RobustColour,
    ::testing::Values(ColourDepth{"TwoHundredFiftySix", "xterm-256color", false, at256, at256,
                                  never},
                      ColourDepth{"Sixteen", "xterm-16color", true, atAnsi, atAnsi, never},
                      // A bright text colour adds bold; a bright background its dark twin.
                      ColourDepth{"Eight", "xterm", false, atAnsiDark, atAnsiDark, whenBright}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quipola::e2e::robust
