#pragma once

#include <functional>
#include <span>

#include "display/display.h"
#include "state/run_state.h"

namespace quipola::app {

enum class Event { Click };

using Action = std::function<void(display::Display&, RunState&)>;

struct Binding {
    Event event;
    int control;
    Action action;  // empty: the click is bound to nothing
};

// One binding for each of the 27 controls, in control order.
std::span<const Binding> bindingTable();

// Runs the action of the first binding for that event and control; nothing if there is none.
void dispatch(std::span<const Binding> table, Event event, int control, display::Display& display,
              RunState& run);

}  // namespace quipola::app
