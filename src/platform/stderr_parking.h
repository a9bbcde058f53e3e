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

    // Takes the descriptors that parking needs (a copy of stderr, /dev/null) without parking
    // yet; false when none are left.
    bool prepare();

    // Sends stderr to /dev/null (preparing first if need be); nothing if no descriptor is left.
    void park();

    // Gives the original stderr back. Does nothing if not parked.
    void release();

    bool parked() const { return parked_; }

  private:
    int saved_ = -1;
    int devNull_ = -1;
    bool parked_ = false;
};

// Puts /dev/null on any of descriptors 0, 1 and 2 that the program was started without, before
// anything else opens a descriptor: otherwise the next one opened would land there and be taken
// for standard input, output or error (and then be parked over).
void openMissingStandardDescriptors();

}  // namespace quipola
