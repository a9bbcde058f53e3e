#pragma once

#include <cstddef>

namespace quipola::jokes {

// The fifteen topics, in menu order.
enum class Topic {
    fatmil,
    uglymil,
    generalmil,
    wifeprob,
    wifecook,
    oldfather,
    dumbkid,
    schoolkid,
    generalkid,
    mydoc,
    mycar,
    mechild,
    nyvac,
    nyflt,
    othervac,
};

inline constexpr std::size_t kTopicCount = 15;

}  // namespace quipola::jokes
