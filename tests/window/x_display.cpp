#include "x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace quipola::window_test {
namespace {

constexpr int kStartTimeoutMilliseconds = 10000;

// Reads the display number Xvfb writes once it accepts connections.
std::string readDisplayNumber(int descriptor) {
    std::string number;
    pollfd waiting{descriptor, POLLIN, 0};
    while (poll(&waiting, 1, kStartTimeoutMilliseconds) == 1) {
        char c = 0;
        if (read(descriptor, &c, 1) != 1) break;
        if (c == '\n') return number;
        number.push_back(c);
    }
    return {};
}

// Whether a window manager has taken the screen: it then names itself on the root window.
bool managerRunning(const std::string& display) {
    return runToEnd({"wmctrl", "-m"}, {"DISPLAY=" + display}).status == 0;
}

}  // namespace

XDisplay::XDisplay(Manager manager) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    const std::string geometry =
        std::to_string(kDisplayWidth) + "x" + std::to_string(kDisplayHeight) + "x24";
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0",
                                 geometry, "-nolisten", "tcp", "-noreset"},
        std::vector<std::string>{}, pipeEnds[1]);
    close(pipeEnds[1]);
    const std::string number = server_->started() ? readDisplayNumber(pipeEnds[0]) : "";
    close(pipeEnds[0]);
    if (number.empty()) return;
    const std::string display = ":" + number;

    if (manager == Manager::Openbox) {
        manager_ =
            std::make_unique<ChildProcess>(std::vector<std::string>{"openbox", "--sm-disable"},
                                           std::vector<std::string>{"DISPLAY=" + display});
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!managerRunning(display)) {
            if (std::chrono::steady_clock::now() >= until) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // The pointer starts in the middle of the screen, where the window may open; the program
    // would draw its own pointer wherever it came in. Out in the corner, beyond any window of
    // ours, it is nowhere until a test moves it.
    runToEnd({"xdotool", "mousemove", std::to_string(kDisplayWidth - 1),
              std::to_string(kDisplayHeight - 1)},
             {"DISPLAY=" + display});
    name_ = display;
}

}  // namespace quipola::window_test
