#pragma once

#include <cstdint>
#include <optional>

#include "ui/form_description.h"

namespace quipola::ui {

// The character drawn for a mouse pointer; nothing for the default pointer.
std::optional<std::uint8_t> pointerCharacter(MousePointer pointer);

// The pointer a control shows: its own, or where that is the default its parent's, up to the
// form.
MousePointer effectivePointer(const FormDescription& form, int index);

}  // namespace quipola::ui
