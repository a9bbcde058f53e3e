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

Action tell(Topic topic) {
    return [topic](Display& display, RunState& run) { jokes::tellJoke(topic, display, run); };
}

std::array<Binding, 27> makeBindingTable() {
    const Action none;
    return {{
        {Event::Click, 0, none},  // the form
        {Event::Click, 1, none},  // shome
        {Event::Click, 2, none},  // pline
        {Event::Click, 3, jokes::revealPunchLine},
        {Event::Click, 4, screens::exitSequence},
        {Event::Click, 5, screens::howToPlay},
        {Event::Click, 6, [](Display& display, RunState&) { screens::about(display); }},
        {Event::Click, 7, none},  // MIL
        {Event::Click, 8, tell(Topic::fatmil)},
        {Event::Click, 9, tell(Topic::uglymil)},
        {Event::Click, 10, tell(Topic::generalmil)},
        {Event::Click, 11, none},  // wife
        {Event::Click, 12, tell(Topic::wifeprob)},
        {Event::Click, 13, tell(Topic::wifecook)},
        {Event::Click, 14, tell(Topic::oldfather)},
        {Event::Click, 15, none},  // kid
        {Event::Click, 16, tell(Topic::dumbkid)},
        {Event::Click, 17, tell(Topic::schoolkid)},
        {Event::Click, 18, tell(Topic::generalkid)},
        {Event::Click, 19, none},  // mylife
        {Event::Click, 20, tell(Topic::mydoc)},
        {Event::Click, 21, tell(Topic::mycar)},
        {Event::Click, 22, tell(Topic::mechild)},
        {Event::Click, 23, none},  // myvac
        {Event::Click, 24, tell(Topic::nyvac)},
        {Event::Click, 25, tell(Topic::nyflt)},
        {Event::Click, 26, tell(Topic::othervac)},
    }};
}

}  // namespace

std::span<const Binding> bindingTable() {
    static const std::array<Binding, 27> table = makeBindingTable();
    return table;
}

void dispatch(std::span<const Binding> table, Event event, int control, Display& display,
              RunState& run) {
    for (const auto& binding : table) {
        if (binding.event != event || binding.control != control) continue;
        if (binding.action) binding.action(display, run);
        return;
    }
}

}  // namespace quipola::app
