/*
 * Runs the program under test in windowed mode on a given X display and works its window with X
 * command-line tools: xdotool finds the window, focuses it, types keys and moves and clicks the
 * pointer, and xwd photographs it. The constructor must find the window first; until it does the
 * window id stays empty and capture gives nothing. Each wait loop captures the window, keeps the
 * picture in last_, and compares it against the expected cells rendered at the picture's own size.
 * After a failed wait, differences reads last_ to name the cells that disagree.
 */
#include "window_session.h"

#include <sstream>
#include <thread>

#include "render/screen_image.h"

namespace quipola::window_test {
namespace {

using Clock = std::chrono::steady_clock;

// `extra` is taken by value, so the added entries go on a copy.
std::vector<std::string> programEnvironment(const XDisplay& display,
                                            std::vector<std::string> extra) {
    // No sound card in a test: the dummy driver behaves like one without making a sound.
    extra.push_back("SDL_AUDIODRIVER=dummy");
    extra.push_back(display.environment());
    return extra;
}

std::string firstLine(const std::string& text) {
    // Without a newline, find gives npos and the whole text is kept.
    return text.substr(0, text.find('\n'));
}

}  // namespace

WindowSession::WindowSession(const XDisplay& display,
                             const std::vector<std::string>& extraEnvironment)
    : display_(display.name()),
      program_({QUIPOLA_PATH, "--window"}, programEnvironment(display, extraEnvironment)) {
    // Polls every 50 ms for up to kStepTimeout and gives up at once if the program never started.
    const auto until = Clock::now() + kStepTimeout;
    while (program_.started() && Clock::now() < until) {
        const Finished search =
            run({"xdotool", "search", "--onlyvisible", "--classname", "^quipola$"});
        // xdotool lists one window id per line; the first is taken.
        if (search.status == 0 && !search.output.empty()) {
            window_ = firstLine(search.output);
            break;
        }
        std::this_thread::sleep_for(50ms);
    }
}

Finished WindowSession::run(const std::vector<std::string>& argv) const {
    // Every tool gets DISPLAY so it acts on the test's display rather than the one this process
    // inherited.
    return runToEnd(argv, {"DISPLAY=" + display_});
}

std::optional<Picture> WindowSession::capture() const {
    if (window_.empty()) return std::nullopt;
    const Finished taken = run({"xwd", "-silent", "-id", window_});
    // A failed xwd run means no picture.
    if (taken.status != 0) return std::nullopt;
    return pictureFromXwd(taken.output);
}

bool WindowSession::waitForCells(const CellGrid& cells, std::chrono::milliseconds timeout) {
    const auto until = Clock::now() + timeout;
    for (;;) {
        last_ = capture();
        if (last_) {
            const render::Image expected =
                render::renderScreenScaled(cells, last_->width, last_->height);
            if (expected.pixels == last_->pixels) return true;
        }
        if (Clock::now() >= until) return false;
        std::this_thread::sleep_for(50ms);
    }
}

bool WindowSession::waitFor(const std::function<bool(const Picture&)>& check,
                            std::chrono::milliseconds timeout) {
    const auto until = Clock::now() + timeout;
    for (;;) {
        last_ = capture();
        if (last_ && check(*last_)) return true;
        if (Clock::now() >= until) return false;
        std::this_thread::sleep_for(50ms);
    }
}

std::string WindowSession::differences(const CellGrid& cells) const {
    if (!last_) return "no picture of the window could be taken";
    const render::Image expected = render::renderScreenScaled(cells, last_->width, last_->height);
    const render::Fit fit = render::fitScreen(last_->width, last_->height);
    std::ostringstream out;
    out << "window " << last_->width << "x" << last_->height << ", scale " << fit.scale << "\n";
    int shown = 0;
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            bool same = true;
            for (int y = 0; y < render::kCellHeight * fit.scale && same; ++y) {
                for (int x = 0; x < render::kCellWidth * fit.scale && same; ++x) {
                    // Row-major pixel index inside the cell's scaled block: with fit.y 0, scale 2,
                    // row 1 and y 0, the pixel row is 2 * kCellHeight.
                    const std::size_t at = static_cast<std::size_t>(
                                               fit.y + row * render::kCellHeight * fit.scale + y) *
                                               static_cast<std::size_t>(last_->width) +
                                           static_cast<std::size_t>(
                                               fit.x + column * render::kCellWidth * fit.scale + x);
                    // A pixel past the end of the expected image counts as a difference.
                    same = at < expected.pixels.size() && expected.pixels[at] == last_->pixels[at];
                }
            }
            if (same) continue;
            // Only the first 20 differing cells are described, but every one is counted.
            if (++shown <= 20) {
                const Cell& cell = cellAt(cells, column, row);
                out << "  cell " << column << "," << row << " (code " << int{cell.code} << ", "
                    << int{cell.text} << " on " << int{cell.back} << ") differs\n";
            }
        }
    }
    out << shown << " cells differ";
    return out.str();
}

void WindowSession::key(const std::string& keys) {
    // --sync waits until the window has focus, so the keys reach it.
    run({"xdotool", "windowfocus", "--sync", window_});
    run({"xdotool", "key", "--clearmodifiers", keys});
}

void WindowSession::moveTo(int column, int row) {
    // A fresh capture gives the current window size, from which fitScreen derives the offset and
    // scale that turn a cell into pixels.
    const Picture size = capture().value_or(Picture{});
    const render::Fit fit = render::fitScreen(size.width, size.height);
    // Aims at the cell's centre: for column 2 this is fit.x plus two cell widths and half a cell
    // width, all times the scale.
    const int x = fit.x + (column * render::kCellWidth + render::kCellWidth / 2) * fit.scale;
    const int y = fit.y + (row * render::kCellHeight + render::kCellHeight / 2) * fit.scale;
    run({"xdotool", "mousemove", "--window", window_, "--sync", std::to_string(x),
         std::to_string(y)});
}

void WindowSession::click(int column, int row) {
    moveTo(column, row);
    // Button 1 is pressed and released where moveTo left the pointer.
    run({"xdotool", "click", "1"});
}

std::optional<int> WindowSession::waitExit(std::chrono::milliseconds timeout) {
    return program_.waitExit(timeout);
}

bool WindowSession::windowGone() const {
    // The window counts as gone once no visible window of the program's class is found.
    return run({"xdotool", "search", "--onlyvisible", "--classname", "^quipola$"}).output.empty();
}

}  // namespace quipola::window_test
