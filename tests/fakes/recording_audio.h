#pragma once

#include <chrono>
#include <vector>

#include "fakes/virtual_clock.h"
#include "platform/audio_out.h"

namespace quipola::testing {

// A silent speaker that notes every square wave asked of it, with the virtual time it started,
// and every rest.
class RecordingAudio : public AudioOut {
  public:
    struct Note {
        double hertz;
        std::chrono::nanoseconds start;
        std::chrono::nanoseconds length;
    };

    explicit RecordingAudio(VirtualClock& clock) : clock_(clock) {}

    void playSquare(double hertz, std::chrono::nanoseconds length) override {
        notes_.push_back({hertz, clock_.now(), length});
    }
    void rest() override { restedAt_.push_back(clock_.now()); }

    const std::vector<Note>& notes() const { return notes_; }
    int rests() const { return static_cast<int>(restedAt_.size()); }
    // The virtual time of each rest.
    const std::vector<std::chrono::nanoseconds>& restedAt() const { return restedAt_; }

  private:
    VirtualClock& clock_;
    std::vector<Note> notes_;
    std::vector<std::chrono::nanoseconds> restedAt_;
};

}  // namespace quipola::testing
