#pragma once

#include <optional>
#include <string_view>

#include "ui/form_description.h"

namespace quipola::app {

inline constexpr int kControlCount = 27;

// The form Quipola as stored with the program: 27 controls in index order and its control menu.
const ui::FormDescription& quipolaForm();

const ui::ControlDescription& controlByIndex(int index);
std::optional<int> controlIndexByName(std::string_view name);

}  // namespace quipola::app
