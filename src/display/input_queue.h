#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>

#include "display/geometry.h"
#include "platform/clock.h"
#include "platform/terminal.h"

namespace quipola::display {

// Everything that reads the terminal goes through here. Keys and clicks wait in order (up to a
// bound, the rest are dropped) for the window layer to take them; where the mouse was last seen is
// kept for the screen; Ctrl+Break and the end of input are noted and raised at the next place that
// looks for them. Nothing here says what a key or a click means.
class InputQueue {
  public:
    static constexpr std::size_t kCapacity = 256;

    InputQueue(Terminal& terminal, Clock& clock);

    // Takes in what has already arrived, without waiting.
    void takeArrived();

    // Why a read ended.
    enum class Woke {
        Deadline,      // the time ran out, or the input ended with no deadline to keep
        PointerMoved,  // the mouse moved: the caller shows the pointer and reads on
        InputWaiting,  // a key or click is queued (only when asked to stop for one)
    };

    // Reads until the deadline, without one until something comes. A breakable read ends the run
    // as soon as Ctrl+Break or the end of input arrives; any other keeps the time, even with the
    // terminal gone.
    Woke readUntil(std::optional<std::chrono::nanoseconds> deadline, bool stopForInput,
                   bool breakable);

    // Ends the run if Ctrl+Break was pressed or the input has ended.
    void raiseIfEnded() const;

    // The oldest queued key or click.
    std::optional<InputEvent> pop();

    // The cell the mouse was last reported over.
    std::optional<Place> pointer() const { return pointer_; }

    std::size_t waiting() const { return queue_.size(); }

    // Takes out the keys and clicks queued so far. A message box answers only what comes after
    // it is drawn; what was typed before it waits for the end of the action, like the rest.
    std::deque<InputEvent> setAside();

    // Puts input that was set aside back in front of what came since, within the bound.
    void putBack(std::deque<InputEvent> earlier);

  private:
    // Queues or notes one event; whether it was a bare pointer move.
    bool accept(const InputEvent& event);

    Terminal& terminal_;
    Clock& clock_;
    std::deque<InputEvent> queue_;
    std::optional<Place> pointer_;
    bool breakPressed_ = false;
    bool inputEnded_ = false;
};

}  // namespace quipola::display
