/*
 * Maps each control of the form to what a click on it does, and runs the matching action.
 * makeBindingTable lists one Binding per control in ControlName order. The form, its two boxes and
 * the five menu titles get an empty Action. bindingTable builds that list once and hands it out as
 * a span, and dispatch scans it for the event and control it is given.
 */
#include "app/bindings.h"

#include <array>

#include "jokes/punch_line.h"
#include "jokes/teller.h"
#include "screens/about.h"
#include "screens/exit_sequence.h"
#include "screens/how_to_play.h"

namespace quipola::app {

namespace {

using display::Display;
using jokes::Topic;

// The topic is captured by value, so each Action keeps its own topic after tell returns.
Action tell(Topic topic) {
    return [topic](Display& display, RunState& run) { jokes::tellJoke(topic, display, run); };
}

std::array<Binding, kControlCount> makeBindingTable() {
    using enum ControlName;
    // A default-constructed std::function is empty; dispatch tests for that, so a click on such a
    // control does nothing.
    const Action none;
    // The outer braces initialise the std::array and the inner ones its built-in array. The 27
    // entries follow the ControlName order, which is what the header promises.
    return {{
        {Event::Click, Quipola, none},
        {Event::Click, shome, none},
        {Event::Click, pline, none},
        {Event::Click, punchme, jokes::revealPunchLine},
        {Event::Click, gogo, screens::exitSequence},
        {Event::Click, howto, screens::howToPlay},
        {Event::Click, ME, [](Display& display, RunState&) { screens::about(display); }},
        {Event::Click, MIL, none},
        {Event::Click, fatmil, tell(Topic::fatmil)},
        {Event::Click, uglymil, tell(Topic::uglymil)},
        {Event::Click, generalmil, tell(Topic::generalmil)},
        {Event::Click, wife, none},
        {Event::Click, wifeprob, tell(Topic::wifeprob)},
        {Event::Click, wifecook, tell(Topic::wifecook)},
        {Event::Click, oldfather, tell(Topic::oldfather)},
        {Event::Click, kid, none},
        {Event::Click, dumbkid, tell(Topic::dumbkid)},
        {Event::Click, schoolkid, tell(Topic::schoolkid)},
        {Event::Click, generalkid, tell(Topic::generalkid)},
        {Event::Click, mylife, none},
        {Event::Click, mydoc, tell(Topic::mydoc)},
        {Event::Click, mycar, tell(Topic::mycar)},
        {Event::Click, mechild, tell(Topic::mechild)},
        {Event::Click, myvac, none},
        {Event::Click, nyvac, tell(Topic::nyvac)},
        {Event::Click, nyflt, tell(Topic::nyflt)},
        {Event::Click, othervac, tell(Topic::othervac)},
    }};
}

}  // namespace

std::span<const Binding> bindingTable() {
    // A function-local static is built on first call only, so the span returned below stays valid
    // for the rest of the run.
    static const std::array<Binding, kControlCount> table = makeBindingTable();
    return table;
}

void dispatch(std::span<const Binding> table, Event event, ControlName control, Display& display,
              RunState& run) {
    for (const auto& binding : table) {
        if (binding.event != event || binding.control != control) continue;
        // It returns even when the action is empty, so a later binding for the same event and
        // control would never run.
        if (binding.action) binding.action(display, run);
        return;
    }
}

}  // namespace quipola::app
