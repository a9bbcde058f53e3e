// Feeds arbitrary bytes to everything that takes outside input: the terminal's input decoder and
// the mouse mapping, printing into the surfaces, message boxes, and the whole program driven by
// keys and clicks on the virtual clock. Besides the sanitizers' own findings, each part checks the
// few promises a user would notice being broken, and aborts when one is.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "display/surface.h"
#include "fakes/app_harness.h"
#include "platform/terminal/input_decoder.h"
#include "platform/terminal/mouse_report.h"
#include "ui/message_box_window.h"

namespace {

using namespace quipola;

// Printing the promise and aborting makes the fuzzing engine keep this input as a crash.
void require(bool kept, const char* promise) {
    if (kept) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

class ByteReader {
  public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    // Past the end, every read yields 0, so a fuzzer can read fixed fields without checking for
    // short input.
    std::uint8_t next() { return empty() ? 0 : data_[at_++]; }
    std::uint32_t next32() {
        std::uint32_t value = 0;
        // Reads four bytes big-endian, and a short input pads with zeros: bytes 01 02 and then the
        // end give 0x01020000.
        for (int i = 0; i < 4; ++i) value = (value << 8) | next();
        return value;
    }
    // Stops at the end of the data, so the result may be shorter than length.
    std::string text(std::size_t length) {
        std::string result;
        for (std::size_t i = 0; i < length && !empty(); ++i)
            result.push_back(static_cast<char>(next()));
        return result;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The Key values from 0 through Break; eventFrom picks keys within this range, and the decoder
// check requires it.
constexpr int kKeys = static_cast<int>(Key::Break) + 1;

// Chunks of terminal bytes with the silence before each on an injected clock, as the terminal
// backend reads them: anything held is given up once its deadline passes with nothing arriving.
// Each op byte says how long the silence is (0 to 63 ms) and how many bytes follow (0 to 3, or
// a longer chunk).
void fuzzInputDecoder(ByteReader& bytes) {
    using namespace std::chrono;
    // The escape delay is 0 to 99 ms, taken from the next byte.
    const milliseconds delay{bytes.next() % 100};
    terminal::InputDecoder decoder(delay, {{"\x1b[11~", terminal::NamedKey::F10}});
    std::vector<terminal::DecodedInput> out;
    nanoseconds now{0};
    std::string fed;
    while (!bytes.empty()) {
        const std::uint8_t op = bytes.next();
        // The low six bits of op give the silence and the high two bits the chunk length.
        const nanoseconds arrival = now + milliseconds(op & 0x3F);
        // Each deadline that falls within the silence runs out in order before the chunk arrives,
        // as the backend's read timeout would. A give-up that did not push the deadline later
        // would loop here forever.
        while (decoder.deadline() && *decoder.deadline() <= arrival) {
            const auto due = *decoder.deadline();
            decoder.giveUpIfDue(due, out);
            require(!decoder.deadline() || *decoder.deadline() > due,
                    "giving up moves the deadline on");
        }
        now = arrival;
        // Length code 3 reads the real length, 0 to 255, from the next byte, and codes 0 to 2 are
        // the length itself. Example: op 0xC5 means 5 ms of silence followed by a length byte.
        const std::size_t length = (op >> 6) == 3 ? bytes.next() : (op >> 6);
        const std::string chunk = bytes.text(length);
        fed += chunk;
        const std::size_t before = out.size();
        decoder.feed(chunk, now, out);
        // Bounds the growth of a chunk: a one-byte chunk may yield at most three events.
        require(out.size() - before <= chunk.size() + 2, "a chunk decodes to few events");
        if (const auto deadline = decoder.deadline()) {
            require(
                *deadline >= now && *deadline <= now + delay + terminal::InputDecoder::kTailWindow,
                "nothing is held past the escape delay or a tail's window");
        }
    }
    while (decoder.deadline()) decoder.giveUpIfDue(*decoder.deadline(), out);
    // Counts a control byte across everything fed, after the last held input has been given up;
    // Ctrl+C is byte 3 and Ctrl+Z is byte 26.
    const auto count = [&](unsigned char byte) {
        return static_cast<std::size_t>(
            std::count(fed.begin(), fed.end(), static_cast<char>(byte)));
    };
    std::size_t breaks = 0;
    std::size_t suspends = 0;
    for (const auto& input : out) {
        if (const auto* key = std::get_if<KeyPress>(&input)) {
            require(static_cast<int>(key->key) < kKeys, "a key is a known key");
            if (key->key == Key::Break) ++breaks;
        }
        if (std::holds_alternative<terminal::SuspendRequest>(input)) ++suspends;
    }
    require(breaks == count(3), "every Ctrl+C is a Break, and only Ctrl+C is");
    require(suspends == count(26), "every Ctrl+Z suspends, and only Ctrl+Z does");
}

// Mouse reports of any numbers, seen from any origin.
void fuzzMouseMapping(ByteReader& bytes) {
    while (!bytes.empty()) {
        terminal::TerminalMouse report{static_cast<MouseAction>(bytes.next() % 4),
                                       static_cast<int>(bytes.next32()),
                                       static_cast<int>(bytes.next32())};
        // The origin is 0 to 255, while the reported cell may be any int, negative included.
        const int originX = bytes.next();
        const int originY = bytes.next();
        // A report that maps off the screen yields nothing and is not checked. The sums are taken
        // in long long so an extreme reported cell cannot overflow.
        if (const auto event = terminal::mouseEventFrom(report, originX, originY)) {
            require(event->column >= 0 && event->column < kScreenColumns && event->row >= 0 &&
                        event->row < kScreenRows,
                    "a mouse event lies on the screen");
            require(static_cast<long long>(event->column) + originX == report.column &&
                        static_cast<long long>(event->row) + originY == report.row,
                    "a mouse event keeps the reported cell");
        }
    }
}

// Cells a surface may write: its client area, except where its children lie.
bool owns(const display::SurfaceLayout& layout, int column, int row) {
    if (!layout.client.contains(column, row)) return false;
    for (const display::Rect& child : layout.children)
        if (child.contains(column, row)) return false;
    return true;
}

// After one operation, any cell that differs from before must be owned by the surface and hold
// colours 0 to 15.
void requireOnlyOwnCellsChanged(const CellGrid& before, const CellGrid& after,
                                const display::SurfaceLayout& layout) {
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            const Cell& now = cellAt(after, column, row);
            if (now == cellAt(before, column, row)) continue;
            require(owns(layout, column, row), "a surface writes only its own cells");
            require(now.text < 16 && now.back < 16, "a cell holds palette colours");
        }
    }
}

// Every cell holds one marker, so a change anywhere shows against it, and the message box check
// can find drawn cells by their code.
CellGrid markedGrid() {
    CellGrid cells{};
    for (Cell& cell : cells) cell = Cell{0xFE, 3, 4};  // unlike anything a surface writes
    return cells;
}

void fuzzSurfaces(ByteReader& bytes) {
    CellGrid cells = markedGrid();
    // Both surfaces draw into one shared grid, and each operation's changes are checked against
    // the layout of the surface that made them.
    const std::array<display::SurfaceLayout, 2> layouts = {
        display::SurfaceLayout{display::Rect{1, 2, 78, 22}, 8, 13, {display::Rect{2, 6, 76, 7}}},
        display::SurfaceLayout{display::Rect{3, 7, 74, 5}, 7, 0, {}},
    };
    std::array<display::Surface, 2> surfaces = {display::Surface(cells, layouts[0]),
                                                display::Surface(cells, layouts[1])};
    while (!bytes.empty()) {
        const std::uint8_t op = bytes.next();
        // Bit 0 picks the surface, bits 1 and 2 the operation, and the high four bits a colour
        // from 0 to 15. Example: op 0x35 gives surface 1 and setTextColour(3).
        const std::size_t which = op & 1;
        display::Surface& surface = surfaces[which];
        const CellGrid before = cells;
        switch ((op >> 1) % 4) {
            case 0:
                // The line is up to 255 bytes long, its length read from the next byte.
                surface.printLine(bytes.text(bytes.next()));
                break;
            case 1:
                surface.setBackColour(static_cast<std::uint8_t>(op >> 4));
                break;
            case 2:
                surface.setTextColour(static_cast<std::uint8_t>(op >> 4));
                break;
            default:
                surface.clear();
                break;
        }
        requireOnlyOwnCellsChanged(before, cells, layouts[which]);
        require(surface.column() >= 0 && surface.row() >= 0, "the print position stays positive");
    }
}

InputEvent eventFrom(ByteReader& bytes) {
    const std::uint8_t kind = bytes.next();
    // Bytes below 128 make key presses, with bit 6 choosing a 32-bit character over a single byte;
    // bytes from 128 up make mouse events.
    if (kind < 128) {
        const auto key = static_cast<Key>(kind % kKeys);
        const char32_t character =
            (kind & 64) != 0 ? static_cast<char32_t>(bytes.next32()) : bytes.next();
        return KeyPress{key, character};
    }
    const auto action = static_cast<MouseAction>(kind % 4);
    // Off the screen too: a box must not take a click outside itself for one of its buttons.
    const int column = static_cast<int>(bytes.next()) - 88;
    // With the column offset, columns span -88 to 167 and rows -100 to 155.
    const int row = static_cast<int>(bytes.next()) - 100;
    return MouseEvent{action, column, row};
}

void fuzzMessageBox(ByteReader& bytes) {
    const std::uint8_t shape = bytes.next();
    // Bit 0 of shape picks Yes/No or OK, and bit 1 adds a title of up to 89 bytes. The text is up
    // to 255 × 8 = 2040 bytes.
    const auto kind =
        (shape & 1) != 0 ? display::MessageBoxKind::YesNo : display::MessageBoxKind::Ok;
    std::optional<std::string> title;
    if ((shape & 2) != 0) title = bytes.text(bytes.next() % 90);
    const std::string text = bytes.text(static_cast<std::size_t>(bytes.next()) * 8);
    ui::MessageBoxWindow box(ui::layOutMessageBox({text, kind, title}));

    // Cells that still hold the marker code were not drawn, and every other cell must lie inside
    // the box.
    CellGrid cells = markedGrid();
    box.drawOver(cells);
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            if (cellAt(cells, column, row).code == 0xFE) continue;
            require(box.covers(column, row), "a message box draws only within its frame");
        }
    }

    while (!bytes.empty()) {
        const InputEvent event = eventFrom(bytes);
        const std::optional<int> answer = box.handle(event).answer;
        // focusedButton indexes the laid-out buttons, so it must stay below their count after
        // every event.
        require(box.focusedButton() < box.layout().buttons.size(), "a button keeps the focus");
        // Feeding stops at the first answer, which must be one that the box's kind offers.
        if (!answer) continue;
        if (kind == display::MessageBoxKind::YesNo)
            require(*answer == display::kAnswerYes || *answer == display::kAnswerNo,
                    "Yes/No answers Yes or No");
        else
            require(*answer == display::kAnswerOk, "OK answers OK");
        break;
    }
}

// The whole program with keys and clicks arriving at scripted moments. Ctrl+Break, Alt+F4 and
// Alt+Space are left out so that more runs go on to the screens behind the buttons and menus.
void fuzzProgram(ByteReader& bytes) {
    // The next byte sets the starting time of day, from 0 up to 255 × 33331 = 8499405 hundredths,
    // just under a full day.
    testing::AppHarness harness(static_cast<int>(bytes.next()) * 33331);
    std::chrono::milliseconds at{0};
    while (!bytes.empty()) {
        const InputEvent event = eventFrom(bytes);
        if (const auto* key = std::get_if<KeyPress>(&event);
            key && (key->key == Key::Break || key->key == Key::AltF4 || key->key == Key::AltSpace))
            continue;
        // Each event comes 0 to 5100 ms after the one before. The time advances ahead of the
        // off-screen mouse check, so a dropped mouse event still leaves its gap, though a dropped
        // key does not.
        at += std::chrono::milliseconds(bytes.next() * 20);
        if (const auto* mouse = std::get_if<MouseEvent>(&event);
            mouse && (mouse->column < 0 || mouse->column >= kScreenColumns || mouse->row < 0 ||
                      mouse->row >= kScreenRows))
            continue;  // the terminal backend never delivers these
        harness.terminal.send(event, at);
    }
    // How the run ended is not checked, only the colours on the final screen.
    harness.runScript();
    for (const Cell& cell : harness.terminal.shown())
        require(cell.text < 16 && cell.back < 16, "the screen holds palette colours");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader bytes(data, size);
    // The first byte picks the target: 0 the decoder, 1 the surfaces, 2 a message box, 3 the whole
    // program, and 4 the mouse mapping.
    switch (bytes.next() % 5) {
        case 0:
            fuzzInputDecoder(bytes);
            break;
        case 1:
            fuzzSurfaces(bytes);
            break;
        case 2:
            fuzzMessageBox(bytes);
            break;
        case 3:
            fuzzProgram(bytes);
            break;
        default:
            fuzzMouseMapping(bytes);
            break;
    }
    return 0;
}
