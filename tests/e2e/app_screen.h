#pragma once

// What the tests of the real quipola binary share: where things stand on its 80x25 screen, how
// the first frame looks, and how to know that the input sent so far has been handled. How to start
// the program and click on it, and whether the terminal came back as it was, come from
// quipola_session.h and terminal_given_back.h.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pty_session.h"
#include "quipola_session.h"
#include "terminal_given_back.h"

namespace quipola::e2e::app {

// The PC colour n as a 256-colour terminal reads it back.
inline constexpr std::array<int, 16> kPalette256 = {16,  19, 34, 37, 124, 127, 130, 248,
                                                    240, 63, 83, 87, 203, 207, 227, 231};

inline int pc(int colour) {
    return kPalette256[static_cast<std::size_t>(colour)];
}

// A rectangle of screen cells.
struct Area {
    int column = 0;
    int row = 0;
    int columns = 0;
    int rows = 0;
};

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

// --- where things stand ------------------------------------------------------------------------

inline constexpr int kMenuRow = 1;
inline constexpr int kNumberRow = 2;  // the joke number, in the form's top-left corner
inline constexpr int kGapRow = 13;    // between the two boxes, where the prompt goes

inline constexpr Area kFormClient{1, 2, 78, 22};
inline constexpr Area kShome{2, 6, 76, 7};  // frame included
inline constexpr Area kShomeInside{3, 7, 74, 5};
inline constexpr Area kPline{2, 14, 76, 4};
inline constexpr Area kPlineInside{3, 15, 74, 2};

inline constexpr int kFormBack = 8;
inline constexpr int kFormText = 13;
inline constexpr int kBoxBack = 7;
inline constexpr int kBoxText = 0;

struct Button {
    const char* name;
    Area area;
    std::string_view caption;  // as shown, from captionColumn on the button's first row
    int captionColumn;
    int colour;
};

inline constexpr Button kPunchme{"punchme", {34, 18, 12, 1}, "<PUNCH LINE>", 34, 2};
inline constexpr Button kGogo{"gogo", {73, 22, 6, 2}, "Exit", 74, 13};
inline constexpr Button kHowto{"howto", {1, 22, 13, 2}, "How to play", 2, 9};
inline constexpr Button kMe{"ME", {28, 22, 24, 2}, "About \"ZU\" the Quipola", 29, 6};
inline constexpr std::array<const Button*, 4> kButtons = {&kPunchme, &kGogo, &kHowto, &kMe};

// Where the focus stands: on a button, or on a box, whose frame it draws in double lines. The
// focus starts on the joke box.
struct Focus {
    const char* name;
    const Button* button = nullptr;
    const Area* box = nullptr;
};
inline constexpr Focus kOnShome{"shome", nullptr, &kShome};
inline constexpr Focus kOnPline{"pline", nullptr, &kPline};
inline constexpr Focus kOnPunchme{"punchme", &kPunchme, nullptr};
inline constexpr Focus kOnGogo{"gogo", &kGogo, nullptr};
inline constexpr Focus kOnHowto{"howto", &kHowto, nullptr};
inline constexpr Focus kOnMe{"ME", &kMe, nullptr};

struct MenuTitle {
    std::string_view caption;
    int column;  // of the caption's first letter
};

inline constexpr std::array<MenuTitle, 5> kMenuTitles = {{
    {"My Mother in Law:", 2},
    {"My Wife:", 22},
    {"My Kids:", 32},
    {"My life experiences:", 43},
    {"My vacation:", 65},
}};

// The first title's drop-down: "is fat" is its first item.
inline constexpr int kFatItemRow = 3;
inline constexpr int kFatItemColumn = 3;

inline constexpr int kPromptColumn = 29;
inline constexpr std::string_view kPrompt = "Hit the punch line bar...";

// --- the first frame ---------------------------------------------------------------------------

// Every cell of the first frame, row by row.
inline constexpr std::array<std::u32string_view, kRows> kFirstFramePicture = {
    U"┌[≡]─────────────────────────────── Quipola ─────────────────────────────[▼][▲]┐",
    U"│ My Mother in Law:   My Wife:  My Kids:   My life experiences:  My vacation:  │",
    U"│                                                                              │",
    U"│                                                                              │",
    U"│                                                                              │",
    U"│                                                                              │",
    U"│ ┌──────────────────────────────────────────────────────────────────────────┐ │",
    U"│ │                                                                          │ │",
    U"│ │                                                                          │ │",
    U"│ │                                                                          │ │",
    U"│ │                                                                          │ │",
    U"│ │                                                                          │ │",
    U"│ └──────────────────────────────────────────────────────────────────────────┘ │",
    U"│                                                                              │",
    U"│ ┌──────────────────────────────────────────────────────────────────────────┐ │",
    U"│ │                                                                          │ │",
    U"│ │                                                                          │ │",
    U"│ └──────────────────────────────────────────────────────────────────────────┘ │",
    U"│                                 <PUNCH LINE>                                 │",
    U"│                                                                              │",
    U"│                                                                              │",
    U"│                                                                              │",
    U"│ How to play                About \"ZU\" the Quipola                       Exit │",
    U"│                                                                              │",
    U"└──────────────────────────────────────────────────────────────────────────────┘",
};

static_assert(std::all_of(kFirstFramePicture.begin(), kFirstFramePicture.end(),
                          [](std::u32string_view row) { return row.size() == kColumns; }));

// A cell of the first frame with the focus where it is: a focused box's frame in double lines.
inline char32_t firstFrameGlyph(int column, int row, const Focus& focus = kOnShome) {
    const char32_t glyph =
        kFirstFramePicture[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    if (focus.box == nullptr) return glyph;
    const Area& box = *focus.box;
    const bool inside = column >= box.column && column < box.column + box.columns &&
                        row >= box.row && row < box.row + box.rows;
    if (!inside) return glyph;
    constexpr std::array<std::pair<char32_t, char32_t>, 6> kDoubled = {
        {{U'┌', U'╔'}, {U'┐', U'╗'}, {U'└', U'╚'}, {U'┘', U'╝'}, {U'─', U'═'}, {U'│', U'║'}}};
    for (const auto& [single, twin] : kDoubled)
        if (glyph == single) return twin;
    return glyph;
}

// Text and background, as PC colours.
struct Colours {
    int text = 0;
    int back = 0;
};

using ColourGrid = std::array<std::array<Colours, kColumns>, kRows>;

// The first frame's colours, painted as the program paints them, later areas over earlier ones.
// A focused button turns black with its caption in its own colour.
inline ColourGrid firstFrameColours(const Focus& focus = kOnShome) {
    ColourGrid grid{};
    auto paint = [&](Area area, Colours colours) {
        for (int row = area.row; row < area.row + area.rows; ++row)
            for (int column = area.column; column < area.column + area.columns; ++column)
                grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = colours;
    };
    paint({0, 0, kColumns, kRows}, {7, 1});  // the frame: light lines on blue
    paint({35, 0, 9, 1}, {15, 1});           // " Quipola "
    paint({2, 0, 1, 1}, {15, 1});            // the control-menu mark
    paint({74, 0, 1, 1}, {15, 1});           // minimize
    paint({77, 0, 1, 1}, {15, 1});           // maximize
    paint({79, 24, 1, 1}, {1, 7});           // the sizing grip
    paint({1, kMenuRow, 78, 1}, {0, 7});
    paint(kFormClient, {kFormText, kFormBack});
    paint(kShome, {kBoxText, kBoxBack});
    paint(kPline, {kBoxText, kBoxBack});
    for (const Button* button : kButtons) {
        const bool isFocused = button == focus.button;
        paint(button->area, isFocused ? Colours{button->colour, 0} : Colours{0, button->colour});
    }
    return grid;
}

// The text of `length` cells from a cell on, as UTF-8.
inline std::string textAt(const PtySession& session, int column, int row, int length) {
    std::u32string text;
    for (int c = column; c < column + length; ++c) text += session.cellAt(c, row).chars;
    return toUtf8(text);
}

inline std::string padded(std::string_view text, std::size_t width) {
    std::string result(text);
    if (result.size() < width) result.append(width - result.size(), ' ');
    return result;
}

// Whether a cell shows these colours. A blank shows no text, so only its background counts: the
// program is free to send it in whatever text colour saves bytes.
inline bool looksLike(const ScreenCell& cell, Colours colours, bool blank) {
    return cell.bg == pc(colours.back) && (blank || cell.fg == pc(colours.text));
}

// Compares every cell, character and colours, with the first frame; cells listed in `ignored`
// (where the mouse pointer stands, say) are left out.
inline ::testing::AssertionResult showsFirstFrame(
    const PtySession& session, const Focus& focus = kOnShome,
    const std::vector<std::pair<int, int>>& ignored = {}) {
    const ColourGrid colours = firstFrameColours(focus);
    std::string differences;
    int count = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (std::find(ignored.begin(), ignored.end(), std::pair{column, row}) != ignored.end())
                continue;
            const char32_t want = firstFrameGlyph(column, row, focus);
            const Colours wantColours =
                colours[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            const ScreenCell cell = session.cellAt(column, row);
            if (cell.chars == std::u32string(1, want) && looksLike(cell, wantColours, want == U' '))
                continue;
            if (++count > 12) continue;
            differences += "  cell " + std::to_string(column) + "," + std::to_string(row) + ": \"" +
                           toUtf8(cell.chars) + "\" " + std::to_string(cell.fg) + "/" +
                           std::to_string(cell.bg) + ", expected \"" +
                           toUtf8(std::u32string(1, want)) + "\" " +
                           std::to_string(pc(wantColours.text)) + "/" +
                           std::to_string(pc(wantColours.back)) + "\n";
        }
    }
    if (count == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " cells differ from the first frame:\n"
                                         << differences << "the screen:\n"
                                         << session.screenDump();
}

// --- syncing -----------------------------------------------------------------------------------

// The first frame is up and the mouse reports motion, so that pointer and clicks work.
inline ::testing::AssertionResult waitForFirstFrame(PtySession& session) {
    const bool shown = session.waitFor([](const PtySession& s) {
        return s.mouseMode() == VTERM_PROP_MOUSE_MOVE && showsFirstFrame(s);
    });
    if (shown) return ::testing::AssertionSuccess();
    if (session.mouseMode() != VTERM_PROP_MOUSE_MOVE)
        return ::testing::AssertionFailure() << "any-motion mouse tracking was never turned on";
    return showsFirstFrame(session);
}

// The active menu bar lights its title in green; the pointer, standing on the bar, may cover a
// cell of it.
inline bool menuBarHighlighted(const PtySession& session) {
    for (int column = 1; column <= 20; ++column)
        if (session.cellAt(column, kMenuRow).bg == pc(2)) return true;
    return false;
}

inline bool menuBarPlain(const PtySession& session) {
    for (int column = 1; column < kColumns - 1; ++column)
        if (session.cellAt(column, kMenuRow).bg == pc(2)) return false;
    return true;
}

// A drop-down hangs from the menu bar with its top-left corner on the row below.
inline bool dropDownOpen(const PtySession& session) {
    return session.rowChars(kNumberRow).find(U'┌') != std::u32string::npos;
}

// Keys are handled one after another, and not while an action runs: once F10 has lit the menu
// bar and Esc has put it out again, every key and click sent before them has been handled and
// whatever it started has finished. Only for a form with its menus closed and no message box.
inline ::testing::AssertionResult inputHandled(PtySession& session) {
    session.sendFunctionKey(10);
    if (!session.waitFor(
            [](const PtySession& s) { return menuBarHighlighted(s) && !dropDownOpen(s); })) {
        return ::testing::AssertionFailure() << "F10 never lit the menu bar:\n"
                                             << session.screenDump();
    }
    session.sendKey(VTERM_KEY_ESCAPE);
    if (!session.waitFor(menuBarPlain)) {
        return ::testing::AssertionFailure() << "Esc never put the menu bar out:\n"
                                             << session.screenDump();
    }
    return ::testing::AssertionSuccess();
}

// A click whose press shows on the screen, such as a menu opening. The button goes up only once
// the press has shown: a press and release read together with more input behind them can go
// missing, and a test clicking on at once would trip over that rather than over what it tests.
inline ::testing::AssertionResult clickOnceThePressShows(PtySession& session, int column, int row,
                                                         const PtySession::Condition& pressShown) {
    session.mouseMove(column, row);
    session.mouseButton(1, true);
    const bool shown = session.waitFor(pressShown);
    session.mouseButton(1, false);
    if (shown) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the press at " << column << "," << row << " showed nothing:\n"
           << session.screenDump();
}

// --- telling a joke ---------------------------------------------------------------------------

// The number in the form's top-left corner, if one is shown: a blank, the digits, a blank.
inline std::optional<int> shownNumber(const PtySession& session) {
    const std::string text = textAt(session, kFormClient.column, kNumberRow, 4);
    if (text[0] != ' ' || std::isdigit(static_cast<unsigned char>(text[1])) == 0) return {};
    const std::size_t end = text.find(' ', 1);
    if (end == std::string::npos) return {};
    return std::stoi(text.substr(1, end - 1));
}

inline bool jokeShown(const PtySession& session) {
    return shownNumber(session).has_value() &&
           textAt(session, kPromptColumn, kGapRow, static_cast<int>(kPrompt.size())) == kPrompt &&
           (textAt(session, kShomeInside.column, kShomeInside.row, 1) != " " ||
            textAt(session, kShomeInside.column, kShomeInside.row + 1, 1) != " ");
}

inline ::testing::AssertionResult waitOrSay(PtySession& session,
                                            const PtySession::Condition& condition,
                                            const char* what) {
    if (session.waitFor(condition)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " never showed:\n" << session.screenDump();
}

// F10 lights the first title, Down opens its drop-down with "is fat" lit, Enter chooses it.
inline ::testing::AssertionResult pickFatByKeys(PtySession& session) {
    session.sendFunctionKey(10);
    if (auto shown = waitOrSay(session, menuBarHighlighted, "the lit menu bar"); !shown)
        return shown;
    session.sendKey(VTERM_KEY_DOWN);
    if (auto shown = waitOrSay(session, dropDownOpen, "the drop-down"); !shown) return shown;
    session.sendKey(VTERM_KEY_ENTER);
    return ::testing::AssertionSuccess();
}

// Test names from terminal names: "tmux-256color" becomes "tmux256color".
inline std::string nameOfTerm(std::string term) {
    std::erase(term, '-');
    return term;
}

}  // namespace quipola::e2e::app
