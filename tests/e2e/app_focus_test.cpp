// Moving the focus with the keyboard, as the form shows it: a focused button turns black with its
// caption in its own colour, a focused box draws its frame in double lines.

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
    Focus focused;
};

struct FocusCase {
    const char* name;
    std::vector<FocusStep> steps;
};

void PrintTo(const FocusCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr auto kNone = VTERM_MOD_NONE;
constexpr FocusStep tab(Focus focused) {
    return {"Tab", VTERM_KEY_TAB, kNone, focused};
}
constexpr FocusStep backTab(Focus focused) {
    return {"Shift+Tab", VTERM_KEY_TAB, VTERM_MOD_SHIFT, focused};
}
constexpr FocusStep right(Focus focused) {
    return {"Right", VTERM_KEY_RIGHT, kNone, focused};
}
constexpr FocusStep left(Focus focused) {
    return {"Left", VTERM_KEY_LEFT, kNone, focused};
}
constexpr FocusStep up(Focus focused) {
    return {"Up", VTERM_KEY_UP, kNone, focused};
}
constexpr FocusStep down(Focus focused) {
    return {"Down", VTERM_KEY_DOWN, kNone, focused};
}

// The tab order: shome, pline, gogo, howto, ME, punchme.
const FocusCase kCases[] = {
    {"TabGoesRoundTheOrderBackToTheJokeBox",
     {tab(kOnPline), tab(kOnGogo), tab(kOnHowto), tab(kOnMe), tab(kOnPunchme), tab(kOnShome),
      tab(kOnPline), tab(kOnGogo)}},
    {"ShiftTabGoesRoundTheOtherWay",
     {backTab(kOnPunchme), backTab(kOnMe), backTab(kOnHowto), backTab(kOnGogo), backTab(kOnPline),
      backTab(kOnShome), backTab(kOnPunchme)}},
    {"ArrowsStepBetweenButtonsAndOntoABox",
     {tab(kOnPline), tab(kOnGogo), right(kOnHowto), down(kOnMe), left(kOnHowto), up(kOnGogo),
      up(kOnPline), up(kOnPline), tab(kOnGogo)}},
    {"ArrowsOnTheBoxesLeaveTheFocusWhereItIs",
     {right(kOnShome), down(kOnShome), left(kOnShome), up(kOnShome), tab(kOnPline), right(kOnPline),
      down(kOnPline), left(kOnPline), up(kOnPline), tab(kOnGogo)}},
};

class AppFocus : public ::testing::TestWithParam<FocusCase> {};

TEST_P(AppFocus, ShowsOnTheFocusedControlAndNowhereElse) {
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForFirstFrame(session));
    int number = 0;
    for (const FocusStep& step : GetParam().steps) {
        SCOPED_TRACE("key " + std::to_string(++number) + ", " + step.key + ", should focus " +
                     step.focused.name);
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
