// The first frame of the real program, read back through a terminal emulator.

#include <gtest/gtest.h>

#include <string>

#include "app_screen.h"

namespace quipola::e2e::app {
namespace {

class AppFirstFrame : public ::testing::TestWithParam<std::string> {};

TEST_P(AppFirstFrame, EveryCellIsInPlaceInItsColoursAndNoButtonIsFocused) {
    PtySession session(quipolaSession(GetParam()));
    // The whole picture, colours included: frame and caption, menu bar, both boxes and their
    // empty insides, the gap row in the form's colours, and every button unfocused.
    ASSERT_TRUE(waitForFirstFrame(session));
    EXPECT_TRUE(session.alternateScreen());
    EXPECT_FALSE(session.cursorVisible()) << "the program draws its own pointer";

    // The places the other tests click and read, named.
    EXPECT_EQ(textAt(session, 36, 0, 7), "Quipola");
    for (const MenuTitle& title : kMenuTitles) {
        SCOPED_TRACE(std::string(title.caption));
        EXPECT_EQ(
            textAt(session, title.column - 1, kMenuRow, static_cast<int>(title.caption.size()) + 2),
            " " + std::string(title.caption) + " ");
    }
    for (const Button* button : kButtons) {
        SCOPED_TRACE(button->name);
        EXPECT_EQ(textAt(session, button->captionColumn, button->area.row,
                         static_cast<int>(button->caption.size())),
                  button->caption);
    }
}

INSTANTIATE_TEST_SUITE_P(AppTerminals, AppFirstFrame,
                         ::testing::Values("xterm-256color", "tmux-256color"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return nameOfTerm(info.param);
                         });

}  // namespace
}  // namespace quipola::e2e::app
