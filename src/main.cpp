// Quipola: ZU the comedian tells one-liners in a character terminal.

#include <clocale>
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/quipola_app.h"
#include "display/run_end.h"
#include "platform/curses_terminal.h"
#include "platform/sdl_audio_out.h"
#include "platform/stderr_parking.h"
#include "platform/system_clock.h"

namespace {

constexpr std::string_view kBreakMessage = "*Break*\n";
constexpr int kStartFailure = 1;

// Runs the form until the run ends, and says how it ended.
quipola::display::RunEndCause play(quipola::Terminal& terminal) {
    quipola::SystemClock clock;
    quipola::SdlAudioOut audio;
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

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto command = quipola::app::readCommandLine(arguments);
    using Request = quipola::app::CommandLine::Request;
    if (command.request != Request::Play) {
        std::fputs(command.text.c_str(), command.request == Request::Misuse ? stderr : stdout);
        return command.exitStatus;
    }

    std::setlocale(LC_ALL, "");
    std::string error;
    auto terminal = quipola::CursesTerminal::open(error);
    if (!terminal) {
        std::fprintf(stderr, "quipola: %s\n", error.c_str());
        return kStartFailure;
    }

    // Libraries below us (ALSA, SDL's drivers) talk on stderr; while the form is up that would
    // land in the middle of it.
    quipola::StderrParking stderrParking;
    stderrParking.park();

    const auto cause = play(*terminal);

    if (cause == quipola::display::RunEndCause::Break) terminal->discardPendingInput();
    terminal->restore();
    stderrParking.release();
    if (cause == quipola::display::RunEndCause::Break) {
        std::fwrite(kBreakMessage.data(), 1, kBreakMessage.size(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
