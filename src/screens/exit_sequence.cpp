/*
 * Runs the exit flow. A yes/no message box shows the ordering text. No gets a short reply box, and
 * control returns to the caller. Any other answer runs farewell(), which flashes an ordering block
 * ten times and draws a random blessing, storing its number in `run.jokenum`. It then shows the
 * waiting line and a final Ok box, and calls display.end(). Message-box texts are built by joining
 * lines with CRLF.
 */
#include "screens/exit_sequence.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "display/random_generator.h"
#include "screens/farewell_texts.h"
#include "state/shared_lines.h"

namespace quipola::screens {

namespace {

using display::MessageBoxKind;
using display::SurfaceId;

constexpr std::string_view kBreak = "\r\n";
constexpr std::string_view kSeller = "ORVANE INC.";
constexpr std::string_view kQuestionTitle = "ORDERING INFORMATION:";
constexpr std::string_view kFinalTitle = "EXIT";
constexpr std::string_view kReplyToNo = "OK... YOU ASKED FOR IT!";
constexpr int kBlockIndent = 29;

constexpr int kToneHertz = 880;
constexpr int kToneTicks = 5;
constexpr int kFlashes = 10;
constexpr int kFlashPause = 1000;
constexpr int kFarewellBack = 0;
constexpr int kBlessingCount = 9;  // blessings are numbered 0 to this
constexpr int kPauseBeforeBlessing = 2000;
constexpr int kEmptyLinesBeforeWaiting = 7;
constexpr int kWaitingColour = 14;
constexpr int kPauseBeforeGoodbye = 12000;

// The break goes only between lines, so {"a", "", "b"} gives "a\r\n\r\nb": an empty string makes a
// blank line, and there is no trailing break.
std::string joinLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    bool first = true;
    for (const auto line : lines) {
        if (!first) text += kBreak;
        text += line;
        first = false;
    }
    return text;
}

std::string exitQuestion() {
    return joinLines({"If you want to add 400 more 'one liners'",
                      "to the Quipola database, That's 550 JOKES IN ALL!", "",
                      "Send just $19.95 to >  ORVANE INC.", kSellerPoBoxLine, kSellerCityLine, "",
                      "     *** PLEASE SPECIFY DISK SIZE ***", "", "", "DO YOU WANT TO EXIT?"});
}

std::string finalOrderingText() {
    return joinLines({"$ 19.95 PAYABLE TO:", kSeller, kSellerPoBoxLine, kSellerCityLine, "",
                      "SHIPPING CHARGES AND TAXES INCLUDED."});
}

std::array<std::string, 4> orderingBlock() {
    // "MAKE THE CHECK PAYABLE TO:   " is 29 characters long, so the indent lines the two address
    // lines up under the payee.
    const std::string indent(kBlockIndent, ' ');
    return {"THAT'S   $ 19.95", "MAKE THE CHECK PAYABLE TO:   ORVANE INC. ",
            indent + std::string(kSellerPoBoxLine), indent + std::string(kSellerCityLine)};
}

void printOrderingBlock(display::Display& display) {
    for (const auto& line : orderingBlock()) display.print(SurfaceId::form, line);
}

void printBlessing(display::Display& display, int number) {
    const Blessing& blessing = kBlessings[static_cast<std::size_t>(number)];
    // The header is printed only above blessing 0.
    if (number == 0) display.print(SurfaceId::shome, kBlessingHeader);
    display.print(SurfaceId::shome, blessing.first);
    display.print(SurfaceId::pline, blessing.second);
}

void farewell(display::Display& display, RunState& run) {
    for (int pass = 1; pass <= kFlashes; ++pass) {
        display.tone(kToneHertz, kToneTicks);
        // `pass` runs from 1 to 10, so each flash uses the next colour number on a background of
        // colour 0.
        display.setFormTextColour(pass);
        display.setFormBackColour(kFarewellBack);
        printOrderingBlock(display);
        display.pause(kFlashPause);
        display.clear(SurfaceId::form);
    }
    printOrderingBlock(display);
    display.clear(SurfaceId::shome);
    display.clear(SurfaceId::pline);

    // The draw scaled by 9 is rounded half to even: a draw of 0.5 gives 4.5, which becomes 4.
    const int blessing = display::roundHalfToEven(display.randomDraw() * kBlessingCount);
    run.jokenum = static_cast<float>(blessing);
    display.pause(kPauseBeforeBlessing);
    printBlessing(display, blessing);

    // Seven empty lines move the waiting line down the form, below the ordering block.
    for (int line = 0; line < kEmptyLinesBeforeWaiting; ++line) display.print(SurfaceId::form, "");
    display.setFormTextColour(kWaitingColour);
    display.print(SurfaceId::form, kWaitingLine);
    display.pause(kPauseBeforeGoodbye);
    display.messageBox(finalOrderingText(), MessageBoxKind::Ok, kFinalTitle);
    display.end();
}

}  // namespace

void exitSequence(display::Display& display, RunState& run) {
    display.clear(SurfaceId::form);
    const int answer = display.messageBox(exitQuestion(), MessageBoxKind::YesNo, kQuestionTitle);
    // Any answer other than kAnswerNo counts as yes and goes on to farewell.
    if (answer == display::kAnswerNo) {
        display.messageBox(kReplyToNo, MessageBoxKind::Ok, std::nullopt);
        display.print(SurfaceId::form, "");
        return;
    }
    farewell(display, run);
}

}  // namespace quipola::screens
