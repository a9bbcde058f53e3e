// The program as a package installed it, named by QUIPOLA_UNDER_TEST (scripts/check-package sets
// it to the binary unpacked from the Debian package): that the stripped, hardened build starts,
// draws its first frame whole and gives the terminal back. Without the variable there is nothing
// to try, and the test is skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app_screen.h"

namespace quipola::e2e::app {
namespace {

TEST(InstalledProgram, ShowsTheFirstFrameAndEndsOnAltF4) {
    const char* underTest = std::getenv("QUIPOLA_UNDER_TEST");
    if (underTest == nullptr || *underTest == '\0') {
        GTEST_SKIP() << "QUIPOLA_UNDER_TEST names no installed program to try";
    }
    SessionOptions options = quipolaSession();
    options.program = underTest;
    PtySession session(options);
    ASSERT_TRUE(waitForFirstFrame(session));
    session.sendFunctionKey(4, VTERM_MOD_ALT);
    const std::optional<ExitStatus> status = session.waitExit();
    ASSERT_TRUE(status) << "still running:\n" << session.screenDump();
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
}

}  // namespace
}  // namespace quipola::e2e::app
