#include "app/quipola_app.h"

#include <algorithm>

#include "app/bindings.h"
#include "app/control_list.h"
#include "app/surface_controls.h"
#include "display/run_end.h"

namespace quipola::app {

QuipolaApp::QuipolaApp(Terminal& terminal, Clock& clock, AudioOut& audio)
    : clock_(clock),
      screen_(terminal),
      input_(terminal, clock, screen_),
      display_(screen_, input_, terminal, clock, audio, quipolaSurfaces()),
      form_(quipolaForm(), screen_) {
    screen_.setPointerShape([this](int column, int row) { return form_.pointerAt(column, row); });
}

void QuipolaApp::showFirstFrame() {
    form_.paint();
    display_.clear(display::SurfaceId::form);
    display_.clear(display::SurfaceId::shome);
    display_.clear(display::SurfaceId::pline);
    screen_.present();
}

void QuipolaApp::step() {
    screen_.present();
    std::optional<std::chrono::nanoseconds> timeout;
    if (const auto restsAt = display_.soundRestsAt())
        timeout = std::max(std::chrono::nanoseconds::zero(), *restsAt - clock_.now());
    const auto event = input_.next(timeout);
    if (!event) {
        display_.letSoundRest();
        return;
    }
    const ui::FormOutcome outcome = form_.handle(*event);
    if (outcome.close) throw display::RunEnded{display::RunEndCause::Closed};
    if (outcome.click) {
        screen_.present();
        if (const auto control = controlWithIndex(*outcome.click))
            dispatch(bindingTable(), Event::Click, *control, display_, run_);
    }
}

void QuipolaApp::run() {
    for (;;) step();
}

}  // namespace quipola::app
