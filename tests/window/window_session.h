#pragma once

// The real program in a window of its own on the tests' X server, started with no terminal,
// driven with xdotool and photographed with xwd.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/cell.h"
#include "x_display.h"
#include "xwd_image.h"

namespace quipola::window_test {

using namespace std::chrono_literals;

// Long enough for any one step on a loaded machine; a step that takes longer has failed.
inline constexpr std::chrono::milliseconds kStepTimeout = 15s;

class WindowSession {
  public:
    // Starts the program with these extra environment entries (the display's is added).
    WindowSession(const XDisplay& display, const std::vector<std::string>& extraEnvironment = {});

    // Whether its window came up; the X window's id.
    bool windowFound() const { return !window_.empty(); }
    const std::string& window() const { return window_; }

    std::optional<Picture> capture() const;

    // Waits until the window shows exactly what the renderer makes of these cells at the
    // window's size; the last picture taken, whether it matched or not.
    bool waitForCells(const CellGrid& cells, std::chrono::milliseconds timeout = kStepTimeout);
    const std::optional<Picture>& lastPicture() const { return last_; }
    // Waits until a picture of the window passes the check.
    bool waitFor(const std::function<bool(const Picture&)>& check,
                 std::chrono::milliseconds timeout = kStepTimeout);
    // What differs from the cells in the last picture, for a failure's message.
    std::string differences(const CellGrid& cells) const;

    // Keys by X keysym names, as xdotool takes them ("Tab", "alt+F4", "Alt_L").
    void key(const std::string& keys);
    // Moves the X pointer over a cell of the screen, then clicks the left button there.
    void moveTo(int column, int row);
    void click(int column, int row);

    std::optional<int> waitExit(std::chrono::milliseconds timeout = kStepTimeout);
    bool windowGone() const;

  private:
    // Runs an X tool on the tests' display.
    Finished run(const std::vector<std::string>& argv) const;
    std::string display_;
    ChildProcess program_;
    std::string window_;
    std::optional<Picture> last_;
};

}  // namespace quipola::window_test
