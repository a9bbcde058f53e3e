#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/input_event.h"
#include "platform/terminal/key_sequence.h"
#include "platform/terminal/mouse_report.h"

namespace quipola::terminal {

// Ctrl+Z: raw mode keeps the terminal from turning it into a signal, so the program suspends
// itself.
struct SuspendRequest {
    friend bool operator==(const SuspendRequest&, const SuspendRequest&) = default;
};

using DecodedInput = std::variant<KeyPress, TerminalMouse, SuspendRequest>;

// Turns the bytes a terminal sends into keys and mouse reports: UTF-8 text, control keys,
// escape sequences of every common form, SGR and X10 mouse reports, Alt as an Esc prefix.
//
// A sequence that stops partway is held until the escape delay has passed with nothing more
// arriving; then it is given up: a lone Esc is the Esc key, anything longer is dropped. The rest
// of a given-up sequence may still come (a slow link splits a report); for a while afterwards,
// bytes that go on with it are dropped too, so that a report's tail never reads as typing.
// Nothing is ever waited on: a byte that cannot go on with what is held starts afresh.
class InputDecoder {
  public:
    using Time = std::chrono::nanoseconds;

    static constexpr std::chrono::milliseconds kDefaultEscapeDelay{25};
    // How long after giving a sequence up its tail is still recognised as one.
    static constexpr std::chrono::milliseconds kTailWindow{1000};

    explicit InputDecoder(std::chrono::milliseconds escapeDelay = kDefaultEscapeDelay,
                          std::vector<KeyString> terminalKeys = {});

    // Decodes bytes that arrived at `now`, adding what they complete to `out`.
    void feed(std::string_view bytes, Time now, std::vector<DecodedInput>& out);

    // When the bytes held must be given up (or a given-up tail forgotten); nothing if none are.
    std::optional<Time> deadline() const;

    // Gives up what is held if its deadline has come, adding a lone Esc to `out`.
    void giveUpIfDue(Time now, std::vector<DecodedInput>& out);

    // Forgets everything held.
    void reset();

  private:
    void push(unsigned char byte, Time now, std::vector<DecodedInput>& out);
    void start(unsigned char byte, Time now, std::vector<DecodedInput>& out);
    void settle(Time now, std::vector<DecodedInput>& out);
    void emitSequence(std::string_view sequence, std::vector<DecodedInput>& out) const;
    void giveUp(Time now, std::vector<DecodedInput>& out);

    std::chrono::milliseconds escapeDelay_;
    std::vector<KeyString> terminalKeys_;
    std::string held_;        // the start of a sequence still arriving
    Time deadline_{};         // when held_ is given up
    bool abandoned_ = false;  // held_ was given up: whatever it turns into is dropped
};

}  // namespace quipola::terminal
