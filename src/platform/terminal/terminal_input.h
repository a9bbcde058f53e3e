#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "platform/terminal/input_decoder.h"

namespace quipola::terminal {

// Reads the terminal's bytes itself, never blocking, and decodes them.
class TerminalInput {
  public:
    using Time = InputDecoder::Time;

    TerminalInput(int fd, std::chrono::milliseconds escapeDelay, std::vector<KeyString> keys);

    enum class Read {
        Some,     // bytes came (they may complete nothing yet)
        Nothing,  // nothing was waiting
        Ended,    // the terminal hung up or the input reached its end
    };
    // Reads what is waiting, once, and decodes it; call when poll finds the descriptor ready.
    Read readWaiting(Time now);

    // Gives up a sequence cut short once its time has come.
    void giveUpIfDue(Time now) { decoder_.giveUpIfDue(now, decoded_); }
    std::optional<Time> deadline() const { return decoder_.deadline(); }

    // What has been decoded, oldest first; taking it empties the list.
    std::vector<DecodedInput> takeDecoded();

    // Forgets everything read and not yet taken.
    void discard();

    int fd() const { return fd_; }

  private:
    int fd_;
    InputDecoder decoder_;
    std::vector<DecodedInput> decoded_;
};

}  // namespace quipola::terminal
