#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/virtual_clock.h"
#include "platform/terminal.h"

namespace quipola::testing {

// A terminal that plays back scripted input on the virtual clock and records what it was shown.
// An event scripted without a time is there at once; one with a time arrives when the virtual
// clock reaches it; one scripted "once shown" arrives when the screen shows a text, as a user
// answers a message box only once it is up. When the script runs out, input ends.
class ScriptedTerminal : public Terminal {
  public:
    explicit ScriptedTerminal(VirtualClock& clock) : clock_(clock) {}

    void show(const CellGrid& cells) override;
    std::optional<InputEvent> nextEvent(std::optional<std::chrono::nanoseconds> timeout) override;
    void discardPendingInput() override { script_.clear(); }
    void bell() override { bells_.push_back(clock_.now()); }
    WindowAbilities windowAbilities() const override { return abilities_; }
    // Carried out as a window would: going to full screen or back shows in the abilities.
    void carryOut(WindowRequest request) override;

    // Scripting.
    void send(InputEvent event, std::optional<std::chrono::nanoseconds> at = std::nullopt);
    void press(Key key, std::optional<std::chrono::nanoseconds> at = std::nullopt);
    void type(char32_t character, std::optional<std::chrono::nanoseconds> at = std::nullopt);
    void click(int column, int row, std::optional<std::chrono::nanoseconds> at = std::nullopt);
    void moveMouse(int column, int row, std::optional<std::chrono::nanoseconds> at = std::nullopt);
    void pressOnceShown(Key key, std::string_view shownText);
    void typeOnceShown(char32_t character, std::string_view shownText);
    void clickOnceShown(int column, int row, std::string_view shownText);
    // Stands for a window that can do this much; by default it is a terminal's, which can do
    // nothing.
    void giveAbilities(WindowAbilities abilities) { abilities_ = abilities; }

    // What was shown.
    const CellGrid& shown() const { return shown_; }
    struct Frame {
        std::chrono::nanoseconds at;
        CellGrid cells;
    };
    // Every frame that differed from the one before, with the virtual time it was shown.
    const std::vector<Frame>& history() const { return history_; }
    int frames() const { return frames_; }
    const std::vector<std::chrono::nanoseconds>& bells() const { return bells_; }
    bool scriptDone() const { return script_.empty(); }
    const std::vector<WindowRequest>& requests() const { return requests_; }

  private:
    struct Scripted {
        InputEvent event;
        std::optional<std::chrono::nanoseconds> at;
        std::optional<std::string> onceShown;
    };

    VirtualClock& clock_;
    std::deque<Scripted> script_;
    CellGrid shown_{};
    int frames_ = 0;
    std::vector<std::chrono::nanoseconds> bells_;
    std::vector<Frame> history_;
    WindowAbilities abilities_;
    std::vector<WindowRequest> requests_;
};

}  // namespace quipola::testing
