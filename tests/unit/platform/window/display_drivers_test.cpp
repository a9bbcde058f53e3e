/*
 * Checks two pure functions. displayDrivers joins into a comma-separated list, x11 first, the
 * drivers whose server value is both set and non-empty. showsOnADisplay accepts only the names x11
 * and wayland, and refuses a null name.
 */
#include "platform/window/display_drivers.h"

#include <gtest/gtest.h>

namespace quipola::window {
namespace {

TEST(DisplayDrivers, OnlyTheServersTheEnvironmentNames) {
    struct Case {
        const char* x11;
        const char* wayland;
        const char* drivers;
    };
    const Case cases[] = {
        {":0", nullptr, "x11"},
        {nullptr, "wayland-0", "wayland"},
        {":1", "wayland-0", "x11,wayland"},
        {nullptr, nullptr, ""},
        {"", "", ""},
        {"", "wayland-1", "wayland"},
        {":99", "", "x11"},
    };
    // Null values are printed as "unset" because streaming a null char pointer into the failure
    // message would be undefined.
    for (const Case& c : cases)
        EXPECT_EQ(displayDrivers(c.x11, c.wayland), c.drivers)
            << (c.x11 ? c.x11 : "unset") << " " << (c.wayland ? c.wayland : "unset");
}

TEST(DisplayDrivers, OnlyXAndWaylandShowTheWindow) {
    struct Case {
        const char* driver;
        bool shows;
    };
    const Case cases[] = {{"x11", true},    {"wayland", true}, {"offscreen", false},
                          {"dummy", false}, {"KMSDRM", false}, {"", false},
                          {nullptr, false}};
    for (const Case& c : cases)
        EXPECT_EQ(showsOnADisplay(c.driver), c.shows) << (c.driver ? c.driver : "none");
}

}  // namespace
}  // namespace quipola::window
