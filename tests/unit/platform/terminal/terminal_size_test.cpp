/*
 * Checks where an 80-column, 25-row screen sits in a terminal of a given size, and the notice
 * shown when the terminal is too small. The notice must fit any terminal, down to none.
 */
#include "platform/terminal/terminal_size.h"

#include <gtest/gtest.h>

namespace quipola::terminal {
namespace {

TEST(PlacementIn, CentresTheScreenShowsAllButTheLastRowAt24AndGivesUpBelow) {
    struct Case {
        TerminalSize size;
        Placement expected;
    };
    // 121 x 41 centres at (121 - 80) / 2 = 20 and (41 - 25) / 2 = 8, rounding down. With 24 rows
    // all 24 show from the top. Below 80 columns or 24 rows everything is zero and the last field
    // is set.
    const Case cases[] = {
        {{80, 25}, {0, 0, 25, false}},   {{121, 41}, {20, 8, 25, false}},
        {{80, 24}, {0, 0, 24, false}},  // the usual terminal window
        {{100, 24}, {10, 0, 24, false}}, {{79, 25}, {0, 0, 0, true}},
        {{80, 23}, {0, 0, 0, true}},     {{1, 1}, {0, 0, 0, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.columns) + "x" + std::to_string(c.size.rows));
        EXPECT_EQ(placementIn(c.size), c.expected);
    }
}

TEST(TooSmallNotice, SaysWhatIsNeededAndHowToLeave) {
    const std::vector<std::string> expected = {
        "Quipola needs a terminal of at least 80 x 24.",
        "This one is 70 x 20.",
        "Make it larger, or press Ctrl+C to quit.",
    };
    EXPECT_EQ(tooSmallNotice({70, 20}), expected);
}

TEST(TooSmallNotice, FitsWhateverTheTerminalCanShow) {
    // Zero rows allows an empty notice; only lines with a space must fit the width.
    const TerminalSize sizes[] = {{30, 20}, {12, 6}, {5, 3}, {1, 1}, {79, 1}, {20, 0}};
    for (const TerminalSize size : sizes) {
        SCOPED_TRACE(std::to_string(size.columns) + "x" + std::to_string(size.rows));
        const std::vector<std::string> lines = tooSmallNotice(size);
        EXPECT_LE(static_cast<int>(lines.size()), size.rows);
        if (size.rows > 0) {
            EXPECT_FALSE(lines.empty());
        }
        for (const std::string& line : lines) {
            // Only a word too long for any line may overrun; the screen output cuts it.
            if (line.find(' ') != std::string::npos) {
                EXPECT_LE(static_cast<int>(line.size()), size.columns) << line;
            }
        }
    }
    // Narrow, the words break between lines and nothing is lost.
    const std::vector<std::string> narrow = tooSmallNotice({30, 20});
    // At 30 columns the three sentences wrap onto at least five lines.
    ASSERT_GE(narrow.size(), 5u);
    EXPECT_EQ(narrow[0], "Quipola needs a terminal of at");
    EXPECT_EQ(narrow.back(), "Ctrl+C to quit.");
}

}  // namespace
}  // namespace quipola::terminal
