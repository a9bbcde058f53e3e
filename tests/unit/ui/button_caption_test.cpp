#include "ui/button_caption.h"

#include <gtest/gtest.h>

#include <string>

namespace quipola::ui {
namespace {

struct Case {
    std::string_view caption;
    int width;
    int offset;
    std::string_view shown;
};

constexpr Case kCases[] = {
    {"PUNCH LINE", 12, 1, "PUNCH LINE"},                               // as long: second column
    {"Exit", 6, 1, "Exit"},                                            // as long
    {"How to play", 13, 1, "How to play"},                             // as long
    {"About \"ZU\" the Quipola ", 24, 1, "About \"ZU\" the Quipola"},  // cut to 22
    {"Exit", 10, 3, "Exit"},                                           // spare 4: 2 and 2
    {"Exit", 9, 3, "Exit"},                                            // spare 3: 2 left, 1 right
    {"OK", 7, 3, "OK"},                                                // spare 3: 2 left, 1 right
    {"A", 4, 2, "A"},                                                  // spare 1 goes left
    {"", 6, 3, ""},                                                    // nothing to show
    {"Longer", 4, 1, "Lo"},                                            // cut
    {"Any", 2, 1, ""},                                                 // no inner width
};

TEST(ButtonCaption, PlacesCaptionInTheInnerWidth) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.caption) + " in " + std::to_string(c.width));
        const CaptionPlacement placed = placeButtonCaption(c.caption, c.width);
        EXPECT_EQ(placed.offset, c.offset);
        EXPECT_EQ(placed.shown, c.shown);
    }
}

}  // namespace
}  // namespace quipola::ui
