/*
 * Picks the stage from the user's request and from what the process was started with, and tells
 * whether the environment names a display server.
 */
#include "platform/stage_choice.h"

namespace quipola {

Stage chooseStage(bool stdinIsTerminal, bool stdoutIsTerminal, bool displayAvailable,
                  StageRequest requested) {
    switch (requested) {
        case StageRequest::Window:
            return Stage::Window;
        case StageRequest::Terminal:
            return Stage::Terminal;
        case StageRequest::Automatic:
            break;
    }
    // Both streams must be terminals. With output piped or redirected, a named display wins.
    if (stdinIsTerminal && stdoutIsTerminal) return Stage::Terminal;
    return displayAvailable ? Stage::Window : Stage::Terminal;
}

bool displayNamed(const char* x11Display, const char* waylandDisplay) {
    const auto named = [](const char* name) { return name != nullptr && name[0] != '\0'; };
    return named(x11Display) || named(waylandDisplay);
}

}  // namespace quipola
