#include "app/quipola_app.h"

#include "app/bindings.h"
#include "app/control_list.h"
#include "app/surface_controls.h"
#include "display/run_end.h"
#include "ui/window_commands.h"

namespace quipola::app {

QuipolaApp::QuipolaApp(Terminal& terminal, Clock& clock, AudioOut& audio)
    : terminal_(terminal),
      screen_(terminal),
      input_(terminal, clock),
      windows_(quipolaForm(), screen_),
      display_(screen_, input_, terminal, clock, audio, windows_, quipolaSurfaces()) {
    windows_.form().setWindowAbilities(terminal_.windowAbilities());
}

void QuipolaApp::showFirstFrame() {
    windows_.form().paint();
    display_.clear(display::SurfaceId::form);
    display_.clear(display::SurfaceId::shome);
    display_.clear(display::SurfaceId::pline);
    display_.present();
}

// Every key and click, here and in a message box an action puts up, comes from
// Display::nextInput and goes to Windows::handle.
void QuipolaApp::step() {
    const auto event = display_.nextInput();
    if (!event) return;
    // The window may have gone to full screen or back by itself (its own keys) meanwhile.
    windows_.form().setWindowAbilities(terminal_.windowAbilities());
    const ui::WindowOutcome outcome = windows_.handle(*event);
    if (outcome.close) throw display::RunEnded{display::RunEndCause::Closed};
    if (const auto request = ui::requestFor(outcome.command)) terminal_.carryOut(*request);
    if (outcome.click) {
        display_.present();
        if (const auto control = controlWithIndex(*outcome.click))
            dispatch(bindingTable(), Event::Click, *control, display_, run_);
    }
}

void QuipolaApp::run() {
    for (;;) step();
}

}  // namespace quipola::app
