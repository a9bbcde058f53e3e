#include "platform/terminal/terminal_input.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

namespace quipola::terminal {
namespace {

constexpr std::size_t kReadSize = 4096;

}  // namespace

TerminalInput::TerminalInput(int fd, std::chrono::milliseconds escapeDelay,
                             std::vector<KeyString> keys)
    : fd_(fd), decoder_(escapeDelay, std::move(keys)) {}

TerminalInput::Read TerminalInput::readWaiting(Time now) {
    char bytes[kReadSize];
    // poll found the terminal ready, so this returns at once: with bytes, or 0 (or an error)
    // when the other side has gone.
    const ssize_t count = read(fd_, bytes, sizeof bytes);
    if (count > 0) {
        decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(count)), now, decoded_);
        return Read::Some;
    }
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return Read::Nothing;
    return Read::Ended;
}

std::vector<DecodedInput> TerminalInput::takeDecoded() {
    return std::exchange(decoded_, {});
}

void TerminalInput::discard() {
    decoded_.clear();
    decoder_.reset();
}

}  // namespace quipola::terminal
