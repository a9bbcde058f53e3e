#include "platform/stderr_parking.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace quipola {

StderrParking::~StderrParking() {
    release();
}

bool StderrParking::prepare() {
    if (saved_ >= 0) return true;
    devNull_ = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // The saved copy is close-on-exec so that no child process holds on to the terminal through it.
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (devNull_ >= 0 && saved_ >= 0) return true;
    if (devNull_ >= 0) ::close(devNull_);
    if (saved_ >= 0) ::close(saved_);
    devNull_ = saved_ = -1;
    return false;
}

void StderrParking::park() {
    if (parked_ || !prepare()) return;
    // Anything the C library still buffers belongs to the real stderr.
    std::fflush(stderr);
    parked_ = ::dup2(devNull_, STDERR_FILENO) >= 0;
    ::close(devNull_);
    devNull_ = -1;
}

void StderrParking::release() {
    if (parked_) {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        parked_ = false;
    }
    if (saved_ >= 0) ::close(saved_);
    if (devNull_ >= 0) ::close(devNull_);
    saved_ = devNull_ = -1;
}

void openMissingStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0) continue;
        // The lowest free descriptor is this one.
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) ::close(opened);
    }
}

}  // namespace quipola
