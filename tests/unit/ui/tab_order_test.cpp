/*
 * Tests focus stepping on the quipola form and on a hand-built form: the first focus, forward and
 * backward steps in tab-index order with wrap-around at both ends, and the skipping of controls
 * that are disabled, invisible or not tab stops. When no other control can take focus, a step
 * returns the control it started from.
 */
#include "ui/tab_order.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/control_list.h"

namespace quipola::ui {
namespace {

// Control indexes in the quipola form; the cases below trace their tab order as shome, pline,
// gogo, howto, ME, punchme.
constexpr int kShome = 1, kPline = 2, kPunchme = 3, kGogo = 4, kHowto = 5, kMe = 6;

TEST(TabOrder, FirstShownFocusIsShome) {
    EXPECT_EQ(firstInTabOrder(app::quipolaForm()), kShome);
}

TEST(TabOrder, StepsThroughTabIndexesWrappingBothWays) {
    struct Case {
        int from;
        TabDirection direction;
        int to;
    };
    constexpr Case kCases[] = {
        {kShome, TabDirection::Forward, kPline},
        {kPline, TabDirection::Forward, kGogo},
        {kGogo, TabDirection::Forward, kHowto},
        {kHowto, TabDirection::Forward, kMe},
        {kMe, TabDirection::Forward, kPunchme},
        {kPunchme, TabDirection::Forward, kShome},   // 5 wraps to 0
        {kShome, TabDirection::Backward, kPunchme},  // 0 wraps to 5
        {kPunchme, TabDirection::Backward, kMe},
        {kGogo, TabDirection::Backward, kPline},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(nextInTabOrder(app::quipolaForm(), c.from, c.direction), c.to)
            << "from " << c.from;
    }
}

// A form whose only tab stops are controls 1 and 3 (tab indexes 0 and 2), with a disabled
// control on tab index 1 and an invisible one on 3.
std::vector<ControlDescription> sparseForm() {
    std::vector<ControlDescription> controls(5);
    for (int i = 0; i < 5; ++i) {
        controls[static_cast<std::size_t>(i)].index = i;
        // Control 0 has no parent and every other control hangs under it, so 0 plays the form.
        controls[static_cast<std::size_t>(i)].parent = i == 0 ? kNoParent : 0;
    }
    controls[1].tabStop = true;
    controls[1].tabIndex = 0;
    controls[2].tabStop = true;
    controls[2].tabIndex = 1;
    controls[2].enabled = false;
    controls[3].tabStop = true;
    controls[3].tabIndex = 2;
    controls[4].tabStop = true;
    controls[4].tabIndex = 3;
    controls[4].visible = false;
    return controls;
}

TEST(TabOrder, SkipsControlsThatCannotTakeTheFocus) {
    const auto controls = sparseForm();
    const FormDescription form{controls, {}};
    EXPECT_EQ(nextInTabOrder(form, 1, TabDirection::Forward), 3);
    // Forward from 3 passes the invisible 4, wraps and lands on 1; the disabled 2 is skipped in
    // both directions.
    EXPECT_EQ(nextInTabOrder(form, 3, TabDirection::Forward), 1);
    EXPECT_EQ(nextInTabOrder(form, 1, TabDirection::Backward), 3);
}

TEST(TabOrder, StaysPutWhenNothingElseCanTakeTheFocus) {
    auto controls = sparseForm();
    // With 3 no longer a tab stop, 1 is the only control that can take focus.
    controls[3].tabStop = false;
    const FormDescription form{controls, {}};
    EXPECT_EQ(nextInTabOrder(form, 1, TabDirection::Forward), 1);
    EXPECT_EQ(nextInTabOrder(form, 1, TabDirection::Backward), 1);
}

}  // namespace
}  // namespace quipola::ui
