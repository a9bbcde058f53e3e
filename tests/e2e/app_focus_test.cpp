// Moving the focus with the keyboard, as the buttons show it: a focused button turns black with
// its caption in its own colour. The boxes show no focus, so a step onto a box is told by where
// the next key leads.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app_screen.h"

namespace quipola::e2e::app {
namespace {

struct FocusStep {
    const char* key;
    VTermKey code;
    VTermModifier modifiers;
    const Button* focused;  // nullptr: a box has the focus
};

struct FocusCase {
    const char* name;
    std::vector<FocusStep> steps;
};

void PrintTo(const FocusCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr auto kNone = VTERM_MOD_NONE;
constexpr FocusStep tab(const Button* focused) {
    return {"Tab", VTERM_KEY_TAB, kNone, focused};
}
constexpr FocusStep backTab(const Button* focused) {
    return {"Shift+Tab", VTERM_KEY_TAB, VTERM_MOD_SHIFT, focused};
}
constexpr FocusStep right(const Button* focused) {
    return {"Right", VTERM_KEY_RIGHT, kNone, focused};
}
constexpr FocusStep left(const Button* focused) {
    return {"Left", VTERM_KEY_LEFT, kNone, focused};
}
constexpr FocusStep up(const Button* focused) {
    return {"Up", VTERM_KEY_UP, kNone, focused};
}
constexpr FocusStep down(const Button* focused) {
    return {"Down", VTERM_KEY_DOWN, kNone, focused};
}

// The tab order: shome, pline, gogo, howto, ME, punchme.
const FocusCase kCases[] = {
    {"TabGoesRoundTheOrderBackToTheJokeBox",
     {tab(nullptr), tab(&kGogo), tab(&kHowto), tab(&kMe), tab(&kPunchme), tab(nullptr),
      tab(nullptr), tab(&kGogo)}},
    {"ShiftTabGoesRoundTheOtherWay",
     {backTab(&kPunchme), backTab(&kMe), backTab(&kHowto), backTab(&kGogo), backTab(nullptr),
      backTab(nullptr), backTab(&kPunchme)}},
    {"ArrowsStepBetweenButtonsAndOntoABox",
     {tab(nullptr), tab(&kGogo), right(&kHowto), down(&kMe), left(&kHowto), up(&kGogo), up(nullptr),
      up(nullptr), tab(&kGogo)}},
    {"ArrowsOnTheBoxesLeaveTheFocusWhereItIs",
     {right(nullptr), down(nullptr), left(nullptr), up(nullptr), tab(nullptr), right(nullptr),
      down(nullptr), left(nullptr), up(nullptr), tab(&kGogo)}},
};

class AppFocus : public ::testing::TestWithParam<FocusCase> {};

TEST_P(AppFocus, ShowsOnTheButtonsAndNowhereElse) {
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForFirstFrame(session));
    int number = 0;
    for (const FocusStep& step : GetParam().steps) {
        SCOPED_TRACE("key " + std::to_string(++number) + ", " + step.key + ", should focus " +
                     (step.focused != nullptr ? step.focused->name : "a box"));
        session.sendKey(step.code, step.modifiers);
        ASSERT_TRUE(inputHandled(session));
        // Apart from the focus, the screen is still the first frame.
        ASSERT_TRUE(showsFirstFrame(session, step.focused));
    }
}

INSTANTIATE_TEST_SUITE_P(AppKeys, AppFocus, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FocusCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quipola::e2e::app
