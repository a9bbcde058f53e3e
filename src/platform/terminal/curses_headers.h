#pragma once

// ncurses' terminfo calls (setupterm, tigetstr, tiparm), for the files of the terminal backend
// alone.

// Function-like macros such as clear() and erase() would break the standard containers' members.
#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>
// term.h names every terminfo capability as a macro; these collide with ordinary words here.
#undef bell
#undef lines
#undef columns
