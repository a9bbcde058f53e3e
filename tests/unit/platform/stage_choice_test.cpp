#include "platform/stage_choice.h"

#include <gtest/gtest.h>

namespace quipola {
namespace {

TEST(StageChoice, ATerminalFirstThenADisplayUnlessOneIsAskedFor) {
    struct Case {
        bool stdinTerminal, stdoutTerminal, display;
        StageRequest requested;
        Stage stage;
    };
    using enum StageRequest;
    const Case cases[] = {
        // Started from a terminal: it is used, display or not.
        {true, true, true, Automatic, Stage::Terminal},
        {true, true, false, Automatic, Stage::Terminal},
        // Not a terminal at both ends: a window where there is a display.
        {false, false, true, Automatic, Stage::Window},
        {true, false, true, Automatic, Stage::Window},
        {false, true, true, Automatic, Stage::Window},
        // Neither: the terminal, which then refuses.
        {false, false, false, Automatic, Stage::Terminal},
        {true, false, false, Automatic, Stage::Terminal},
        // Asked for: given, even where it cannot work.
        {true, true, true, Window, Stage::Window},
        {true, true, false, Window, Stage::Window},
        {false, false, true, Terminal, Stage::Terminal},
        {false, false, false, Terminal, Stage::Terminal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stdinTerminal << c.stdoutTerminal << c.display
                                        << static_cast<int>(c.requested));
        EXPECT_EQ(chooseStage(c.stdinTerminal, c.stdoutTerminal, c.display, c.requested), c.stage);
    }
}

TEST(StageChoice, ADisplayIsNamedByXOrWayland) {
    struct Case {
        const char* x11;
        const char* wayland;
        bool named;
    };
    const Case cases[] = {
        {nullptr, nullptr, false},  {":0", nullptr, true}, {nullptr, "wayland-0", true},
        {":99", "wayland-1", true}, {"", nullptr, false},  {"", "", false},
        {"", "wayland-0", true},    {":1", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(displayNamed(c.x11, c.wayland), c.named)
            << (c.x11 ? c.x11 : "unset") << " " << (c.wayland ? c.wayland : "unset");
}

}  // namespace
}  // namespace quipola
