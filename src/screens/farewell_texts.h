#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace quipola::screens {

// A farewell blessing: the first line goes into the joke box, the second into the punch-line box.
struct Blessing {
    std::string_view first;
    std::string_view second;
};

// Drawn at random on the way out. Entry 0 is the old saying; the others are wishes, each naming a
// great crowd of somebody or something and the one thing it shall never do to the user.
inline constexpr std::array<Blessing, 10> kBlessings = {{
    {"A bird in a hand", "can get very messy!"},
    {"May ten thousand toddlers", "never ask you, loudly, in church, what that smell is."},
    {"May a thousand mothers-in-law", "never notice that your sofa folds out into a bed."},
    {"May a thousand dentists", "never start humming while they look at your X-rays."},
    {"May a thousand contractors", "never say ''As long as we're in there...''"},
    {"May ten thousand waiters", "never find out that it's your birthday."},
    {"May a thousand fortune tellers", "never go quiet when they read your palm."},
    {"May a thousand old flames", "never get together to compare notes."},
    {"May a thousand brothers-in-law", "never need a place to stay just till Monday."},
    {"May a thousand airline pilots", "never start an announcement with a nervous laugh."},
}};

// Printed into the joke box ahead of entry 0 only.
inline constexpr std::string_view kBlessingHeader = "AND REMEMBER,";

inline constexpr std::size_t kMaxBlessingFirstLength = 39;
inline constexpr std::size_t kMaxBlessingSecondLength = 55;

// The seller's address for the ordering texts; made up, so no order can ever reach anyone.
inline constexpr std::string_view kSellerPoBoxLine = "P.O. BOX 1234";
inline constexpr std::string_view kSellerCityLine = "CHUCKLEVILLE, NJ 00000";

namespace farewell_detail {

constexpr bool isPrintable(std::string_view line) {
    return std::ranges::all_of(line, [](char c) { return c >= 32 && c <= 126; });
}

constexpr bool fits(const Blessing& blessing) {
    return !blessing.first.empty() && !blessing.second.empty() &&
           blessing.first.size() <= kMaxBlessingFirstLength &&
           blessing.second.size() <= kMaxBlessingSecondLength && isPrintable(blessing.first) &&
           isPrintable(blessing.second);
}

constexpr bool isWish(const Blessing& blessing) {
    return (blessing.first.starts_with("May a thousand ") ||
            blessing.first.starts_with("May ten thousand ")) &&
           blessing.second.starts_with("never ");
}

}  // namespace farewell_detail

static_assert(std::ranges::all_of(kBlessings, farewell_detail::fits));
static_assert(kBlessings[0].first == "A bird in a hand" &&
              kBlessings[0].second == "can get very messy!");
static_assert(std::all_of(kBlessings.begin() + 1, kBlessings.end(), farewell_detail::isWish));
static_assert(farewell_detail::isPrintable(kSellerPoBoxLine) &&
              farewell_detail::isPrintable(kSellerCityLine));

}  // namespace quipola::screens
