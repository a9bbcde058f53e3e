#include "platform/window/sdl_window.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "platform/sdl_library.h"
#include "platform/window/display_drivers.h"
#include "platform/window/keyboard_input.h"
#include "platform/window/pointer_input.h"
#include "platform/window/signal_relay.h"
#include "platform/window/window_canvas.h"
#include "platform/window/window_size.h"
#include "render/screen_image.h"

namespace quipola {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* kTitle = "Quipola";

// A sound device plays a little behind the clock: the speaker rests this long after the bell's
// note has ended by the clock, so that its tail is not cut.
constexpr std::chrono::milliseconds kSoundTail{200};

// Hints read when SDL's video starts.
struct Hint {
    const char* name;
    const char* value;
};
constexpr Hint kHints[] = {
    // Ctrl+C and the ending signals are the program's, relayed into the wait by its own handlers.
    {SDL_HINT_NO_SIGNAL_HANDLERS, "1"},
    // The close button is Alt+F4 and nothing more: SDL is not to add a quit event of its own.
    {SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0"},
    // A window that waits for a joke to be picked has no reason to keep the display awake.
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
};

// Whether SDL opened its video on a display server, or on a driver the user asked for.
bool onADisplay(const SdlLibrary& sdl) {
    return std::getenv("SDL_VIDEODRIVER") != nullptr ||
           window::showsOnADisplay(sdl.getCurrentVideoDriver());
}

SdlWindow* gOpen = nullptr;

// Whole milliseconds left until a moment, rounded up so that the wait never ends just short of it
// and spins; none left is 0.
int millisecondsUntil(SteadyClock::time_point moment) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(moment - SteadyClock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
}

}  // namespace

struct SdlWindow::Impl {
    Impl(const SdlLibrary& library, AudioOut& out) : sdl(library), speaker(out) {}

    const SdlLibrary& sdl;
    AudioOut& speaker;
    SDL_Window* window = nullptr;
    std::unique_ptr<window::WindowCanvas> canvas;
    std::unique_ptr<window::SignalRelay> relay;
    Uint32 wakeEvent = 0;  // the event type the relay pushes
    bool active = false;
    bool ended = false;
    std::optional<int> endingSignal;
    std::deque<InputEvent> pending;
    window::KeyboardInput keyboard;
    window::PointerInput pointer;
    bool cursorShown = true;
    std::optional<SteadyClock::time_point> speakerRestsAt;  // after the bell's note

    // Acts on what the signal handlers noted: Ctrl+Break for each SIGINT, the end of input for
    // SIGTERM and SIGHUP.
    void takeSignals() {
        if (!relay) return;
        const window::SignalRelay::Caught caught = relay->take();
        for (int i = 0; i < caught.interrupts; ++i) pending.emplace_back(KeyPress{Key::Break, 0});
        if (caught.ending && !endingSignal) {
            endingSignal = caught.ending;
            ended = true;
        }
    }

    bool fullScreen() const { return (sdl.getWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

    void setFullScreen(bool fill) {
        sdl.setWindowFullscreen(window, fill ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }

    // The system's pointer is hidden over the screen, where the program draws its own, and shown
    // over the bars and outside.
    void followPointer() {
        const bool show = !pointer.overScreen();
        if (show == cursorShown) return;
        sdl.showCursor(show ? SDL_ENABLE : SDL_DISABLE);
        cursorShown = show;
    }

    void handleWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_CLOSE:
                pending.emplace_back(KeyPress{Key::AltF4, 0});
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                canvas->resize();
                canvas->present();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                canvas->present();
                break;
            default:
                break;
        }
    }

    void handle(const SDL_Event& event) {
        if (event.type == wakeEvent) return;  // the signals are taken on every turn of the wait
        if (event.type == SDL_QUIT) {
            pending.emplace_back(KeyPress{Key::AltF4, 0});
            return;
        }
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            canvas->recreate();
            return;
        }
        if (const auto read = window::keyboardEventFrom(event)) {
            const window::KeyboardOutcome outcome = keyboard.take(*read);
            for (const KeyPress& key : outcome.keys) pending.emplace_back(key);
            if (outcome.toggleFullScreen) setFullScreen(!fullScreen());
        }
        if (const auto read = window::pointerEventFrom(event, canvas->area())) {
            if (read->kind == window::PointerEvent::Kind::ButtonDown) keyboard.interrupt();
            if (const auto report = pointer.take(*read, canvas->fit()))
                pending.emplace_back(*report);
            followPointer();
        }
        if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window);
    }

    // Waits for one SDL event up to the deadline (none: for as long as it takes) and acts on it.
    // Whether one came.
    bool waitAndHandle(std::optional<SteadyClock::time_point> deadline) {
        SDL_Event event;
        const bool came = deadline ? sdl.waitEventTimeout(&event, millisecondsUntil(*deadline)) != 0
                                   : sdl.waitEvent(&event) != 0;
        if (came) handle(event);
        return came;
    }

    // Acts on every SDL event that has already arrived, without waiting.
    void takeArrived() {
        SDL_Event event;
        while (sdl.waitEventTimeout(&event, 0) != 0) handle(event);
    }

    // Rests the speaker if the bell's note is over.
    void restSpeakerIfDue() {
        if (speakerRestsAt && SteadyClock::now() >= *speakerRestsAt) {
            speakerRestsAt.reset();
            speaker.rest();
        }
    }

    void close() {
        if (!active) return;
        active = false;
        // First, while SDL is still up: the relay's thread pushes SDL events.
        relay.reset();
        if (speakerRestsAt) {
            speakerRestsAt.reset();
            speaker.rest();
        }
        if (!cursorShown) sdl.showCursor(SDL_ENABLE);
        canvas.reset();
        sdl.destroyWindow(window);
        window = nullptr;
        sdl.stop(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<SdlWindow> SdlWindow::open(AudioOut& speaker, std::string& error) {
    if (gOpen != nullptr) {
        error = "the window is open already";
        return nullptr;
    }
    const SdlLibrary* sdl = SdlLibrary::shared();
    if (sdl == nullptr) {
        error = "cannot open a window: SDL2 (libSDL2-2.0.so.0) cannot be loaded";
        return nullptr;
    }
    // Only a display server shows the window: without one SDL would settle for a driver that
    // draws where no one sees it (offscreen, say), and polls for events besides. Only those the
    // environment names are tried, so that no other says why it cannot start. SDL_VIDEODRIVER in
    // the environment still picks any driver.
    const std::string drivers =
        window::displayDrivers(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (drivers.empty() && !driverChosen) {
        error = "cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY names a display";
        return nullptr;
    }
    for (const Hint& hint : kHints) sdl->setHint(hint.name, hint.value);
    if (!drivers.empty()) sdl->setHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    // Video alone (with its events): the joystick and sensor subsystems would have the event wait
    // look at them every millisecond. The speaker starts SDL's audio itself.
    if (sdl->initSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: no display can be reached (") + sdl->getError() +
                ")";
        sdl->stop(0);
        return nullptr;
    }
    if (!onADisplay(*sdl)) {
        error = std::string("cannot open a window: no display can be reached (SDL offers only ") +
                sdl->getCurrentVideoDriver() + ")";
        sdl->stop(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(*sdl, speaker);
    // Gives back what was taken so far if the opening fails further on.
    const auto fail = [&](const std::string& why) {
        impl->canvas.reset();
        if (impl->window != nullptr) sdl->destroyWindow(impl->window);
        sdl->stop(SDL_INIT_VIDEO);
        error = why;
        return nullptr;
    };

    SDL_Rect usable{0, 0, render::kImageWidth, render::kImageHeight};
    sdl->getDisplayUsableBounds(0, &usable);
    const int scale = window::openingScale(usable.w, usable.h);
    impl->window = sdl->createWindow(kTitle, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                     render::kImageWidth * scale, render::kImageHeight * scale,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (impl->window == nullptr)
        return fail(std::string("cannot open a window: ") + sdl->getError());
    // Never smaller than the screen at its own size, which would cut it.
    sdl->setWindowMinimumSize(impl->window, render::kImageWidth, render::kImageHeight);
    impl->canvas = window::WindowCanvas::create(*sdl, impl->window, error);
    if (!impl->canvas) return fail(error);

    impl->wakeEvent = sdl->registerEvents(1);
    if (impl->wakeEvent == static_cast<Uint32>(-1))
        return fail(std::string("cannot open a window: ") + sdl->getError());
    const Uint32 wakeEvent = impl->wakeEvent;
    impl->relay = window::SignalRelay::start(
        [sdl, wakeEvent] {
            SDL_Event wake{};
            wake.type = wakeEvent;
            sdl->pushEvent(&wake);
        },
        error);
    if (!impl->relay) return fail(error);

    sdl->startTextInput();
    impl->active = true;
    std::unique_ptr<SdlWindow> opened(new SdlWindow(std::move(impl)));
    gOpen = opened.get();
    return opened;
}

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlWindow::~SdlWindow() {
    restore();
}

void SdlWindow::show(const CellGrid& cells) {
    // The canvas keeps what it drew, to show again whenever the window needs it.
    if (impl_->active) impl_->canvas->draw(cells);
}

std::optional<InputEvent> SdlWindow::nextEvent(std::optional<std::chrono::nanoseconds> timeout) {
    Impl& impl = *impl_;
    std::optional<SteadyClock::time_point> deadline;
    if (timeout) deadline = SteadyClock::now() + *timeout;
    // Even with no time left, what has already arrived is read once.
    bool lookedAfterDeadline = false;
    for (;;) {
        impl.takeSignals();
        if (!impl.active || impl.ended) return EndOfInput{};
        if (!impl.pending.empty()) {
            InputEvent event = impl.pending.front();
            impl.pending.pop_front();
            return event;
        }
        if (deadline && SteadyClock::now() >= *deadline) {
            if (lookedAfterDeadline) return std::nullopt;
            lookedAfterDeadline = true;
            impl.takeArrived();
            continue;
        }
        // Waiting with no end means nothing else is sounding: the speaker rests once the bell's
        // note is over, and not before, lest the note be cut.
        impl.restSpeakerIfDue();
        const auto until = deadline ? deadline : impl.speakerRestsAt;
        if (!impl.waitAndHandle(until) && !until) {
            // An untimed wait that returns with nothing is SDL failing: there is no more input.
            impl.ended = true;
        }
    }
}

void SdlWindow::discardPendingInput() {
    Impl& impl = *impl_;
    impl.pending.clear();
    if (!impl.active) return;
    impl.sdl.pumpEvents();
    impl.sdl.flushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
}

void SdlWindow::bell() {
    Impl& impl = *impl_;
    if (!impl.active) return;
    impl.speaker.playSquare(kBellHertz, kBellLength);
    impl.speakerRestsAt = SteadyClock::now() + kBellLength + kSoundTail;
}

WindowAbilities SdlWindow::windowAbilities() const {
    if (!impl_->active) return {};
    return {.minimize = true, .fullScreen = true, .isFullScreen = impl_->fullScreen()};
}

void SdlWindow::carryOut(WindowRequest request) {
    Impl& impl = *impl_;
    if (!impl.active) return;
    switch (request) {
        case WindowRequest::Minimize:
            impl.sdl.minimizeWindow(impl.window);
            break;
        case WindowRequest::FullScreen:
            impl.setFullScreen(true);
            break;
        case WindowRequest::Windowed:
            impl.setFullScreen(false);
            break;
    }
}

void SdlWindow::restore() {
    impl_->close();
    if (gOpen == this) gOpen = nullptr;
}

std::optional<int> SdlWindow::endingSignal() const {
    return impl_->endingSignal;
}

void SdlWindow::leaveInEmergency() {
    if (gOpen != nullptr) gOpen->restore();
}

}  // namespace quipola
