#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>

#include "display/screen.h"
#include "platform/clock.h"
#include "platform/terminal.h"

namespace quipola::display {

// Everything that reads the terminal goes through here. Keys and clicks that arrive while an action
// runs wait in order (up to a bound, the rest are dropped); pointer moves are shown at once;
// Ctrl+Break and the end of input are noted and raised at the next place that looks for them.
class InputQueue {
  public:
    static constexpr std::size_t kCapacity = 256;

    InputQueue(Terminal& terminal, Clock& clock, Screen& screen);

    // Takes in what has already arrived, without waiting.
    void takeArrived();

    // Takes in whatever arrives until the deadline on the clock. A breakable wait ends the run as
    // soon as Ctrl+Break arrives; any other runs to its end.
    void takeUntil(std::chrono::nanoseconds deadline, bool breakable);

    // Ends the run if Ctrl+Break was pressed or the input has ended.
    void raiseIfEnded() const;

    // The next key or click, waiting for it if none is queued (without a timeout, as long as it
    // takes); raises on Ctrl+Break and the end of input.
    std::optional<InputEvent> next(std::optional<std::chrono::nanoseconds> timeout);

    std::size_t waiting() const { return queue_.size(); }

  private:
    void accept(const InputEvent& event);

    Terminal& terminal_;
    Clock& clock_;
    Screen& screen_;
    std::deque<InputEvent> queue_;
    bool breakPressed_ = false;
    bool inputEnded_ = false;
};

}  // namespace quipola::display
