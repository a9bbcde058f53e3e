// The real terminal backend, seen from a real terminal emulator: grid_demo shows a fixed grid
// through CursesTerminal in a pseudo-terminal, and libvterm reads it back.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "grid_demo_layout.h"
#include "pty_session.h"
#include "terminal_given_back.h"

namespace quipola::e2e {
namespace {

namespace demo = quipola::e2e::demo;

// The PC colours as a 256-colour terminal gets them, and in ANSI order for 16 colours.
constexpr std::array<int, 16> k256 = {16,  19, 34, 37, 124, 127, 130, 248,
                                      240, 63, 83, 87, 203, 207, 227, 231};
constexpr std::array<int, 16> kAnsi = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// A terminal larger than the 80x25 grid, so the grid is drawn away from the top-left corner:
// centredIn(100, 30) gives the origin (10, 2), and every position the echo tests read must be
// offset by it.
constexpr int kCentredColumns = 100;
constexpr int kCentredRows = 30;

// Debian keeps xterm-16color in ncurses-term, which a minimal system lacks: compile the entry
// into a directory of our own, for this test process, and point TERMINFO at it.
class SixteenColourTerminfo {
  public:
    // The directory name carries the process id, so test processes running side by side under one
    // TempDir each compile into and later remove a directory of their own.
    SixteenColourTerminfo()
        : root_(std::filesystem::path(testing::TempDir()) /
                ("quipola-terminfo-" + std::to_string(getpid()))) {
        // The directory must exist before the source is written, since the ofstream cannot create
        // it and would silently fail.
        std::filesystem::create_directories(root_);
        const std::filesystem::path source = root_ / "xterm-16color.src";
        // The ofstream is a temporary, so it is flushed and closed at the end of this statement,
        // before tic reads the file. use=xterm takes every other capability from the xterm entry,
        // so only the colour count and the two colour-setting strings differ from it.
        std::ofstream(source) << "xterm-16color|xterm with 16 colours,\n"
                                 "\tcolors#16, pairs#256,\n"
                                 "\tsetab=\\E[%?%p1%{8}%<%t%p1%{40}%+%e%p1%{92}%+%;%dm,\n"
                                 "\tsetaf=\\E[%?%p1%{8}%<%t%p1%{30}%+%e%p1%{82}%+%;%dm,\n"
                                 "\tuse=xterm,\n";
        // Both paths are single-quoted for the shell that std::system runs, and tic's diagnostics
        // are thrown away; a failure shows only as a non-zero status.
        const std::string command =
            "tic -x -o '" + root_.string() + "' '" + source.string() + "' 2>/dev/null";
        // Only an exit status of 0 counts, and anything else leaves directory() empty, which the
        // colour test asserts on before it sets TERMINFO.
        compiled_ = std::system(command.c_str()) == 0;
    }
    // The error_code overload of remove_all keeps a failed removal from throwing out of the
    // destructor.
    ~SixteenColourTerminfo() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // Two copies would both remove the same directory, the first removal pulling it from under the
    // other.
    SixteenColourTerminfo(const SixteenColourTerminfo&) = delete;
    SixteenColourTerminfo& operator=(const SixteenColourTerminfo&) = delete;

    // Empty if tic failed.
    std::string directory() const { return compiled_ ? root_.string() : std::string(); }

  private:
    // Built in the member initializer, so it is set before the constructor body creates and fills
    // it.
    std::filesystem::path root_;
    // Stays false unless tic exits with status 0.
    bool compiled_ = false;
};

// Every session starts grid_demo with a 256-colour xterm entry and a UTF-8 locale unless a case
// asks otherwise; set returns the options, so the two calls chain.
SessionOptions demoSession(const std::string& term = "xterm-256color",
                           const std::string& lang = "C.UTF-8") {
    SessionOptions options;
    options.program = GRID_DEMO_PATH;
    options.set("TERM", term).set("LANG", lang);
    return options;
}

// The echo mode reports each input event on the status row, and the larger terminal size places
// the grid off the corner, so these tests also check that positions are taken relative to the
// grid's origin.
SessionOptions echoSession(const std::string& term = "xterm-256color") {
    SessionOptions options = demoSession(term);
    options.arguments = {"--echo"};
    options.columns = kCentredColumns;
    options.rows = kCentredRows;
    return options;
}

// The terminal cell where the grid's top-left cell is drawn.
struct Origin {
    int column = 0;
    int row = 0;
};

// Integer division rounds down, so odd leftovers put the extra column or row after the grid:
// 121x41 gives (20, 8), 80x25 gives (0, 0). Terminals smaller than 80x25 would give a negative
// origin and are not passed here.
Origin centredIn(int columns, int rows) {
    return {(columns - 80) / 2, (rows - 25) / 2};
}

// The demo grid is fully drawn once its title, its text and its last cell are there, in place.
bool gridShownAt(const PtySession& session, Origin origin) {
    // The bottom-right cell keeps the terminal's default background until the grid has been drawn
    // there, so this rejects a half-drawn screen before any text is compared.
    if (session.cellAt(origin.column + 79, origin.row + 24).bg == kDefaultColour) return false;
    const std::string ascii = demo::kAscii;
    const std::string row = session.rowText(origin.row + demo::kAsciiRow);
    // The size check comes first, since compare would throw if the origin column lay past the
    // row's end, and a shorter row cannot hold the whole text anyway.
    return row.size() >= static_cast<std::size_t>(origin.column) + ascii.size() &&
           row.compare(static_cast<std::size_t>(origin.column), ascii.size(), ascii) == 0 &&
           session.rowText(origin.row + demo::kTitleRow).find(demo::kTitle) ==
               static_cast<std::size_t>(origin.column);
}

::testing::AssertionResult waitForGrid(PtySession& session, Origin origin = {}) {
    // The predicate is checked against the live screen as output arrives; on a timeout the failure
    // carries the whole screen so the report shows what was drawn instead.
    if (session.waitFor([&](const PtySession& s) { return gridShownAt(s, origin); })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the grid never appeared at column " << origin.column
                                         << ", row " << origin.row << "; the screen:\n"
                                         << session.screenDump();
}

// grid_demo --echo numbers its events: waiting for the number tells this event from the last.
::testing::AssertionResult waitForStatus(PtySession& session, int number, const std::string& event,
                                         Origin origin) {
    // For number 3 and "Down" this looks for "#3 Down" anywhere on the status row.
    const std::string expected = "#" + std::to_string(number) + " " + event;
    const int row = origin.row + demo::kStatusRow;
    if (session.waitFor([&](const PtySession& s) {
            return s.rowText(row).find(expected) != std::string::npos;
        })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "expected \"" << expected << "\", the status row says \"" << session.rowText(row)
           << "\"";
}

// --- colours -----------------------------------------------------------------------------------

struct ColourCase {
    const char* name;
    const char* term;
    bool ownTerminfo;
    // Takes a PC colour number, 0 to 15, to the palette index libvterm reports for the foreground.
    std::function<int(int)> fg;  // PC colour to the palette index read back
    std::function<int(int)> bg;
    // True where the terminal has to show the colour as bold; only the eight-colour case returns
    // true, for the colours 8 to 15.
    std::function<bool(int)> bold;  // for a text colour
    // (text, back) to the ink drawn instead, where the text's own would be lost in the background
    std::map<std::pair<int, int>, int> inkInstead;
};

// Test names and failure messages show a case by its name.
void PrintTo(const ColourCase& c, std::ostream* out) {
    *out << c.name;
}

// Runs once for each ColourCase listed in INSTANTIATE_TEST_SUITE_P below.
class ColourDepth : public ::testing::TestWithParam<ColourCase> {};

// Each row of the colour block is one background from kBackgrounds and each column one text colour
// from 0 to 15, drawn as the letter 'A' plus the colour number.
TEST_P(ColourDepth, EveryTextColourOnEveryBackgroundReadsBackAsThePaletteSays) {
    const ColourCase& depth = GetParam();
    SessionOptions options = demoSession(depth.term);
    // Declared before the session so that it is destroyed after it, and the compiled entry stays
    // in place for the whole run.
    std::optional<SixteenColourTerminfo> terminfo;
    if (depth.ownTerminfo) {
        terminfo.emplace();
        // An assert, not an expect, so the test stops here instead of running with TERMINFO
        // pointing at nothing.
        ASSERT_FALSE(terminfo->directory().empty()) << "tic could not compile the 16-colour entry";
        options.set("TERMINFO", terminfo->directory());
    }
    PtySession session(options);
    ASSERT_TRUE(waitForGrid(session));

    for (std::size_t b = 0; b < demo::kBackgrounds.size(); ++b) {
        const int back = demo::kBackgrounds[b];
        for (int text = 0; text < 16; ++text) {
            SCOPED_TRACE("text " + std::to_string(text) + " on " + std::to_string(back));
            const ScreenCell cell = session.cellAt(demo::kColourFirstColumn + text,
                                                   demo::kColourFirstRow + static_cast<int>(b));
            // In the eight-colour case, text 8 on background 0 finds 7, so the cell must read back
            // with ink kAnsi[7] & 7 = 7 and no bold; pairs that are not listed keep their own text
            // colour.
            const auto instead = depth.inkInstead.find({text, back});
            const int ink = instead == depth.inkInstead.end() ? text : instead->second;
            EXPECT_EQ(cell.chars, std::u32string(1, static_cast<char32_t>(U'A' + text)));
            EXPECT_EQ(cell.fg, depth.fg(ink));
            EXPECT_EQ(cell.bg, depth.bg(back));
            EXPECT_EQ(cell.bold, depth.bold(ink));
            EXPECT_FALSE(cell.reverse);
        }
    }
    // The title's first cell checks the same mappings outside the block: PC 15 ink on a PC 1
    // background.
    const ScreenCell title = session.cellAt(0, demo::kTitleRow);
    EXPECT_EQ(title.fg, depth.fg(15));
    EXPECT_EQ(title.bg, depth.bg(1));
}

// With eight colours kAnsi[9] & 7 = 12 & 7 = 4, the same as kAnsi[1] & 7 = 4, so text 9 on
// background 1 would vanish; the entry {9, 1} maps it to 5 instead, and kAnsi[8] & 7 = 0 equals
// background 0 in the same way.
const std::map<std::pair<int, int>, int> kNoInkInstead;
// The demo's pairs that an eight-colour terminal would draw with the ink on its own colour
// number, and the ink drawn instead: the nearest in look of those it can tell apart from it.
const std::map<std::pair<int, int>, int> kEightColourInks = {
    {{8, 0}, 7}, {{9, 1}, 5}, {{12, 4}, 6}, {{15, 7}, 11}, {{0, 8}, 7}, {{7, 15}, 8},
};

// In the eight-colour case text 12 reads back as kAnsi[12] & 7 = 9 & 7 = 1 with bold set, since 12
// is at least 8. The last lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Terminals, ColourDepth,
    ::testing::Values(ColourCase{"TwoHundredFiftySix", "xterm-256color", false,
                                 [](int c) { return k256[static_cast<std::size_t>(c)]; },
                                 [](int c) { return k256[static_cast<std::size_t>(c)]; },
                                 [](int) { return false; }, kNoInkInstead},
                      ColourCase{"Sixteen", "xterm-16color", true,
                                 [](int c) { return kAnsi[static_cast<std::size_t>(c)]; },
                                 [](int c) { return kAnsi[static_cast<std::size_t>(c)]; },
                                 [](int) { return false; }, kNoInkInstead},
                      ColourCase{"Eight", "xterm", false,
                                 [](int c) { return kAnsi[static_cast<std::size_t>(c)] & 7; },
                                 [](int c) { return kAnsi[static_cast<std::size_t>(c)] & 7; },
                                 [](int c) { return c >= 8; }, kEightColourInks}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return info.param.name; });

// --- glyphs ------------------------------------------------------------------------------------

struct GlyphCase {
    int column;
    int row;
    // What the cell must hold when LANG names a UTF-8 locale.
    std::u32string utf8Locale;  // read back in a UTF-8 locale
    // What the cell must hold in the C locale; the double-box characters fall back to their
    // single-line forms there.
    std::u32string cLocale;     // read back in the C locale, through line drawing or ASCII
};

// Glyphs sit two columns apart, so glyph(3) is kGlyphFirstColumn + 6. The box cases check each
// corner and edge, and the 'B' inside the single box checks that text within a box is left alone.
std::vector<GlyphCase> glyphCases() {
    using namespace demo;
    auto glyph = [](int index) { return kGlyphFirstColumn + 2 * index; };
    return {
        {glyph(0), kGlyphRow, U"☺", U"@"},         {glyph(1), kGlyphRow, U"☻", U"@"},
        {glyph(2), kGlyphRow, U"☼", U"*"},         {glyph(3), kGlyphRow, U"↑", U"^"},
        {glyph(4), kGlyphRow, U"↓", U"v"},         {glyph(5), kGlyphRow, U"→", U">"},
        {glyph(6), kGlyphRow, U"←", U"<"},         {glyph(7), kGlyphRow, U"⌂", U"^"},
        {glyph(8), kGlyphRow, U"█", U"#"},         {glyph(9), kGlyphRow, U"░", U"▒"},
        {glyph(10), kGlyphRow, U"♥", U"v"},        {kSingleBoxLeft, kBoxTop, U"┌", U"┌"},
        {kSingleBoxLeft + 1, kBoxTop, U"─", U"─"}, {kSingleBoxRight, kBoxTop, U"┐", U"┐"},
        {kSingleBoxLeft, kBoxTop + 1, U"│", U"│"}, {kSingleBoxLeft, kBoxBottom, U"└", U"└"},
        {kSingleBoxRight, kBoxBottom, U"┘", U"┘"}, {kDoubleBoxLeft, kBoxTop, U"╔", U"┌"},
        {kDoubleBoxLeft + 1, kBoxTop, U"═", U"─"}, {kDoubleBoxRight, kBoxTop, U"╗", U"┐"},
        {kDoubleBoxLeft, kBoxTop + 1, U"║", U"│"}, {kDoubleBoxLeft, kBoxBottom, U"╚", U"└"},
        {kDoubleBoxRight, kBoxBottom, U"╝", U"┘"}, {kSingleBoxLeft + 2, kBoxTop + 1, U"B", U"B"},
    };
}

struct LocaleCase {
    const char* name;
    const char* term;
    const char* lang;
    // Picks which of the two expected strings in GlyphCase each cell is compared with.
    bool utf8;
};

void PrintTo(const LocaleCase& c, std::ostream* out) {
    *out << c.name;
}

class Glyphs : public ::testing::TestWithParam<LocaleCase> {};

// The grid is at the origin (0, 0) here, so the layout's positions are used unchanged.
TEST_P(Glyphs, ReadBackAsTheirCharacters) {
    const LocaleCase& locale = GetParam();
    PtySession session(demoSession(locale.term, locale.lang));
    ASSERT_TRUE(waitForGrid(session));
    for (const GlyphCase& glyph : glyphCases()) {
        SCOPED_TRACE("column " + std::to_string(glyph.column) + ", row " +
                     std::to_string(glyph.row));
        const ScreenCell cell = session.cellAt(glyph.column, glyph.row);
        // Both sides go through toUtf8, so a mismatch prints as readable text.
        EXPECT_EQ(toUtf8(cell.chars), toUtf8(locale.utf8 ? glyph.utf8Locale : glyph.cLocale));
        // Black background read back: k256[0] is 16 on the 256-colour entry, and kAnsi[0] & 7 is 0
        // on plain xterm.
        EXPECT_EQ(cell.bg, locale.utf8 ? 16 : 0) << "light grey on black, as drawn";
    }
    EXPECT_EQ(session.rowText(demo::kAsciiRow), demo::kAscii);
}

// PlainC pairs the C locale with the eight-colour xterm entry, the plainest terminal this test
// covers.
INSTANTIATE_TEST_SUITE_P(Locales, Glyphs,
                         ::testing::Values(LocaleCase{"Utf8", "xterm-256color", "C.UTF-8", true},
                                           LocaleCase{"PlainC", "xterm", "C", false}),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) {
                             return info.param.name;
                         });

// --- placement ---------------------------------------------------------------------------------

struct SizeCase {
    int columns;
    int rows;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.columns << "x" << c.rows;
}

class Placement : public ::testing::TestWithParam<SizeCase> {};

// The grid covers 80x25 cells from the origin; everything else on the terminal must keep its
// default background and stay blank.
TEST_P(Placement, TheScreenIsCentredAndTheRestKeepsTheTerminalsColours) {
    const SizeCase size = GetParam();
    SessionOptions options = demoSession();
    options.columns = size.columns;
    options.rows = size.rows;
    PtySession session(options);
    const Origin origin = centredIn(size.columns, size.rows);
    ASSERT_TRUE(waitForGrid(session, origin));

    const ScreenCell corner = session.cellAt(origin.column, origin.row);
    EXPECT_EQ(corner.bg, k256[1]) << "the title row's blue";
    const ScreenCell last = session.cellAt(origin.column + 79, origin.row + 24);
    EXPECT_EQ(last.bg, k256[0]);
    // Cells just outside each edge of the grid, plus the terminal's two far corners. At 80x25 the
    // origin is (0, 0), so every point is either on the grid or off the terminal and is skipped,
    // and only the corner and last cells are checked there.
    const std::vector<std::pair<int, int>> outside = {
        {0, 0},
        {size.columns - 1, size.rows - 1},
        {origin.column - 1, origin.row},
        {origin.column + 80, origin.row + 24},
        {origin.column, origin.row + 25},
    };
    for (const auto& [column, row] : outside) {
        const bool onTerminal = column >= 0 && row >= 0 && column < size.columns && row < size.rows;
        const bool onScreen = column >= origin.column && column < origin.column + 80 &&
                              row >= origin.row && row < origin.row + 25;
        // Skips points that fall off the terminal or onto the grid; at 121x41 the origin is (20,
        // 8), and (19, 8), (100, 32), (20, 33) and (120, 40) are all checked.
        if (!onTerminal || onScreen) continue;
        SCOPED_TRACE("outside at " + std::to_string(column) + ", " + std::to_string(row));
        const ScreenCell cell = session.cellAt(column, row);
        EXPECT_EQ(cell.bg, kDefaultColour);
        EXPECT_EQ(cell.chars, U" ");
    }
}

// 121x41 covers the odd leftovers that centredIn rounds down, and 200x60 a grid far from the
// corner.
INSTANTIATE_TEST_SUITE_P(Sizes, Placement,
                         ::testing::Values(SizeCase{80, 25}, SizeCase{120, 40}, SizeCase{121, 41},
                                           SizeCase{200, 60}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                             return std::to_string(info.param.columns) + "x" +
                                    std::to_string(info.param.rows);
                         });

// A 70x20 terminal is too small for the grid: the program shows "80 x 24" and the terminal's own
// size instead, and the tests below check both.
TEST(Resize, ATooSmallTerminalShowsTheSizesAndTheScreenComesBackWhole) {
    SessionOptions options = demoSession();
    options.columns = 70;
    options.rows = 20;
    PtySession session(options);
    ASSERT_TRUE(session.waitForText("80 x 24")) << session.screenDump();
    ASSERT_TRUE(session.waitForText("70 x 20")) << session.screenDump();

    // Growing to exactly 80x25 must bring back the whole grid and clear the size message; the cell
    // checked is text colour 12 in the block's second row.
    session.resize(80, 25);
    ASSERT_TRUE(waitForGrid(session));
    EXPECT_FALSE(session.screenContains("70 x 20"));
    EXPECT_EQ(session.cellAt(demo::kColourFirstColumn + 12, demo::kColourFirstRow + 1).fg,
              k256[12]);

    // Shrinking again must swap the grid back out for the size message.
    session.resize(60, 10);
    ASSERT_TRUE(session.waitForText("60 x 10")) << session.screenDump();
    EXPECT_FALSE(session.screenContains(demo::kTitle));

    // Growing past 80x25 must centre the grid, not redraw it at the corner.
    session.resize(kCentredColumns, kCentredRows);
    ASSERT_TRUE(waitForGrid(session, centredIn(kCentredColumns, kCentredRows)));
    EXPECT_FALSE(session.screenContains("60 x 10"));

    // 'x' ends the demo when it runs without --echo, with exit status 0.
    session.sendCharacter(U'x');
    const std::optional<ExitStatus> status = session.waitExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
}

// --- input -------------------------------------------------------------------------------------

struct KeyCase {
    const char* name;
    std::function<void(PtySession&)> press;
    std::string reported;
};

// Each helper returns a closure that captures its key, modifier or bytes by value, so the case
// still holds them after the helper has returned.
std::vector<KeyCase> keyCases() {
    auto key = [](VTermKey k, VTermModifier m = VTERM_MOD_NONE) {
        return [k, m](PtySession& s) { s.sendKey(k, m); };
    };
    auto function = [](int number, VTermModifier m = VTERM_MOD_NONE) {
        return [number, m](PtySession& s) { s.sendFunctionKey(number, m); };
    };
    auto character = [](char32_t c, VTermModifier m = VTERM_MOD_NONE) {
        return [c, m](PtySession& s) { s.sendCharacter(c, m); };
    };
    // Raw bytes reach the program exactly as written, which the libvterm key calls cannot always
    // produce; the Alt+F4 case sends Esc ahead of F4's own sequence.
    auto bytes = [](std::string b) { return [b](PtySession& s) { s.sendBytes(b); }; };
    return {
        {"Tab", key(VTERM_KEY_TAB), "Tab"},
        {"Shift+Tab", key(VTERM_KEY_TAB, VTERM_MOD_SHIFT), "BackTab"},
        {"Enter", key(VTERM_KEY_ENTER), "Enter"},
        {"line feed", bytes("\n"), "Enter"},
        {"keypad Enter", key(VTERM_KEY_KP_ENTER), "Enter"},
        {"Esc alone", key(VTERM_KEY_ESCAPE), "Escape"},
        {"Up", key(VTERM_KEY_UP), "Up"},
        {"Down", key(VTERM_KEY_DOWN), "Down"},
        {"Left", key(VTERM_KEY_LEFT), "Left"},
        {"Right", key(VTERM_KEY_RIGHT), "Right"},
        {"F10", function(10), "F10"},
        {"Alt+F4, modifier form", function(4, VTERM_MOD_ALT), "AltF4"},
        {"Alt+F4, Esc before F4", bytes("\033\033OS"), "AltF4"},
        {"Alt+Space", character(U' ', VTERM_MOD_ALT), "AltSpace"},
        {"Alt+Y", character(U'y', VTERM_MOD_ALT), "AltCharacter y"},
        {"a letter", character(U'n'), "Character n"},
        {"an accented letter", character(U'é'), "Character é"},
        {"Ctrl+C", character(U'c', VTERM_MOD_CTRL), "Break"},
    };
}

// The counter grows in step with the program's event numbers, and an assert stops the loop at the
// first missed key so later cases cannot match a stale number.
TEST(Keys, EachKeyArrivesAsTheProgramsKey) {
    PtySession session(echoSession());
    const Origin origin = centredIn(kCentredColumns, kCentredRows);
    ASSERT_TRUE(waitForGrid(session, origin));
    int number = 0;
    for (const KeyCase& key : keyCases()) {
        SCOPED_TRACE(key.name);
        key.press(session);
        ASSERT_TRUE(waitForStatus(session, ++number, key.reported, origin));
    }
    // 'q' ends the run in echo mode, where other letters are only reported.
    session.sendCharacter(U'q');
    const std::optional<ExitStatus> status = session.waitExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
}

// The 'n' must arrive as event #1, so the Ctrl+Z itself is not reported as an event; afterwards
// the grid, the alternate screen, the hidden cursor and any-motion mouse tracking must all be
// back.
TEST(Keys, CtrlZWithNoShellToStopForKeepsTheRunGoingRedrawn) {
    // The session is a process group of its own with no job control: the stop is ignored, and
    // the program must take its terminal back and go on.
    PtySession session(echoSession());
    const Origin origin = centredIn(kCentredColumns, kCentredRows);
    ASSERT_TRUE(waitForGrid(session, origin));
    session.sendCharacter(U'z', VTERM_MOD_CTRL);
    session.sendCharacter(U'n');
    ASSERT_TRUE(waitForStatus(session, 1, "Character n", origin));
    ASSERT_TRUE(waitForGrid(session, origin));
    EXPECT_TRUE(session.alternateScreen());
    EXPECT_FALSE(session.cursorVisible());
    EXPECT_EQ(session.mouseMode(), VTERM_PROP_MOUSE_MOVE);
}

// The output size is taken only once the grid is whole, so the difference counts only what the one
// key press caused.
TEST(Output, AChangeSendsOnlyWhatChanged) {
    PtySession session(echoSession());
    const Origin origin = centredIn(kCentredColumns, kCentredRows);
    ASSERT_TRUE(waitForGrid(session, origin));
    const std::size_t before = session.output().size();
    session.sendCharacter(U'n');
    ASSERT_TRUE(waitForStatus(session, 1, "Character n", origin));
    // The whole grid takes several kilobytes; one status row, some tens of bytes.
    EXPECT_LT(session.output().size() - before, 200u);
}

// In echo mode 'b' rings the bell once; exactly one bell is expected, not at least one.
TEST(Output, TheBellRings) {
    PtySession session(echoSession());
    const Origin origin = centredIn(kCentredColumns, kCentredRows);
    ASSERT_TRUE(waitForGrid(session, origin));
    session.sendCharacter(U'b');
    ASSERT_TRUE(waitForStatus(session, 1, "Character b", origin));
    EXPECT_EQ(session.bells(), 1);
}

// --ticks has the program wait with a timeout and count each timeout on screen; "ticks 3" shows
// that timed-out waits return, and the key that follows still arrives as event #1, so ticks are
// not counted as events.
TEST(Waiting, AWaitWithATimeoutEndsEmptyAndKeysStillCome) {
    SessionOptions options = echoSession();
    options.arguments = {"--ticks"};
    PtySession session(options);
    const Origin origin = centredIn(kCentredColumns, kCentredRows);
    ASSERT_TRUE(session.waitForText("ticks 3")) << session.screenDump();
    session.sendCharacter(U'n');
    ASSERT_TRUE(waitForStatus(session, 1, "Character n", origin));
}

class Mouse : public ::testing::TestWithParam<const char*> {};

// Each terminal entry reports the mouse in its own form, and every report must reach the program
// as a cell of the 80x25 grid, not of the terminal.
TEST_P(Mouse, ReportsArriveInScreenCellsAndOutsideOnesAreDropped) {
    PtySession session(echoSession(GetParam()));
    const Origin origin = centredIn(kCentredColumns, kCentredRows);
    ASSERT_TRUE(waitForGrid(session, origin));
    // Moves sent before the program turns tracking on would never be reported, so the test waits
    // for the mode first.
    ASSERT_TRUE(session.waitFor([](const PtySession& s) {
        return s.mouseMode() == VTERM_PROP_MOUSE_MOVE;
    })) << "any-motion tracking was never turned on";

    // Turns a grid cell into the terminal cell where it is drawn.
    auto at = [&](int column, int row) {
        return std::pair{origin.column + column, origin.row + row};
    };
    auto move = [&](int column, int row) {
        const auto [x, y] = at(column, row);
        session.mouseMove(x, y);
    };
    move(7, 5);
    ASSERT_TRUE(waitForStatus(session, 1, "Move 7 5", origin));
    session.mouseButton(1, true);
    ASSERT_TRUE(waitForStatus(session, 2, "Press 7 5", origin));
    session.mouseButton(1, false);
    ASSERT_TRUE(waitForStatus(session, 3, "Release 7 5", origin));

    // If either of these two reports got through it would take number 4, so reading "Move 79 24"
    // as #4 proves both were dropped; the second point is just right of the last cell.
    session.mouseMove(origin.column - 3, origin.row);  // left of the screen
    session.mouseMove(origin.column + 80, origin.row + 24);
    move(79, 24);
    ASSERT_TRUE(waitForStatus(session, 4, "Move 79 24", origin)) << "outside reports came through";

    // A press, a move and a release make a drag, which must come through as an ordinary move
    // between the press and the release.
    move(0, 0);
    ASSERT_TRUE(waitForStatus(session, 5, "Move 0 0", origin));
    session.mouseButton(1, true);
    ASSERT_TRUE(waitForStatus(session, 6, "Press 0 0", origin));
    move(1, 0);
    ASSERT_TRUE(waitForStatus(session, 7, "Move 1 0", origin)) << "a drag is a move";
    session.mouseButton(1, false);
    ASSERT_TRUE(waitForStatus(session, 8, "Release 1 0", origin));

    session.sendCharacter(U'q');
    const std::optional<ExitStatus> status = session.waitExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
}

// xterm-256color reports in SGR form; tmux and screen in the older X10 form.
INSTANTIATE_TEST_SUITE_P(Terminals, Mouse,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen-256color"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The parameter is a TERM value, and its '-' is removed so that each
                             // instance has a name gtest accepts.
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

// --- ending ------------------------------------------------------------------------------------

class Ending : public ::testing::TestWithParam<const char*> {};

// Runs on each listed entry, since each has its own strings for taking over the terminal and for
// giving it back.
TEST_P(Ending, AKeyEndsTheDemoWithTheTerminalGivenBack) {
    PtySession session(demoSession(GetParam()));
    ASSERT_TRUE(waitForGrid(session));
    EXPECT_TRUE(session.alternateScreen());
    EXPECT_FALSE(session.cursorVisible());
    session.sendCharacter(U'x');
    const std::optional<ExitStatus> status = session.waitExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
    // The title can only be on the alternate screen, so its absence shows the primary screen is in
    // view again.
    EXPECT_FALSE(session.screenContains(demo::kTitle)) << "the primary screen is back";
}

INSTANTIATE_TEST_SUITE_P(Terminals, Ending,
                         ::testing::Values("xterm-256color", "xterm", "tmux-256color",
                                           "screen-256color"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

struct SignalCase {
    const char* name;
    int signal;
};

void PrintTo(const SignalCase& c, std::ostream* out) {
    *out << c.name;
}

class Signals : public ::testing::TestWithParam<SignalCase> {};

// Waiting for mouse tracking as well as the grid makes sure the program has set the terminal up
// before the signal arrives, so all of that setup must be undone.
TEST_P(Signals, EndTheRunWithTheTerminalGivenBack) {
    PtySession session(echoSession());
    ASSERT_TRUE(waitForGrid(session, centredIn(kCentredColumns, kCentredRows)));
    ASSERT_TRUE(session.waitFor(
        [](const PtySession& s) { return s.mouseMode() == VTERM_PROP_MOUSE_MOVE; }));
    session.sendSignal(GetParam().signal);
    const std::optional<ExitStatus> status = session.waitExit();
    ASSERT_TRUE(status);
    // The run must end by the signal that was sent, not by an exit status.
    EXPECT_EQ(status->signal, GetParam().signal) << status->describe();
    expectTerminalGivenBack(session);
}

// Termination requests and crash signals alike must leave the terminal given back.
INSTANTIATE_TEST_SUITE_P(FromOutside, Signals,
                         ::testing::Values(SignalCase{"Term", SIGTERM}, SignalCase{"Hup", SIGHUP},
                                           SignalCase{"Quit", SIGQUIT}, SignalCase{"Int", SIGINT},
                                           SignalCase{"Segv", SIGSEGV}, SignalCase{"Abrt", SIGABRT},
                                           SignalCase{"Bus", SIGBUS}, SignalCase{"Fpe", SIGFPE},
                                           SignalCase{"Ill", SIGILL}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) {
                             return info.param.name;
                         });

TEST(Signals, AStopFromOutsideGivesTheTerminalBackAndTheScreenComesBackWhole) {
    // With no job-control shell above it the stop itself is dropped by the kernel, but the
    // program cannot know that: it leaves the terminal as for a stop, then takes it again.
    PtySession session(echoSession());
    const Origin origin = centredIn(kCentredColumns, kCentredRows);
    ASSERT_TRUE(waitForGrid(session, origin));
    // Output before this offset is ignored by the predicate, so the grid's first drawing cannot
    // satisfy it.
    const std::size_t before = session.output().size();
    session.sendSignal(SIGTSTP);
    // Left, taken again, and then the whole screen sent again, title and all.
    auto redrawnAfterReentering = [&](const PtySession& s) {
        const std::string& output = s.output();
        // Each search starts where the last match was found, so the order is enforced: leaving the
        // alternate screen, entering it again, and then the title sent again.
        const std::size_t left = output.find("\033[?1049l", before);
        if (left == std::string::npos) return false;
        const std::size_t taken = output.find("\033[?1049h", left);
        return taken != std::string::npos && output.find(demo::kTitle, taken) != std::string::npos;
    };
    ASSERT_TRUE(session.waitFor(redrawnAfterReentering))
        << "the terminal was not left, taken again and redrawn";
    ASSERT_TRUE(waitForGrid(session, origin));
    EXPECT_TRUE(session.alternateScreen());
    session.sendCharacter(U'n');
    ASSERT_TRUE(waitForStatus(session, 1, "Character n", origin));
}

// SIGHUP is ignored in the program, so a hang-up does not end it; the run must end with status 2
// once reading finds the end of input.
TEST(Signals, IgnoredHangUpsLeaveItToTheEndOfInput) {
    // Under nohup the program outlives its terminal: reading then finds the end of input, which
    // must end the run rather than spin on it.
    SessionOptions options = echoSession();
    options.ignoredSignals = {SIGHUP};
    PtySession session(options);
    ASSERT_TRUE(waitForGrid(session, centredIn(kCentredColumns, kCentredRows)));
    session.hangUp();
    const std::optional<ExitStatus> status = session.waitExit();
    ASSERT_TRUE(status) << "the program did not notice that its terminal was gone";
    EXPECT_TRUE(status->exitedWith(2)) << status->describe();
}

// --- refusing to start -------------------------------------------------------------------------

struct RefusalCase {
    const char* name;
    std::function<void(SessionOptions&)> setUp;
    std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

// The whole output must be the one line: no escape codes before or after it. The line ends in
// "\r\n" as the pseudo-terminal sends a newline.
TEST_P(Refusal, OneLineOnStandardErrorAndNoEscapeCodes) {
    SessionOptions options = demoSession();
    GetParam().setUp(options);
    PtySession session(options);
    const std::optional<ExitStatus> status = session.waitExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(1)) << status->describe();
    EXPECT_EQ(session.output(), "grid_demo: " + GetParam().message + "\r\n");
}

// Each case changes one thing in the otherwise working demoSession, and the program must exit with
// status 1 and the message for that cause.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusal,
    ::testing::Values(
        RefusalCase{"StdinNotATerminal", [](SessionOptions& o) { o.stdinIsTerminal = false; },
                    "standard input is not a terminal"},
        RefusalCase{"StdoutNotATerminal", [](SessionOptions& o) { o.stdoutIsTerminal = false; },
                    "standard output is not a terminal"},
        RefusalCase{"NoTerm", [](SessionOptions& o) { o.unset("TERM"); }, "TERM is not set"},
        RefusalCase{"DumbTerm", [](SessionOptions& o) { o.set("TERM", "dumb"); },
                    "terminal type TERM=dumb cannot move its cursor"},
        RefusalCase{"UnknownTerm", [](SessionOptions& o) { o.set("TERM", "nonexistent-terminal"); },
                    "unknown terminal type TERM=nonexistent-terminal"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quipola::e2e
