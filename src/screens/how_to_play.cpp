/*
 * Draws the How to play screen: sets the form's help colours, empties the form, shome and pline
 * surfaces, prints the menu instructions on the form and the joke-box explanation on shome, and
 * finally arms the tutorial flag in the run state so the next PUNCH LINE press carries the lesson
 * on.
 */
#include "screens/how_to_play.h"

#include <array>
#include <string>
#include <string_view>

namespace quipola::screens {

namespace {

using display::SurfaceId;

constexpr char kArrowUp = 24;
constexpr char kArrowDown = 25;
constexpr char kArrowRight = 26;
constexpr int kHelpBack = 9;
constexpr int kHelpText = 0;

// Built at run time because the arrow codes are char values spliced into the text; each line
// starts from a std::string so every + joins strings instead of adding a char to a pointer.
std::array<std::string, 4> formLines() {
    return {
        std::string(1, kArrowUp) +
            " To get ZU to tell you a one liner, point the cursor to the above " + kArrowUp +
            " menus",
        std::string("or the [Alt] [Esc] or [Tab] key and a [") + kArrowRight + "] or [" +
            kArrowDown + "] cursor key, then press [Enter].",
        "",
        std::string("ZU will then tell you a one liner about the subject you picked ") + kArrowDown,
    };
}

constexpr std::array<std::string_view, 5> kBoxLines = {
    "the one liner joke will appear in this box pertaining to your menu choice.",
    "Each joke will be picked at random by ZU the Quipola.",
    "Hit the <PUNCH LINE> bar below to see the punch line of the featured joke.",
    "",
    "..................... HIT THE <PUNCH LINE> BAR.",
};

}  // namespace

void howToPlay(display::Display& display, RunState& run) {
    display.setFormBackColour(kHelpBack);
    display.setFormTextColour(kHelpText);
    display.clear(SurfaceId::form);
    display.clear(SurfaceId::shome);
    display.clear(SurfaceId::pline);
    for (const auto& line : formLines()) display.print(SurfaceId::form, line);
    for (const auto line : kBoxLines) display.print(SurfaceId::shome, line);
    // tutorflag owns its text, so the string_view constant is copied in.
    run.tutorflag = std::string(kTutorialArmed);
}

}  // namespace quipola::screens
