// Quipola: ZU the comedian tells one-liners in a character terminal, or in a window of its own.

#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/quipola_app.h"
#include "display/run_end.h"
#include "platform/curses_terminal.h"
#include "platform/sdl_audio_out.h"
#include "platform/stage_choice.h"
#include "platform/stderr_parking.h"
#include "platform/system_clock.h"
#include "platform/window/sdl_window.h"

namespace {

constexpr std::string_view kBreakMessage = "*Break*\n";
constexpr int kStartFailure = 1;
constexpr int kWriteFailure = 1;

quipola::StderrParking* gStderrParking = nullptr;

// An exception nothing caught (out of memory, say): the terminal and stderr come back first, and
// the window closes, so that the reason is seen; then the process ends as it would have.
[[noreturn]] void onUncaughtException() {
    quipola::CursesTerminal::leaveInEmergency();
    quipola::SdlWindow::leaveInEmergency();
    if (gStderrParking != nullptr) gStderrParking->release();
    const char* reason = "unknown error";
    try {
        if (const std::exception_ptr uncaught = std::current_exception()) {
            std::rethrow_exception(uncaught);
        }
    } catch (const std::bad_alloc&) {
        reason = "out of memory";
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
    }
    std::fputs("quipola: ", stderr);
    std::fputs(reason, stderr);
    std::fputs("\n", stderr);
    std::abort();
}

// Runs the form until the run ends, and says how it ended.
quipola::display::RunEndCause play(quipola::Terminal& terminal, quipola::SdlAudioOut& audio) {
    quipola::SystemClock clock;
    quipola::app::QuipolaApp app(terminal, clock, audio);
    try {
        app.showFirstFrame();
        // Only now: a sound server may take its time, and the form should not wait for it.
        audio.open();
        app.run();
    } catch (const quipola::display::RunEnded& ended) {
        return ended.cause;
    }
}

void sayBreak() {
    std::fwrite(kBreakMessage.data(), 1, kBreakMessage.size(), stdout);
    std::fflush(stdout);
}

int playInTerminal() {
    // Libraries below us (ALSA, SDL's drivers) talk on stderr; while the form is up that would
    // land in the middle of it. Its descriptors are taken first: without them nothing is drawn.
    quipola::StderrParking stderrParking;
    if (!stderrParking.prepare()) {
        std::fputs("quipola: no file descriptor left to keep library messages off the screen\n",
                   stderr);
        return kStartFailure;
    }
    std::string error;
    auto terminal = quipola::CursesTerminal::open(error);
    if (!terminal) {
        std::fprintf(stderr, "quipola: %s\n", error.c_str());
        return kStartFailure;
    }
    stderrParking.park();
    gStderrParking = &stderrParking;

    const auto cause = [&] {
        quipola::SdlAudioOut audio;
        return play(*terminal, audio);
    }();

    if (cause == quipola::display::RunEndCause::Break) terminal->discardPendingInput();
    terminal->restore();
    stderrParking.release();
    gStderrParking = nullptr;
    if (cause == quipola::display::RunEndCause::Break) sayBreak();
    return 0;
}

// A signal that ended the input ends the process too, as it would have without the window.
void endAsSignalled(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Nothing is drawn on a terminal here: what libraries say on stderr may go where it goes.
int playInWindow() {
    quipola::SdlAudioOut audio;
    std::string error;
    auto window = quipola::SdlWindow::open(audio, error);
    if (!window) {
        std::fprintf(stderr, "quipola: %s\n", error.c_str());
        return kStartFailure;
    }

    const auto cause = play(*window, audio);

    if (cause == quipola::display::RunEndCause::Break) window->discardPendingInput();
    audio.close();
    window->restore();
    if (cause == quipola::display::RunEndCause::Break) sayBreak();
    if (const auto signal = window->endingSignal()) endAsSignalled(*signal);
    return 0;
}

// Help and version go to standard output, the usage to stderr. As with the GNU tools, an answer
// that could not be written (a full disk, say) fails the command instead of passing in silence.
int answer(const quipola::app::CommandLine& command) {
    if (command.request == quipola::app::CommandLine::Request::Misuse) {
        std::fputs(command.text.c_str(), stderr);
        return command.exitStatus;
    }
    const bool written =
        std::fwrite(command.text.data(), 1, command.text.size(), stdout) == command.text.size() &&
        std::fflush(stdout) == 0;
    if (!written) {
        std::fprintf(stderr, "quipola: write error: %s\n", std::strerror(errno));
        return kWriteFailure;
    }
    return command.exitStatus;
}

// What the command line asked for, in the stage choice's own terms.
quipola::StageRequest stageRequested(quipola::app::CommandLine::Stage stage) {
    using Stage = quipola::app::CommandLine::Stage;
    switch (stage) {
        case Stage::Window:
            return quipola::StageRequest::Window;
        case Stage::Terminal:
            return quipola::StageRequest::Terminal;
        case Stage::Automatic:
            break;
    }
    return quipola::StageRequest::Automatic;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto command = quipola::app::readCommandLine(arguments);
    using Request = quipola::app::CommandLine::Request;
    if (command.request != Request::Play) return answer(command);

    quipola::openMissingStandardDescriptors();
    std::setlocale(LC_ALL, "");
    std::set_terminate(onUncaughtException);
    const quipola::Stage stage = quipola::chooseStage(
        isatty(STDIN_FILENO) == 1, isatty(STDOUT_FILENO) == 1,
        quipola::displayNamed(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")),
        stageRequested(command.stage));
    return stage == quipola::Stage::Window ? playInWindow() : playInTerminal();
}
