/*
 * Finds where the focus starts and where Tab moves it, stepping through tab indexes one at a time.
 * Each step scans all controls for the index, so where two controls share one, the first in
 * control order that can take the focus wins.
 */
#include "ui/tab_order.h"

#include <algorithm>

#include "ui/wrap_step.h"

namespace quipola::ui {

namespace {

int highestTabIndex(const FormDescription& form) {
    int highest = kNoTabIndex;
    for (const auto& c : form.controls) highest = std::max(highest, c.tabIndex);
    return highest;
}

std::optional<int> focusableWithTabIndex(const FormDescription& form, int tabIndex) {
    for (const auto& c : form.controls)
        if (c.tabIndex == tabIndex && canTakeFocus(c)) return c.index;
    return std::nullopt;
}

}  // namespace

bool canTakeFocus(const ControlDescription& control) {
    return control.tabStop && control.visible && control.enabled && control.tabIndex != kNoTabIndex;
}

std::optional<int> firstInTabOrder(const FormDescription& form) {
    const int highest = highestTabIndex(form);
    for (int tabIndex = 0; tabIndex <= highest; ++tabIndex)
        if (const auto found = focusableWithTabIndex(form, tabIndex)) return found;
    return std::nullopt;
}

int nextInTabOrder(const FormDescription& form, int focused, TabDirection direction) {
    // The ring holds every tab index from 0 to the highest; an index no focusable control has is
    // simply stepped over.
    const int count = highestTabIndex(form) + 1;
    const int start = form.controls[static_cast<std::size_t>(focused)].tabIndex;
    // A form without tab indexes, or a focused control without one, keeps the focus where it is.
    if (count <= 0 || start == kNoTabIndex) return focused;
    const int step = direction == TabDirection::Forward ? 1 : -1;
    const auto ring = static_cast<std::size_t>(count);
    // With a highest index of 4 and the focus on 3, Forward tries 4, 0, 1 and 2, and stops on
    // coming back to 3.
    for (auto tabIndex = wrapStep(static_cast<std::size_t>(start), step, ring);
         tabIndex != static_cast<std::size_t>(start); tabIndex = wrapStep(tabIndex, step, ring)) {
        if (const auto found = focusableWithTabIndex(form, static_cast<int>(tabIndex)))
            return *found;
    }
    return focused;
}

}  // namespace quipola::ui
