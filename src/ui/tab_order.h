#pragma once

#include <optional>

#include "ui/form_description.h"

namespace quipola::ui {

enum class TabDirection { Forward, Backward };

// Whether the control can take the focus: a tab stop, visible and enabled.
bool canTakeFocus(const ControlDescription& control);

// The control that takes the focus when the form is first shown: the first in tab order, from
// tab index 0, that can take it.
std::optional<int> firstInTabOrder(const FormDescription& form);

// The control the focus moves to from the focused one: the tab index steps by one in the given
// direction, wrapping between the highest index and 0, until it reaches a control that can take
// the focus. Coming back round to the start leaves the focus where it is.
int nextInTabOrder(const FormDescription& form, int focused, TabDirection direction);

}  // namespace quipola::ui
