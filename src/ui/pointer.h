#pragma once

#include <cstdint>
#include <optional>

#include "ui/form_description.h"

namespace quipola::ui {

// The character drawn for a mouse pointer value; nothing for 0 (the default pointer) and for
// values that have no character of their own in text mode.
std::optional<std::uint8_t> pointerCharacter(int value);

// The pointer a control shows: its own value, or where that is 0 its parent's, up to the form.
int effectivePointer(const FormDescription& form, int index);

}  // namespace quipola::ui
