#pragma once

#include <optional>
#include <string_view>

#include "app/control_name.h"
#include "ui/form_description.h"

namespace quipola::app {

// The form Quipola as stored with the program: 27 controls in index order and its control menu.
const ui::FormDescription& quipolaForm();

const ui::ControlDescription& controlByIndex(int index);
const ui::ControlDescription& control(ControlName name);
std::optional<int> controlIndexByName(std::string_view name);

}  // namespace quipola::app
