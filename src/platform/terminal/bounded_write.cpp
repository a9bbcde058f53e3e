/*
 * Writes a buffer to a descriptor in one of two ways: giving up at a deadline, or retrying until
 * it is done or an error occurs. writeWithin sets the descriptor non-blocking while it writes,
 * waits in poll for room, and restores the flags before returning.
 */
#include "platform/terminal/bounded_write.h"

#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace quipola::terminal {
namespace {

long long nowMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace

bool writeWithin(int fd, const char* bytes, std::size_t length, std::chrono::milliseconds limit) {
    const long long deadline = nowMilliseconds() + limit.count();
    // Non-blocking for the while, so that a full terminal makes write return instead of hang.
    const int flags = fcntl(fd, F_GETFL);
    // Only a blocking descriptor whose flags could be read is switched, and later restored. One
    // already non-blocking is left alone.
    if (flags >= 0 && (flags & O_NONBLOCK) == 0) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    bool complete = true;
    while (length > 0) {
        const ssize_t written = write(fd, bytes, length);
        if (written > 0) {
            bytes += written;
            length -= static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR) continue;
        const long long left = deadline - nowMilliseconds();
        // EAGAIN means the output buffer is full, and poll waits at most for the time left. A
        // write of zero bytes, or the deadline passing, falls through to giving up.
        if (written < 0 && errno == EAGAIN && left > 0) {
            pollfd output{fd, POLLOUT, 0};
            poll(&output, 1, static_cast<int>(left));
            continue;
        }
        complete = false;  // the terminal is gone, or never drained in time
        break;
    }
    if (flags >= 0 && (flags & O_NONBLOCK) == 0) fcntl(fd, F_SETFL, flags);
    return complete;
}

void writeAll(int fd, const char* bytes, std::size_t length) {
    while (length > 0) {
        const ssize_t written = write(fd, bytes, length);
        if (written < 0) {
            if (errno == EINTR) continue;
            // Any error other than EINTR drops the rest of the buffer without reporting it.
            return;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
}

}  // namespace quipola::terminal
