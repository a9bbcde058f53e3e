#pragma once

#include "platform/cell.h"

namespace quipola {

// The text colour of a blank cell cannot be seen, but a terminal is still sent a colour change
// for it whenever it differs. So before a grid goes out, each blank takes the text colour of its
// nearest visible neighbour on the row with the same background (to the left, else to the
// right), or its background's own where there is none: a screen repainted in a new, unseen text
// colour then costs nothing, and runs of text with their gaps need no colour switches.
CellGrid withBlanksInNeighbourColours(const CellGrid& cells);

}  // namespace quipola
