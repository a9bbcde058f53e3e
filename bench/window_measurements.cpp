/*
 * Times how long a windowed program takes from start to showing the box grey at one probe pixel on
 * an X display, and measures the Quipola window's activity while idle. Each timing opens its own X
 * connection, starts the child with SDL's dummy audio driver, and polls the root window's children
 * by class name, reading one pixel, until it is grey or kFrameTimeout passes.
 * measureWindowFirstFrames alternates Quipola and the floor within each run; measureWindowIdle
 * waits for the first frame, lets it settle, then diffs two process samples over the idle span.
 */
#include "window_measurements.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "child_process.h"
#include "x_display.h"

namespace quipola::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using window_test::ChildProcess;
using window_test::XDisplay;

constexpr auto kFrameTimeout = 15s;
// A blank cell inside the joke box (column 40, row 9) at twice the native size: light grey in
// Quipola's first frame, and in the floor's fill.
constexpr int kProbeX = 40 * 9 * 2 + 9;
// These work out to x 729 and y 296; a window no wider than 729 or no taller than 296 pixels is
// never probed.
constexpr int kProbeY = 9 * 16 * 2 + 8;
// Compared against the pixel's low 24 bits, so any higher bits do not matter.
constexpr unsigned long kBoxGrey = 0xAAAAAA;

// Closes the display on destruction; `display` is null when the open failed, which callers check.
struct XConnection {
    explicit XConnection(const std::string& name) : display(XOpenDisplay(name.c_str())) {}
    ~XConnection() {
        if (display != nullptr) XCloseDisplay(display);
    }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    Display* display;
};

// The top-level window of this program, if one is there: its class hint's name is the program's
// (the title is UTF-8, which XFetchName does not read).
std::optional<Window> windowOf(Display* display, const char* program) {
    Window root = DefaultRootWindow(display);
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Only direct children of the root are searched, and the first whose res_name matches is
    // taken.
    if (XQueryTree(display, root, &root, &parent, &children, &count) == 0) return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XClassHint hint{};
        if (XGetClassHint(display, children[i], &hint) != 0) {
            if (hint.res_name != nullptr && std::strcmp(hint.res_name, program) == 0)
                found = children[i];
            // XGetClassHint allocates both strings, so they are freed whether or not the name
            // matched.
            if (hint.res_name != nullptr) XFree(hint.res_name);
            if (hint.res_class != nullptr) XFree(hint.res_class);
        }
    }
    if (children != nullptr) XFree(children);
    return found;
}

bool showsBoxGrey(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 ||
        attributes.map_state != IsViewable || attributes.width <= kProbeX ||
        attributes.height <= kProbeY)
        return false;
    XImage* image = XGetImage(display, window, kProbeX, kProbeY, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel == kBoxGrey;
}

// Milliseconds from exec to the grey probe pixel, or nothing within the time.
std::optional<double> timeOneWindow(const XDisplay& x, const std::vector<std::string>& argv,
                                    const char* programName) {
    XConnection connection(x.name());
    if (connection.display == nullptr) return std::nullopt;
    // Errors from windows that go while they are looked at are expected; they must not end us.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // The clock starts before the child is spawned, so the time includes process creation.
    const auto start = Clock::now();
    ChildProcess started(argv, {x.environment(), "SDL_AUDIODRIVER=dummy"});
    std::optional<double> took;
    while (Clock::now() - start < kFrameTimeout) {
        if (const auto window = windowOf(connection.display, programName);
            window && showsBoxGrey(connection.display, *window)) {
            took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        // Polling every millisecond bounds how late a frame is seen, apart from the cost of the X
        // queries themselves.
        std::this_thread::sleep_for(1ms);
    }
    return took;
}

}  // namespace

WindowFirstFrames measureWindowFirstFrames(int runs) {
    WindowFirstFrames frames;
    const XDisplay x;
    if (!x.ready()) {
        frames.quipola.note = frames.floor.note = "Xvfb did not start";
        return frames;
    }
    for (int run = 0; run < runs; ++run) {
        // Both programs are started in each run, one after the other, so each pair meets the
        // machine in much the same state.
        if (const auto t = timeOneWindow(x, {QUIPOLA_PATH, "--window"}, "quipola"))
            frames.quipola.milliseconds.push_back(*t);
        if (const auto t = timeOneWindow(x, {WINDOW_FLOOR_PATH}, "quipola_window_floor"))
            frames.floor.milliseconds.push_back(*t);
    }
    // A program counts as measured only when every run produced a time; the times from the runs
    // that did show are kept either way.
    frames.quipola.measured = frames.quipola.milliseconds.size() == static_cast<std::size_t>(runs);
    frames.floor.measured = frames.floor.milliseconds.size() == static_cast<std::size_t>(runs);
    if (!frames.quipola.measured) frames.quipola.note = "the window's first frame did not show";
    if (!frames.floor.measured) frames.floor.note = "the floor's window did not show";
    return frames;
}

WindowIdle measureWindowIdle(std::chrono::seconds length) {
    WindowIdle idle;
    const XDisplay x;
    if (!x.ready()) {
        idle.note = "Xvfb did not start";
        return idle;
    }
    XConnection connection(x.name());
    ChildProcess program({QUIPOLA_PATH, "--window"}, {x.environment(), "SDL_AUDIODRIVER=dummy"});
    const auto start = Clock::now();
    bool shown = false;
    // Only whether the frame shows matters here, not when, so a coarser 10 ms poll serves.
    while (!shown && Clock::now() - start < kFrameTimeout) {
        const auto window = windowOf(connection.display, "quipola");
        shown = window && showsBoxGrey(connection.display, *window);
        if (!shown) std::this_thread::sleep_for(10ms);
    }
    if (!shown) {
        idle.note = "the window's first frame did not show";
        return idle;
    }
    // The sound device opens just after the first frame; let that settle before idling counts.
    std::this_thread::sleep_for(2s);
    // The settling pause falls before the first sample, so its activity is not counted.
    const ProcessSample before = sampleProcess(program.pid());
    std::this_thread::sleep_for(length);
    idle.idle = activityBetween(before, sampleProcess(program.pid()));
    // Validity follows the samples: a program gone at either moment leaves the run unmeasured.
    idle.measured = idle.idle.valid;
    return idle;
}

}  // namespace quipola::bench
