#pragma once

#include <chrono>
#include <cstddef>

namespace quipola::terminal {

// Writes the bytes, waiting at most `limit` for a terminal that has stopped reading; then gives
// up on the rest. Async-signal-safe: the signal handlers give the terminal back with it.
// Returns whether every byte went out.
bool writeWithin(int fd, const char* bytes, std::size_t length, std::chrono::milliseconds limit);

}  // namespace quipola::terminal
