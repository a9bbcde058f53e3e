#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/control_list.h"
#include "app/surface_controls.h"
#include "display/screen.h"
#include "display/surface.h"
#include "fakes/scripted_terminal.h"
#include "fakes/virtual_clock.h"
#include "support/text.h"
#include "ui/form_window.h"

namespace quipola::ui::test {

// The form Quipola shown on a screen over a scripted terminal, as it first appears: painted, then
// its three surfaces cleared.
class ShownForm : public ::testing::Test {
  protected:
    ShownForm() {
        window.paint();
        for (auto& surface : surfaces) surface.clear();
    }

    WindowOutcome key(Key k, char32_t character = 0) {
        return window.handle(InputEvent{KeyPress{k, character}});
    }

    // Every key in turn; the outcome of the last.
    WindowOutcome keys(std::initializer_list<Key> sequence) {
        WindowOutcome last;
        for (Key k : sequence) last = key(k);
        return last;
    }

    WindowOutcome mouse(MouseAction action, int column, int row) {
        return window.handle(InputEvent{MouseEvent{action, column, row}});
    }

    // A press and a release over the same cell; the outcome of the release.
    WindowOutcome click(int column, int row) {
        const WindowOutcome pressed = mouse(MouseAction::Press, column, row);
        EXPECT_FALSE(pressed.click.has_value());
        EXPECT_FALSE(pressed.close);
        return mouse(MouseAction::Release, column, row);
    }

    CellGrid shown() const { return screen.composed(); }

    static std::string text(const CellGrid& cells, int column, int row, int count) {
        return quipola::test::rowText(cells, row, column, column + count);
    }

    static std::string row(const CellGrid& cells, int r) {
        return text(cells, 0, r, kScreenColumns);
    }

    // The column where the text first shows on a row of what the user sees, or -1.
    int find(std::string_view what, int r) const {
        const auto at = row(shown(), r).find(what);
        return at == std::string::npos ? -1 : static_cast<int>(at);
    }

    // The first row, from the top, where the text shows; -1 when it shows nowhere.
    int findRow(std::string_view what) const {
        for (int r = 0; r < kScreenRows; ++r)
            if (find(what, r) >= 0) return r;
        return -1;
    }

    testing::VirtualClock clock;
    testing::ScriptedTerminal terminal{clock};
    display::Screen screen{terminal};
    FormWindow window{app::quipolaForm(), screen};
    display::SurfaceLayouts layouts = app::quipolaSurfaces();
    std::array<display::Surface, 3> surfaces{display::Surface(screen.base(), layouts[0]),
                                             display::Surface(screen.base(), layouts[1]),
                                             display::Surface(screen.base(), layouts[2])};
};

// Control indexes, as clicks report them.
using enum app::ControlName;
inline constexpr int kForm = app::indexOf(Quipola), kShome = app::indexOf(shome),
                     kPline = app::indexOf(pline), kPunchme = app::indexOf(punchme),
                     kGogo = app::indexOf(gogo), kHowto = app::indexOf(howto),
                     kMe = app::indexOf(ME), kMil = app::indexOf(MIL),
                     kFatmil = app::indexOf(fatmil), kUglymil = app::indexOf(uglymil),
                     kWife = app::indexOf(wife), kWifeprob = app::indexOf(wifeprob),
                     kOldfather = app::indexOf(oldfather), kMyvac = app::indexOf(myvac),
                     kNyvac = app::indexOf(nyvac), kOthervac = app::indexOf(othervac);

}  // namespace quipola::ui::test
