/*
 * Checks the joke catalogue's shape against a hand-kept table. For each topic, the table gives
 * which numbers hold a joke, how each joke's set-up and punch lines are laid out, and the longest
 * line of each kind. Other tests check totals across all topics, a few fixed texts, lookups
 * outside the drawn range, that no joke or punch line repeats, the joke from missingJokeStandIn,
 * and the form of the farewell blessings. Every walk through the catalogue asks jokeAt for each
 * number from 0 through topNumber inclusive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "jokes/catalogue.h"
#include "jokes/topic.h"
#include "screens/farewell_texts.h"

namespace quipola::jokes {
namespace {

// Every set-up line must fit in 69 characters and every punch line in 65. Per the table below,
// dumbkid and mydoc reach 69, and dumbkid reaches 65.
constexpr std::size_t kMaxSetupLength = 69;
constexpr std::size_t kMaxPunchLength = 65;

// One row per topic, in menu order. Layouts has one letter per joke number 0 to N ('-' where the
// number holds no joke): A row 1 and one punch line, B rows 1 and 2, C row 2 alone, D rows 1 and 2
// with two punch lines, E row 1 with two punch lines.
struct TopicShape {
    Topic topic;
    std::string_view name;
    std::string_view layouts;
    // The longest set-up and punch line in the topic, with empty lines counting as 0.
    std::size_t longestSetup;
    std::size_t longestPunch;
};

// The letters add up to the totals checked below. There are 150 letters other than '-'; 25 are B
// or D, which have a second set-up row, and 2 are D or E, which have a second punch line.
constexpr std::array<TopicShape, kTopicCount> kShapes = {{
    {Topic::fatmil, "fatmil", "AA-AAAAAAAAA", 65, 64},
    {Topic::uglymil, "uglymil", "AAAADBBAAA", 61, 47},
    {Topic::generalmil, "generalmil", "ABBAABAA", 63, 58},
    {Topic::wifeprob, "wifeprob", "AAAABAAAAA", 61, 60},
    {Topic::wifecook, "wifecook", "AAAAAABAAA", 65, 54},
    {Topic::oldfather, "oldfather", "AAAAAAAAAA", 61, 45},
    {Topic::dumbkid, "dumbkid", "CCBBABBAAAAAAAAAAAA", 69, 65},
    {Topic::schoolkid, "schoolkid", "AAABAAAA", 68, 49},
    {Topic::generalkid, "generalkid", "AAAA", 68, 42},
    {Topic::mydoc, "mydoc", "AABAAAABBB", 69, 60},
    {Topic::mycar, "mycar", "AAAAAA", 51, 39},
    {Topic::mechild, "mechild", "AAAAAAAAAAAABA", 66, 59},
    {Topic::nyvac, "nyvac", "BAAAAAABAA", 60, 49},
    {Topic::nyflt, "nyflt", "BAAEAABAAB", 60, 63},
    {Topic::othervac, "othervac", "AAAAABAABA", 66, 46},
}};

// Maps a joke to its layout letter by which of its four lines hold text. Any other mix, such as no
// punch line or a lone second row with two punch lines, gives '?', which no table entry uses, so
// the test fails.
char layoutOf(const Joke& joke) {
    const bool row1 = !joke.setupRow1.empty();
    const bool row2 = !joke.setupRow2.empty();
    const bool second = !joke.punch2.empty();
    if (joke.punch1.empty()) {
        return '?';
    }
    if (row1) {
        return row2 ? (second ? 'D' : 'B') : (second ? 'E' : 'A');
    }
    return row2 && !second ? 'C' : '?';
}

// Accepts only printable ASCII, 32 to 126. Where char is signed, bytes from 128 up read as
// negative and fail the first check too.
bool isPrintable(std::string_view line) {
    for (const char c : line) {
        if (c < 32 || c > 126) {
            return false;
        }
    }
    return true;
}

// True when the line holds two separate pairs of apostrophes. The second search starts after the
// first pair, so three apostrophes in a row count as one pair.
bool quotes(std::string_view line) {
    const std::size_t open = line.find("''");
    return open != std::string_view::npos && line.find("''", open + 2) != std::string_view::npos;
}

// The last set-up row that holds text, which leads over to the punch line.
std::string_view lastSetupRow(const Joke& joke) {
    return joke.setupRow2.empty() ? joke.setupRow1 : joke.setupRow2;
}

// Gathers every joke in table order, skipping numbers such as fatmil 2 that hold none.
std::vector<Joke> allJokes() {
    std::vector<Joke> jokes;
    for (const TopicShape& shape : kShapes) {
        for (int number = 0; number <= topNumber(shape.topic); ++number) {
            if (const std::optional<Joke> joke = jokeAt(shape.topic, number)) {
                jokes.push_back(*joke);
            }
        }
    }
    return jokes;
}

// Traces name the topic and joke number of any failure. Empty lines still go into the longest-line
// tally, as 0.
TEST(CatalogueShape, EveryTopicHasItsNumbersLayoutsAndLongestLines) {
    for (const TopicShape& shape : kShapes) {
        SCOPED_TRACE(std::string(shape.name));
        // Numbering starts at 0, so topNumber must be one less than the layout string's length.
        ASSERT_EQ(topNumber(shape.topic), static_cast<int>(shape.layouts.size()) - 1);
        std::size_t longestSetup = 0;
        std::size_t longestPunch = 0;
        for (std::size_t number = 0; number < shape.layouts.size(); ++number) {
            SCOPED_TRACE("joke " + std::to_string(number));
            const std::optional<Joke> joke = jokeAt(shape.topic, static_cast<int>(number));
            if (shape.layouts[number] == '-') {
                EXPECT_FALSE(joke.has_value());
                continue;
            }
            ASSERT_TRUE(joke.has_value());
            EXPECT_EQ(layoutOf(*joke), shape.layouts[number]);
            for (const std::string_view line : {joke->setupRow1, joke->setupRow2}) {
                EXPECT_LE(line.size(), kMaxSetupLength) << line;
                EXPECT_TRUE(isPrintable(line)) << line;
                longestSetup = std::max(longestSetup, line.size());
            }
            for (const std::string_view line : {joke->punch1, joke->punch2}) {
                EXPECT_LE(line.size(), kMaxPunchLength) << line;
                EXPECT_TRUE(isPrintable(line)) << line;
                longestPunch = std::max(longestPunch, line.size());
            }
        }
        EXPECT_EQ(longestSetup, shape.longestSetup);
        EXPECT_EQ(longestPunch, shape.longestPunch);
    }
}

// The totals follow from the table. There are 150 jokes. Each has one set-up line, plus one for
// each of the 25 B and D jokes: 175. Each has one punch line, plus one for the single D and the
// single E: 152.
TEST(CatalogueShape, TotalsOverAllTopics) {
    const std::vector<Joke> jokes = allJokes();
    std::size_t setupLines = 0;
    std::size_t punchLines = 0;
    std::size_t leadingOver = 0;
    std::size_t quotingLines = 0;
    for (const Joke& joke : jokes) {
        for (const std::string_view line :
             {joke.setupRow1, joke.setupRow2, joke.punch1, joke.punch2}) {
            quotingLines += quotes(line) ? 1 : 0;
        }
        setupLines += (joke.setupRow1.empty() ? 0 : 1) + (joke.setupRow2.empty() ? 0 : 1);
        punchLines += (joke.punch1.empty() ? 0 : 1) + (joke.punch2.empty() ? 0 : 1);
        // Judges the last non-empty set-up row, so a one-row joke is judged by row 1.
        leadingOver += lastSetupRow(joke).ends_with("...") ? 1 : 0;
    }
    EXPECT_EQ(jokes.size(), 150U);
    EXPECT_EQ(setupLines, 175U);
    EXPECT_EQ(punchLines, 152U);
    EXPECT_EQ(leadingOver, 130U);
    EXPECT_EQ(quotingLines, 22U);
}

// The three oldfather jokes share one one-row set-up but must have three different punch lines.
TEST(CatalogueShape, FixedTexts) {
    const std::optional<Joke> zoo = jokeAt(Topic::fatmil, 7);
    ASSERT_TRUE(zoo.has_value());
    EXPECT_EQ(zoo->setupRow1, "At the zoo...");
    EXPECT_EQ(zoo->punch1, "Elephants were throwing peanuts at her.");

    std::set<std::string_view> punchLines;
    for (const int number : {1, 2, 9}) {
        SCOPED_TRACE("oldfather " + std::to_string(number));
        const std::optional<Joke> joke = jokeAt(Topic::oldfather, number);
        ASSERT_TRUE(joke.has_value());
        EXPECT_EQ(joke->setupRow1, "He's so old...");
        EXPECT_TRUE(joke->setupRow2.empty());
        punchLines.insert(joke->punch1);
    }
    EXPECT_EQ(punchLines.size(), 3U);
}

// Numbers -1 and topNumber + 1 hold nothing, while 0 and topNumber hold a joke in every topic.
// fatmil 2 is the table's only gap inside a range.
TEST(CatalogueShape, NumbersOutsideTheDrawAnswerNothing) {
    for (const TopicShape& shape : kShapes) {
        SCOPED_TRACE(std::string(shape.name));
        EXPECT_FALSE(jokeAt(shape.topic, -1).has_value());
        EXPECT_FALSE(jokeAt(shape.topic, topNumber(shape.topic) + 1).has_value());
        EXPECT_TRUE(jokeAt(shape.topic, 0).has_value());
        EXPECT_TRUE(jokeAt(shape.topic, topNumber(shape.topic)).has_value());
    }
    EXPECT_FALSE(jokeAt(Topic::fatmil, 2).has_value());
}

// No two jokes may match in all four lines. No non-empty punch line may appear twice anywhere,
// including as both punch lines of one joke.
TEST(CatalogueShape, NoJokeIsToldTwice) {
    std::set<std::tuple<std::string_view, std::string_view, std::string_view, std::string_view>>
        jokes;
    std::set<std::string_view> punchLines;
    for (const Joke& joke : allJokes()) {
        EXPECT_TRUE(jokes.emplace(joke.setupRow1, joke.setupRow2, joke.punch1, joke.punch2).second)
            << joke.punch1;
        for (const std::string_view line : {joke.punch1, joke.punch2}) {
            if (!line.empty()) {
                EXPECT_TRUE(punchLines.insert(line).second) << line;
            }
        }
    }
}

// The joke from missingJokeStandIn must have some set-up, exactly one punch line, and lines within
// the same length and character limits. Its punch line must match no catalogue joke's first punch
// line.
TEST(CatalogueShape, StandInForTheMissingJokeFitsTheBoxes) {
    const Joke standIn = missingJokeStandIn();
    EXPECT_FALSE(standIn.setupRow1.empty() && standIn.setupRow2.empty());
    for (const std::string_view line : {standIn.setupRow1, standIn.setupRow2}) {
        EXPECT_LE(line.size(), kMaxSetupLength) << line;
        EXPECT_TRUE(isPrintable(line)) << line;
    }
    EXPECT_FALSE(standIn.punch1.empty());
    EXPECT_LE(standIn.punch1.size(), kMaxPunchLength);
    EXPECT_TRUE(isPrintable(standIn.punch1));
    EXPECT_TRUE(standIn.punch2.empty());
    for (const Joke& joke : allJokes()) {
        EXPECT_NE(joke.punch1, standIn.punch1);
    }
}

}  // namespace
}  // namespace quipola::jokes

namespace quipola::screens {
namespace {

// Blessing 0 is fixed text. Every later blessing is a pair starting 'May ' and 'never ', within 39
// and 55 characters. The seller lines are only required to be non-empty.
TEST(FarewellTexts, BlessingsHaveTheirForm) {
    EXPECT_EQ(kBlessingHeader, "AND REMEMBER,");
    EXPECT_EQ(kBlessings[0].first, "A bird in a hand");
    EXPECT_EQ(kBlessings[0].second, "can get very messy!");
    for (std::size_t n = 1; n < kBlessings.size(); ++n) {
        SCOPED_TRACE("blessing " + std::to_string(n));
        EXPECT_TRUE(kBlessings[n].first.starts_with("May ")) << kBlessings[n].first;
        EXPECT_TRUE(kBlessings[n].second.starts_with("never ")) << kBlessings[n].second;
        EXPECT_LE(kBlessings[n].first.size(), 39U);
        EXPECT_LE(kBlessings[n].second.size(), 55U);
    }
    EXPECT_FALSE(kSellerPoBoxLine.empty());
    EXPECT_FALSE(kSellerCityLine.empty());
}

}  // namespace
}  // namespace quipola::screens
