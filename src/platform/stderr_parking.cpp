#include "platform/stderr_parking.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace quipola {

StderrParking::~StderrParking() {
    release();
}

bool StderrParking::park() {
    if (parked()) {
        return true;
    }
    // Anything the C library still buffers belongs to the real stderr.
    std::fflush(stderr);
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devNull < 0) {
        return false;
    }
    // The saved copy is close-on-exec so that no child process holds on to the terminal through it.
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0 && ::dup2(devNull, STDERR_FILENO) < 0) {
        ::close(saved_);
        saved_ = -1;
    }
    ::close(devNull);
    return parked();
}

void openMissingStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0) continue;
        // The lowest free descriptor is this one.
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) ::close(opened);
    }
}

void StderrParking::release() {
    if (!parked()) {
        return;
    }
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
}

}  // namespace quipola
