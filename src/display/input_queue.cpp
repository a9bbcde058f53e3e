#include "display/input_queue.h"

#include "display/run_end.h"

namespace quipola::display {

InputQueue::InputQueue(Terminal& terminal, Clock& clock, Screen& screen)
    : terminal_(terminal), clock_(clock), screen_(screen) {}

void InputQueue::accept(const InputEvent& event) {
    if (const auto* key = std::get_if<KeyPress>(&event); key && key->key == Key::Break) {
        breakPressed_ = true;
        return;
    }
    if (std::holds_alternative<EndOfInput>(event)) {
        inputEnded_ = true;
        return;
    }
    if (const auto* mouse = std::get_if<MouseEvent>(&event)) {
        screen_.movePointer(mouse->column, mouse->row);
        if (mouse->action == MouseAction::Move) {
            screen_.present();
            return;
        }
    }
    if (queue_.size() < kCapacity) queue_.push_back(event);
}

void InputQueue::takeArrived() {
    while (!inputEnded_) {
        const auto event = terminal_.nextEvent(std::chrono::nanoseconds::zero());
        if (!event) return;
        accept(*event);
    }
}

void InputQueue::takeUntil(std::chrono::nanoseconds deadline, bool breakable) {
    while (!inputEnded_) {
        if (breakable) raiseIfEnded();
        const auto now = clock_.now();
        if (now >= deadline) return;
        if (const auto event = terminal_.nextEvent(deadline - now)) accept(*event);
    }
    if (breakable) raiseIfEnded();
    // With the terminal gone there is nothing left to read; the time still has to pass.
    if (const auto now = clock_.now(); now < deadline) clock_.sleepFor(deadline - now);
}

void InputQueue::raiseIfEnded() const {
    if (breakPressed_) throw RunEnded{RunEndCause::Break};
    if (inputEnded_) throw RunEnded{RunEndCause::EndOfInput};
}

std::optional<InputEvent> InputQueue::next(std::optional<std::chrono::nanoseconds> timeout) {
    const bool waitsForever = !timeout.has_value();
    const auto deadline = clock_.now() + timeout.value_or(std::chrono::nanoseconds::zero());
    for (;;) {
        raiseIfEnded();
        if (!queue_.empty()) {
            InputEvent event = queue_.front();
            queue_.pop_front();
            return event;
        }
        std::optional<std::chrono::nanoseconds> left;
        if (!waitsForever) {
            const auto now = clock_.now();
            if (now >= deadline) return std::nullopt;
            left = deadline - now;
        }
        if (const auto event = terminal_.nextEvent(left)) accept(*event);
    }
}

}  // namespace quipola::display
