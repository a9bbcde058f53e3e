#pragma once

#include <optional>
#include <string_view>

#include "jokes/topic.h"

namespace quipola::jokes {

// One joke as the teller lays it out: two set-up rows for the joke box (either may be empty, not
// both) and one or two punch lines for the punch-line box.
struct Joke {
    std::string_view setupRow1;
    std::string_view setupRow2;
    std::string_view punch1;
    std::string_view punch2;
};

// The highest joke number of a topic; the teller draws 0 to this.
int topNumber(Topic topic);

// The joke filed under a number, 0 to topNumber(topic). Nothing for number 2 of fatmil, which the
// catalogue has no joke for.
std::optional<Joke> jokeAt(Topic topic, int number);

// What ZU says when the draw lands on that empty number: not one of the catalogue's jokes.
Joke missingJokeStandIn();

}  // namespace quipola::jokes
