#pragma once

#include <string>

namespace quipola {

// The values that live for the whole run, shared by the actions.
struct RunState {
    float jokenum = 0;
    float lastjoke = 0;
    std::string punch1;
    std::string punch2;
    std::string tutorflag;
};

}  // namespace quipola
