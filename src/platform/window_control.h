#pragma once

namespace quipola {

// What the program's own window can be asked to do besides closing. A terminal can do none of
// it: the program does not own the window it runs in.
struct WindowAbilities {
    bool minimize = false;      // can be made an icon
    bool fullScreen = false;    // can fill the screen, and come back from it
    bool isFullScreen = false;  // fills the screen now

    friend bool operator==(const WindowAbilities&, const WindowAbilities&) = default;
};

enum class WindowRequest { Minimize, FullScreen, Windowed };

}  // namespace quipola
