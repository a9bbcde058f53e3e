// The mouse pointer, which the program draws itself: the cell under the mouse shows the pointer
// character of the control there, in that cell's colours swapped.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app_screen.h"

namespace quipola::e2e::app {
namespace {

struct PointerCase {
    const char* where;
    int column;
    int row;
    std::optional<char32_t> shape;  // nothing: the cell keeps its own character
    Colours colours;                // as PC colours, already swapped
};

const PointerCase kCases[] = {
    {"Exit's caption", 75, 22, U'X', {13, 0}},
    {"Exit's second row", 76, 23, U'X', {13, 0}},
    {"About's caption", 40, 22, U'☼', {6, 0}},
    {"How to play", 5, 22, U'☻', {9, 0}},
    {"PUNCH LINE", 40, 18, U'☻', {2, 0}},
    {"inside the joke box", 40, 9, U'☻', {kBoxBack, kBoxText}},
    {"on the joke box's frame", kShome.column, 9, U'☻', {kBoxBack, kBoxText}},
    {"inside the punch-line box", 40, 15, U'☻', {kBoxBack, kBoxText}},
    {"the form's empty area", 60, 20, std::nullopt, {kFormBack, kFormText}},
    {"a menu title", 5, kMenuRow, std::nullopt, {7, 0}},
    {"the window frame", 30, 24, std::nullopt, {1, 7}},
};

class AppPointer : public ::testing::TestWithParam<std::string> {};

TEST_P(AppPointer, ShowsTheControlsShapeInSwappedColoursAndLeavesNoTrail) {
    PtySession session(quipolaSession(GetParam()));
    ASSERT_TRUE(waitForFirstFrame(session));
    for (const PointerCase& c : kCases) {
        SCOPED_TRACE(c.where);
        const std::u32string shape(1, c.shape.value_or(firstFrameGlyph(c.column, c.row)));
        session.mouseMove(c.column, c.row);
        auto pointerShown = [&](const PtySession& s) {
            const ScreenCell cell = s.cellAt(c.column, c.row);
            return cell.chars == shape && looksLike(cell, c.colours, shape == U" ");
        };
        // Where the pointer was before is itself again.
        auto onlyThere = [&](const PtySession& s) {
            return pointerShown(s) && showsFirstFrame(s, kOnShome, {{c.column, c.row}});
        };
        if (session.waitFor(onlyThere)) continue;
        const ScreenCell cell = session.cellAt(c.column, c.row);
        EXPECT_TRUE(pointerShown(session))
            << "at " << c.column << "," << c.row << ": \"" << toUtf8(cell.chars) << "\" " << cell.fg
            << "/" << cell.bg << ", expected \"" << toUtf8(shape) << "\" " << pc(c.colours.text)
            << "/" << pc(c.colours.back);
        EXPECT_TRUE(showsFirstFrame(session, kOnShome, {{c.column, c.row}}));
        return;
    }
}

// xterm-256color reports the mouse in SGR form, tmux-256color in the older X10 form.
INSTANTIATE_TEST_SUITE_P(AppTerminals, AppPointer,
                         ::testing::Values("xterm-256color", "tmux-256color"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return nameOfTerm(info.param);
                         });

}  // namespace
}  // namespace quipola::e2e::app
