#pragma once

#include <string>
#include <string_view>

namespace quipola {

// The values that live for the whole run, shared by the actions.
struct RunState {
    float jokenum = 0;
    float lastjoke = 0;
    std::string punch1;
    std::string punch2;
    std::string tutorflag;
};

// tutorflag while How to play waits for PUNCH LINE to carry the lesson on, and after it has.
inline constexpr std::string_view kTutorialArmed = "y";
inline constexpr std::string_view kTutorialDone = " ";

}  // namespace quipola
