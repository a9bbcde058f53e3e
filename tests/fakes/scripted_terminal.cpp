#include "fakes/scripted_terminal.h"

namespace quipola::testing {

void ScriptedTerminal::show(const CellGrid& cells) {
    if (history_.empty() || history_.back().cells != cells)
        history_.push_back({clock_.now(), cells});
    shown_ = cells;
    ++frames_;
}

std::optional<InputEvent> ScriptedTerminal::nextEvent(
    std::optional<std::chrono::nanoseconds> timeout) {
    const auto now = clock_.now();
    if (script_.empty()) {
        if (timeout) {
            clock_.sleepFor(*timeout);
            return std::nullopt;
        }
        return EndOfInput{};
    }
    const auto due = script_.front().at.value_or(now);
    if (due > now) {
        if (timeout && now + *timeout < due) {
            clock_.sleepFor(*timeout);
            return std::nullopt;
        }
        clock_.sleepFor(due - now);
    }
    InputEvent event = script_.front().event;
    script_.pop_front();
    return event;
}

void ScriptedTerminal::send(InputEvent event, std::optional<std::chrono::nanoseconds> at) {
    script_.push_back({event, at});
}

void ScriptedTerminal::press(Key key, std::optional<std::chrono::nanoseconds> at) {
    send(KeyPress{key, 0}, at);
}

void ScriptedTerminal::type(char32_t character, std::optional<std::chrono::nanoseconds> at) {
    send(KeyPress{Key::Character, character}, at);
}

void ScriptedTerminal::click(int column, int row, std::optional<std::chrono::nanoseconds> at) {
    send(MouseEvent{MouseAction::Press, column, row}, at);
    send(MouseEvent{MouseAction::Release, column, row}, at);
}

void ScriptedTerminal::moveMouse(int column, int row, std::optional<std::chrono::nanoseconds> at) {
    send(MouseEvent{MouseAction::Move, column, row}, at);
}

}  // namespace quipola::testing
