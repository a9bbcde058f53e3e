#pragma once

namespace quipola {

// Keeps what libraries print on stderr (ALSA complaining about a missing sound card, SDL's disk
// driver announcing its file) off the terminal while the form owns the screen: parked, file
// descriptor 2 points at /dev/null; released, it is the original stderr again.
class StderrParking {
  public:
    StderrParking() = default;
    ~StderrParking();

    StderrParking(const StderrParking&) = delete;
    StderrParking& operator=(const StderrParking&) = delete;

    // Sends stderr to /dev/null. Does nothing if already parked or if /dev/null cannot be opened.
    void park();

    // Gives the original stderr back. Does nothing if not parked.
    void release();

    bool parked() const { return saved_ >= 0; }

  private:
    int saved_ = -1;
};

}  // namespace quipola
