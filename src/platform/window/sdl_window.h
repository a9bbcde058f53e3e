#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio_out.h"
#include "platform/terminal.h"

namespace quipola {

// A window of the program's own, through SDL2: the 80 x 25 screen drawn at 720 x 400 in the PC's
// font and colours, as large as whole-number scaling allows, and the keys and mouse of the window
// delivered as a terminal delivers them. The window can be made an icon and can fill the screen
// (Alt+Enter, F11, or the form's own buttons); its close button is Alt+F4. Its bell is a short
// beep on the speaker. SIGINT is Ctrl+Break, and SIGTERM and SIGHUP end the input.
//
// Waiting for input sleeps until something happens: nothing of SDL runs that would poll.
// Only one can be open at a time: the signal handlers are process-wide.
class SdlWindow : public Terminal {
  public:
    static constexpr double kBellHertz = 800.0;
    static constexpr std::chrono::milliseconds kBellLength{125};

    // Opens the window on the display, ringing the bell on `speaker`, which must outlive it.
    // Nothing, with `error` set to one line saying why (without the program's name), where SDL
    // or a display cannot be had.
    static std::unique_ptr<SdlWindow> open(AudioOut& speaker, std::string& error);

    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void show(const CellGrid& cells) override;
    std::optional<InputEvent> nextEvent(std::optional<std::chrono::nanoseconds> timeout) override;
    void discardPendingInput() override;
    void bell() override;
    WindowAbilities windowAbilities() const override;
    void carryOut(WindowRequest request) override;

    // Closes the window and puts the signal handlers back. Safe to call more than once; nothing
    // is drawn after it, and nextEvent reports the end of input.
    void restore();

    // SIGTERM or SIGHUP, where one of them ended the input: once the window is closed the process
    // ends as that signal would have ended it, as it does in a terminal.
    std::optional<int> endingSignal() const;

    // Closes the window at once, from anywhere (a terminate handler, say).
    static void leaveInEmergency();

  private:
    struct Impl;
    explicit SdlWindow(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace quipola
