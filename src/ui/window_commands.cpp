/*
 * Decides which control-menu commands a window can carry out and what it is asked to do for each,
 * from one table, kNeeds. Each entry pairs a command with a test on the window's abilities and its
 * request, and needOf finds the entry for the other functions. A command with no entry is never
 * offered and has no request.
 */
#include "ui/window_commands.h"

#include <algorithm>
#include <array>

namespace quipola::ui {

namespace {

struct CommandNeed {
    WindowCommand command;
    bool (*met)(const WindowAbilities&);
    std::optional<WindowRequest> request;
};

constexpr std::array<CommandNeed, 3> kNeeds{{
    {WindowCommand::Minimize, [](const WindowAbilities& a) { return a.minimize; },
     WindowRequest::Minimize},
    {WindowCommand::Maximize,
     [](const WindowAbilities& a) { return a.fullScreen && !a.isFullScreen; },
     WindowRequest::FullScreen},
    {WindowCommand::Restore,
     [](const WindowAbilities& a) { return a.fullScreen && a.isFullScreen; },
     WindowRequest::Windowed},
}};

const CommandNeed* needOf(WindowCommand command) {
    const auto* found = std::find_if(kNeeds.begin(), kNeeds.end(), [command](const CommandNeed& n) {
        return n.command == command;
    });
    return found == kNeeds.end() ? nullptr : found;
}

}  // namespace

bool commandOffered(WindowCommand command, const WindowAbilities& abilities) {
    const CommandNeed* need = needOf(command);
    return need != nullptr && need->met(abilities);
}

WindowCommand maximizeButtonCommand(const WindowAbilities& abilities) {
    // The choice follows isFullScreen alone; whether the command can be carried out is left to
    // commandOffered.
    return abilities.isFullScreen ? WindowCommand::Restore : WindowCommand::Maximize;
}

std::optional<WindowRequest> requestFor(WindowCommand command) {
    const CommandNeed* need = needOf(command);
    return need == nullptr ? std::nullopt : need->request;
}

}  // namespace quipola::ui
