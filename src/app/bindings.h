#pragma once

#include <functional>
#include <span>

#include "app/control_name.h"
#include "display/display.h"
#include "state/run_state.h"

namespace quipola::app {

enum class Event { Click };

using Action = std::function<void(display::Display&, RunState&)>;

struct Binding {
    Event event;
    ControlName control;
    Action action;  // empty: the click is bound to nothing
};

// One binding for each control, in control order.
std::span<const Binding> bindingTable();

// Runs the action of the first binding for that event and control; nothing if there is none.
void dispatch(std::span<const Binding> table, Event event, ControlName control,
              display::Display& display, RunState& run);

}  // namespace quipola::app
