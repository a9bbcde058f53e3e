/*
 * Turns the DISPLAY and WAYLAND_DISPLAY values into an SDL driver list and recognises those same
 * drivers, both through one two-entry table whose order sets which driver is tried first.
 */
#include "platform/window/display_drivers.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quipola::window {

namespace {

struct DisplayServer {
    std::string_view driver;
    bool named;
};

// A null pointer and an empty string both count as unset.
bool named(const char* display) {
    return display != nullptr && display[0] != '\0';
}

constexpr std::array<std::string_view, 2> kDisplayDrivers = {"x11", "wayland"};

}  // namespace

std::string displayDrivers(const char* x11Display, const char* waylandDisplay) {
    const std::array<DisplayServer, 2> servers{
        {{kDisplayDrivers[0], named(x11Display)}, {kDisplayDrivers[1], named(waylandDisplay)}}};
    std::string drivers;
    for (const DisplayServer& server : servers) {
        if (!server.named) continue;
        // A comma goes only between names: X alone gives "x11", both give "x11,wayland".
        if (!drivers.empty()) drivers += ',';
        drivers += server.driver;
    }
    return drivers;
}

bool showsOnADisplay(const char* driver) {
    return driver != nullptr && std::find(kDisplayDrivers.begin(), kDisplayDrivers.end(),
                                          std::string_view(driver)) != kDisplayDrivers.end();
}

}  // namespace quipola::window
