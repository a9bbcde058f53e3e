// Shows a fixed test grid through the real terminal backend and waits for a key, so that the
// end-to-end tests can read colours, glyphs and placement back through a terminal emulator.
//
//   grid_demo           exits 0 on the first key
//   grid_demo --echo    names every event on the last row; exits on q; b rings the bell
//   grid_demo --ticks   like --echo, and waits for input 50 ms at a time, counting timeouts

#include <chrono>
#include <clocale>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

#include "grid_demo_layout.h"
#include "platform/curses_terminal.h"
#include "text_mode/code_page_437.h"

namespace {

using namespace quipola;
namespace demo = quipola::e2e::demo;

// Replaces the whole cell with the code and both colours, narrowed to bytes; the callers here keep
// column and row inside the grid.
void put(CellGrid& grid, int column, int row, std::uint8_t code, int text, int back) {
    cellAt(grid, column, row) =
        Cell{code, static_cast<std::uint8_t>(text), static_cast<std::uint8_t>(back)};
}

// One cell per byte, each byte taken as a code page 437 code as it stands; copying stops at
// kScreenColumns, so a long string is cut off at the end of the row.
void putText(CellGrid& grid, int column, int row, std::string_view text, int colour, int back) {
    for (char c : text) {
        if (column >= kScreenColumns) break;
        put(grid, column++, row, static_cast<std::uint8_t>(c), colour, back);
    }
}

// The edge loops skip the end cells, which the corners then fill, given in the order top-left,
// top-right, bottom-left, bottom-right. The rows are always kBoxTop to kBoxBottom: for left 2 and
// right 10, the horizontals cover columns 3 to 9 and the verticals only row 12.
void putBox(CellGrid& grid, int left, int right, std::uint8_t horizontal, std::uint8_t vertical,
            std::array<std::uint8_t, 4> corners) {
    for (int column = left + 1; column < right; ++column) {
        put(grid, column, demo::kBoxTop, horizontal, 7, 0);
        put(grid, column, demo::kBoxBottom, horizontal, 7, 0);
    }
    for (int row = demo::kBoxTop + 1; row < demo::kBoxBottom; ++row) {
        put(grid, left, row, vertical, 7, 0);
        put(grid, right, row, vertical, 7, 0);
    }
    put(grid, left, demo::kBoxTop, corners[0], 7, 0);
    put(grid, right, demo::kBoxTop, corners[1], 7, 0);
    put(grid, left, demo::kBoxBottom, corners[2], 7, 0);
    put(grid, right, demo::kBoxBottom, corners[3], 7, 0);
}

CellGrid demoGrid() {
    CellGrid grid;
    // Everything starts as a space, light grey on black; each later step overwrites only its own
    // cells.
    grid.fill(Cell{' ', 7, 0});
    // The whole title row turns blue before the title is written, so the part past the title stays
    // blue.
    for (int column = 0; column < kScreenColumns; ++column) put(grid, column, 0, ' ', 15, 1);
    putText(grid, 0, demo::kTitleRow, demo::kTitle, 15, 1);

    for (std::size_t b = 0; b < demo::kBackgrounds.size(); ++b) {
        for (int text = 0; text < 16; ++text) {
            // Background b goes to row 2+b and text colour t to column 2+t: background 4 (b is 2)
            // with text 5 is 'F' at column 7, row 4.
            put(grid, demo::kColourFirstColumn + text, demo::kColourFirstRow + static_cast<int>(b),
                static_cast<std::uint8_t>('A' + text), text, demo::kBackgrounds[b]);
        }
    }
    for (std::size_t i = 0; i < demo::kGlyphs.size(); ++i) {
        // Glyph i sits at column 2+2i, so the 11 glyphs reach column 22.
        put(grid, demo::kGlyphFirstColumn + 2 * static_cast<int>(i), demo::kGlyphRow,
            demo::kGlyphs[i], 7, 0);
    }
    // Code page 437 codes, passed as horizontal, vertical, then the four corners in putBox's
    // order.
    putBox(grid, demo::kSingleBoxLeft, demo::kSingleBoxRight, 196, 179, {218, 191, 192, 217});
    // Two columns in from the left edge on the middle row: columns 4 to 6 of row 12.
    putText(grid, demo::kSingleBoxLeft + 2, demo::kBoxTop + 1, "Box", 7, 0);
    putBox(grid, demo::kDoubleBoxLeft, demo::kDoubleBoxRight, 205, 186, {201, 187, 200, 188});
    putText(grid, 0, demo::kAsciiRow, demo::kAscii, 7, 0);
    return grid;
}

// Names for the --echo status row; "?" is returned for a value none of the cases match.
std::string keyName(Key key) {
    switch (key) {
        case Key::Character:
            return "Character";
        case Key::AltCharacter:
            return "AltCharacter";
        case Key::Tab:
            return "Tab";
        case Key::BackTab:
            return "BackTab";
        case Key::Enter:
            return "Enter";
        case Key::Escape:
            return "Escape";
        case Key::Up:
            return "Up";
        case Key::Down:
            return "Down";
        case Key::Left:
            return "Left";
        case Key::Right:
            return "Right";
        case Key::F10:
            return "F10";
        case Key::AltF4:
            return "AltF4";
        case Key::AltSpace:
            return "AltSpace";
        case Key::Break:
            return "Break";
    }
    return "?";
}

std::string mouseName(MouseAction action) {
    switch (action) {
        case MouseAction::Move:
            return "Move";
        case MouseAction::Press:
            return "Press";
        case MouseAction::Release:
            return "Release";
        case MouseAction::Click:
            return "Click";
    }
    return "?";
}

// The status row holds code page 437 codes: a character it lacks shows as '?'.
std::uint8_t codeFor(char32_t character) {
    // Searches codes 1 to 255 for the first whose Unicode mapping equals the character, up to 255
    // lookups for each status cell.
    for (int code = 1; code < 256; ++code) {
        if (unicodeFromCodePage437(static_cast<std::uint8_t>(code)) == character) {
            return static_cast<std::uint8_t>(code);
        }
    }
    return '?';
}

// Writes every column in colour 14 on 1, padding with spaces so a shorter message clears a longer
// one before it; text past kScreenColumns is dropped.
void putStatus(CellGrid& grid, int row, const std::u32string& text) {
    for (int column = 0; column < kScreenColumns; ++column) {
        const std::size_t index = static_cast<std::size_t>(column);
        put(grid, column, row, index < text.size() ? codeFor(text[index]) : ' ', 14, 1);
    }
}

// One char32_t per byte, which keeps its meaning only for ASCII; the callers pass only numbers and
// the ASCII names above.
std::u32string widen(const std::string& text) {
    return std::u32string(text.begin(), text.end());
}

}  // namespace

int main(int argc, char** argv) {
    // Takes the locale from the environment, which curses uses to decide how characters are read
    // and written.
    std::setlocale(LC_ALL, "");
    // Only the first argument counts; any other value runs the plain mode.
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool echo = mode == "--echo" || mode == "--ticks";
    const bool ticks = mode == "--ticks";

    std::string error;
    const std::unique_ptr<CursesTerminal> opened = CursesTerminal::open(error);
    if (!opened) {
        std::fprintf(stderr, "grid_demo: %s\n", error.c_str());
        return 1;
    }
    CursesTerminal& terminal = *opened;

    CellGrid grid = demoGrid();
    terminal.show(grid);
    int events = 0;
    int timeouts = 0;
    for (;;) {
        // No wait means blocking until an event; --ticks waits 50 ms at a time.
        const std::optional<std::chrono::nanoseconds> wait =
            ticks ? std::optional<std::chrono::nanoseconds>(std::chrono::milliseconds(50))
                  : std::nullopt;
        const std::optional<InputEvent> event = terminal.nextEvent(wait);
        // An empty result is counted as a timeout on row 23 and is not numbered as an event.
        if (!event) {
            putStatus(grid, demo::kTicksRow, widen("ticks " + std::to_string(++timeouts)));
            terminal.show(grid);
            continue;
        }
        // End of input restores the terminal and exits 2, apart from the 0 of a key.
        if (std::holds_alternative<EndOfInput>(*event)) {
            terminal.restore();
            return 2;
        }
        // In the plain mode any event other than end of input ends the program with 0.
        if (!echo) break;

        // The count goes up before the event is named: the third event starts "#3 ".
        std::u32string text = widen("#" + std::to_string(++events) + " ");
        if (const KeyPress* key = std::get_if<KeyPress>(&*event)) {
            // q ends the loop before its event is shown; b rings the bell and is still echoed.
            if (*key == KeyPress{Key::Character, U'q'}) break;
            if (*key == KeyPress{Key::Character, U'b'}) terminal.bell();
            text += widen(keyName(key->key));
            if (key->key == Key::Character || key->key == Key::AltCharacter) {
                text += U' ';
                // Appended as a char32_t, not through widen, so a non-ASCII character reaches
                // codeFor whole and shows as its code page 437 code or '?'.
                text += key->character;
            }
        } else if (const MouseEvent* mouse = std::get_if<MouseEvent>(&*event)) {
            // A press at column 7, row 5 as the third event gives "#3 Press 7 5".
            text += widen(mouseName(mouse->action) + " " + std::to_string(mouse->column) + " " +
                          std::to_string(mouse->row));
        }
        putStatus(grid, demo::kStatusRow, text);
        terminal.show(grid);
    }
    // Reached only through a break, after q or the first event of the plain mode.
    terminal.restore();
    return 0;
}
