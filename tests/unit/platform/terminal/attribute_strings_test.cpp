// What a terminal is sent for each colour, with real entries from the system's terminfo database
// (xterm-direct and the other direct-colour entries come with Debian's ncurses-term).

#include "platform/terminal/attribute_strings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/terminal/curses_headers.h"

namespace quipola::terminal {
namespace {

// An entry loaded for the length of a test, as the program loads TERM's at start.
class LoadedEntry {
  public:
    explicit LoadedEntry(const char* name) : null_(open("/dev/null", O_WRONLY)) {
        int status = 0;
        loaded_ = setupterm(name, null_, &status) == OK;
    }
    ~LoadedEntry() {
        if (loaded_) del_curterm(cur_term);
        if (null_ >= 0) close(null_);
    }
    LoadedEntry(const LoadedEntry&) = delete;
    LoadedEntry& operator=(const LoadedEntry&) = delete;

    bool loaded() const { return loaded_; }

  private:
    int null_;
    bool loaded_ = false;
};

struct DepthCase {
    const char* term;
    int colours;
    std::optional<DirectColour> direct;
};

const DepthCase kDepthCases[] = {
    {"linux", 8, std::nullopt},
    {"xterm", 8, std::nullopt},
    {"xterm-16color", 16, std::nullopt},
    {"xterm-256color", 256, std::nullopt},
    {"xterm-direct", 1 << 24, DirectColour{8, 8, 8, 8}},
    {"xterm-direct256", 1 << 24, DirectColour{8, 8, 8, 256}},  // says so with CO#256
    {"konsole-direct", 1 << 24, DirectColour{8, 8, 8, 8}},     // says nothing of its palette
};

TEST(AttributeStrings, EachEntryTellsHowItTakesColours) {
    for (const DepthCase& c : kDepthCases) {
        SCOPED_TRACE(c.term);
        const LoadedEntry entry(c.term);
        ASSERT_TRUE(entry.loaded()) << "no such entry; scripts/install-deps installs it";
        const AttributeStrings strings;
        EXPECT_EQ(strings.depth().colours, c.colours);
        EXPECT_EQ(strings.depth().direct, c.direct);
    }
}

// Each PC colour's red, green and blue as xterm-direct's setaf and setab send them.
const char* const kRgbParameters[16] = {
    nullptr,  // black: below 8, the terminal's own
    "0:0:170",    "0:170:0",     "0:170:170",  "170:0:0",    "170:0:170",
    "170:85:0",   "170:170:170", "85:85:85",   "85:85:255",  "85:255:85",
    "85:255:255", "255:85:85",   "255:85:255", "255:255:85", "255:255:255",
};

TEST(AttributeStrings, XtermDirectIsSentEachPcColoursRgbValue) {
    const LoadedEntry entry("xterm-direct");
    ASSERT_TRUE(entry.loaded()) << "no such entry; scripts/install-deps installs it";
    AttributeStrings strings;
    for (int colour = 0; colour < 16; ++colour) {
        SCOPED_TRACE("PC colour " + std::to_string(colour));
        const TerminalColours shown = terminalColours(colour, colour, strings.depth());
        const char* rgb = kRgbParameters[colour];
        EXPECT_EQ(strings.foreground(shown.fg),
                  rgb == nullptr ? "\033[30m" : "\033[38:2::" + std::string(rgb) + "m");
        EXPECT_EQ(strings.background(shown.bg),
                  rgb == nullptr ? "\033[40m" : "\033[48:2::" + std::string(rgb) + "m");
    }
}

TEST(AttributeStrings, AnEntryKeepingTheFirst256ForItsPaletteIsStillSentBlueAsRgb) {
    const LoadedEntry entry("xterm-direct256");
    ASSERT_TRUE(entry.loaded()) << "no such entry; scripts/install-deps installs it";
    AttributeStrings strings;
    const TerminalColours shown = terminalColours(1, 1, strings.depth());
    EXPECT_EQ(strings.foreground(shown.fg), "\033[38:2::0:1:170m");
    EXPECT_EQ(strings.background(shown.bg), "\033[48:2::0:1:170m");
}

}  // namespace
}  // namespace quipola::terminal
