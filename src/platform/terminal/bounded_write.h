#pragma once

#include <chrono>
#include <cstddef>

namespace quipola::terminal {

// Writes the bytes, waiting at most `limit` for a terminal that has stopped reading; then gives
// up on the rest. Async-signal-safe: the signal handlers give the terminal back with it.
// Returns whether every byte went out.
bool writeWithin(int fd, const char* bytes, std::size_t length, std::chrono::milliseconds limit);

// Writes all the bytes, waiting as long as the terminal takes to read them, as any program's
// output does; stops only if the terminal is gone.
void writeAll(int fd, const char* bytes, std::size_t length);

}  // namespace quipola::terminal
