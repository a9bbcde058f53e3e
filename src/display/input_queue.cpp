/*
 * Reads the terminal into a bounded queue of keys and clicks. It keeps the cell the pointer was
 * last seen over and notes Ctrl+Break and the end of input as flags instead of queueing them.
 * readUntil waits and takeArrived only polls; both hand each event to accept. A breakable read
 * throws RunEnded through raiseIfEnded once a flag is set. setAside and putBack let a message box
 * answer only newer input while earlier input keeps its place ahead.
 */
#include "display/input_queue.h"

#include <utility>

#include "display/run_end.h"

namespace quipola::display {

InputQueue::InputQueue(Terminal& terminal, Clock& clock) : terminal_(terminal), clock_(clock) {}

// The pointer cell is updated before the capacity check, so a move or click is still seen when the
// queue is full; once 256 events wait, further keys and clicks are dropped.
bool InputQueue::accept(const InputEvent& event) {
    if (const auto* key = std::get_if<KeyPress>(&event); key && key->key == Key::Break) {
        breakPressed_ = true;
        return false;
    }
    if (std::holds_alternative<EndOfInput>(event)) {
        inputEnded_ = true;
        return false;
    }
    if (const auto* mouse = std::get_if<MouseEvent>(&event)) {
        pointer_ = Place{mouse->column, mouse->row};
        if (mouse->action == MouseAction::Move) return true;
    }
    if (queue_.size() < kCapacity) queue_.push_back(event);
    return false;
}

void InputQueue::takeArrived() {
    while (!inputEnded_) {
        // A zero timeout polls without waiting.
        const auto event = terminal_.nextEvent(std::chrono::nanoseconds::zero());
        if (!event) return;
        accept(*event);
    }
}

InputQueue::Woke InputQueue::readUntil(std::optional<std::chrono::nanoseconds> deadline,
                                       bool stopForInput, bool breakable) {
    // Checked on every pass, so a Break noted by the previous pass's accept ends a breakable read
    // before it waits again.
    while (!inputEnded_) {
        if (breakable) raiseIfEnded();
        if (stopForInput && !queue_.empty()) return Woke::InputWaiting;
        std::optional<std::chrono::nanoseconds> left;
        if (deadline) {
            const auto now = clock_.now();
            if (now >= *deadline) return Woke::Deadline;
            left = *deadline - now;
        }
        if (const auto event = terminal_.nextEvent(left); event && accept(*event))
            return Woke::PointerMoved;
    }
    // Once input has ended, a breakable read throws; any other read sleeps out what is left of its
    // deadline.
    if (breakable) raiseIfEnded();
    // With the terminal gone there is nothing left to read; the time still has to pass.
    if (deadline) {
        if (const auto now = clock_.now(); now < *deadline) clock_.sleepFor(*deadline - now);
    }
    return Woke::Deadline;
}

void InputQueue::raiseIfEnded() const {
    if (breakPressed_) throw RunEnded{RunEndCause::Break};
    if (inputEnded_) throw RunEnded{RunEndCause::EndOfInput};
}

std::optional<InputEvent> InputQueue::pop() {
    if (queue_.empty()) return std::nullopt;
    InputEvent event = queue_.front();
    queue_.pop_front();
    return event;
}

std::deque<InputEvent> InputQueue::setAside() {
    return std::exchange(queue_, {});
}

// Earlier events stay first and newer ones are appended until the bound. With 250 set aside and 10
// new, only the first 6 new ones survive.
void InputQueue::putBack(std::deque<InputEvent> earlier) {
    for (InputEvent& event : queue_) {
        if (earlier.size() == kCapacity) break;
        earlier.push_back(std::move(event));
    }
    queue_ = std::move(earlier);
}

}  // namespace quipola::display
