#include "platform/stderr_parking.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace quipola {

StderrParking::~StderrParking() {
    release();
}

void StderrParking::park() {
    if (parked()) {
        return;
    }
    // Anything the C library still buffers belongs to the real stderr.
    std::fflush(stderr);
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devNull < 0) {
        return;
    }
    // The saved copy is close-on-exec so that no child process holds on to the terminal through it.
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0 && ::dup2(devNull, STDERR_FILENO) < 0) {
        ::close(saved_);
        saved_ = -1;
    }
    ::close(devNull);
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
