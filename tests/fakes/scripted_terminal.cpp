/*
 * Plays a queue of scripted input events against the virtual clock and records each frame it is
 * shown. nextEvent only ever takes the front of the queue, so events arrive strictly in script
 * order. A timed event moves the clock forward by sleeping on it, and a once-shown event waits
 * until show has put its text on the screen. The text check reads shown_, which show replaces on
 * every call.
 */
#include "fakes/scripted_terminal.h"

#include "support/text.h"

namespace quipola::testing {

void ScriptedTerminal::show(const CellGrid& cells) {
    // Only a frame that differs from the last recorded one joins the history, while frames_ counts
    // every call.
    if (history_.empty() || history_.back().cells != cells)
        history_.push_back({clock_.now(), cells});
    shown_ = cells;
    ++frames_;
}

std::optional<InputEvent> ScriptedTerminal::nextEvent(
    std::optional<std::chrono::nanoseconds> timeout) {
    const auto now = clock_.now();
    // A user answers what is on the screen only after seeing it: never to a look that does not
    // wait. And the screen cannot change while the program waits here.
    const bool waitsToBeSeen = !script_.empty() && script_.front().onceShown &&
                               (timeout == std::chrono::nanoseconds::zero() ||
                                !test::showsText(shown_, *script_.front().onceShown));
    // With a timeout, the wait passes on the clock and yields nothing, so the program can redraw.
    // A blocking wait could never end, since the screen cannot change meanwhile, so input ends
    // instead.
    if (waitsToBeSeen) {
        if (timeout) {
            clock_.sleepFor(*timeout);
            return std::nullopt;
        }
        return EndOfInput{};
    }
    if (script_.empty()) {
        if (timeout) {
            clock_.sleepFor(*timeout);
            return std::nullopt;
        }
        return EndOfInput{};
    }
    // An untimed event is due at once. Example: at 500 ms, with an event due at 800 ms, a 100 ms
    // timeout sleeps 100 ms and returns nothing, while a 400 ms timeout sleeps 300 ms and delivers
    // the event. Without a timeout, the clock sleeps until the event is due.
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

void ScriptedTerminal::carryOut(WindowRequest request) {
    requests_.push_back(request);
    // Every request is logged, but only FullScreen and Windowed change the abilities.
    if (request == WindowRequest::FullScreen) abilities_.isFullScreen = true;
    if (request == WindowRequest::Windowed) abilities_.isFullScreen = false;
}

void ScriptedTerminal::send(InputEvent event, std::optional<std::chrono::nanoseconds> at) {
    script_.push_back({event, at, std::nullopt});
}

void ScriptedTerminal::press(Key key, std::optional<std::chrono::nanoseconds> at) {
    send(KeyPress{key, 0}, at);
}

void ScriptedTerminal::type(char32_t character, std::optional<std::chrono::nanoseconds> at) {
    send(KeyPress{Key::Character, character}, at);
}

void ScriptedTerminal::click(int column, int row, std::optional<std::chrono::nanoseconds> at) {
    // Press and release share the same time, so the release follows the press with no time passing
    // between them.
    send(MouseEvent{MouseAction::Press, column, row}, at);
    send(MouseEvent{MouseAction::Release, column, row}, at);
}

void ScriptedTerminal::pressOnceShown(Key key, std::string_view shownText) {
    script_.push_back({KeyPress{key, 0}, std::nullopt, std::string(shownText)});
}

void ScriptedTerminal::typeOnceShown(char32_t character, std::string_view shownText) {
    script_.push_back({KeyPress{Key::Character, character}, std::nullopt, std::string(shownText)});
}

void ScriptedTerminal::clickOnceShown(int column, int row, std::string_view shownText) {
    script_.push_back(
        {MouseEvent{MouseAction::Press, column, row}, std::nullopt, std::string(shownText)});
    // The release waits on the same text as the press and always comes after it, because the queue
    // is served in order.
    script_.push_back(
        {MouseEvent{MouseAction::Release, column, row}, std::nullopt, std::string(shownText)});
}

void ScriptedTerminal::moveMouse(int column, int row, std::optional<std::chrono::nanoseconds> at) {
    send(MouseEvent{MouseAction::Move, column, row}, at);
}

}  // namespace quipola::testing
