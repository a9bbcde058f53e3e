/*
 * Builds the layouts of the three surfaces actions print into. It pairs each SurfaceId with the
 * control whose place it takes and asks ui::surfaceLayout where that control lies on the form.
 */
#include "app/surface_controls.h"

#include <array>
#include <utility>

#include "app/control_list.h"
#include "ui/surface_layouts.h"

namespace quipola::app {

namespace {

using display::SurfaceId;

// Each SurfaceId, cast to an integer, serves as the position of its layout in SurfaceLayouts.
constexpr std::array<std::pair<SurfaceId, ControlName>, 3> kSurfaceControls{{
    {SurfaceId::form, ControlName::Quipola},
    {SurfaceId::shome, ControlName::shome},
    {SurfaceId::pline, ControlName::pline},
}};

}  // namespace

display::SurfaceLayouts quipolaSurfaces() {
    display::SurfaceLayouts layouts;
    for (const auto& [surface, control] : kSurfaceControls)
        layouts[static_cast<std::size_t>(surface)] =
            ui::surfaceLayout(quipolaForm(), indexOf(control));
    return layouts;
}

}  // namespace quipola::app
