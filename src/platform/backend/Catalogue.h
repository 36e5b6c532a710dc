#pragma once

#include <array>
#include <string_view>

// What the local back-end has on offer. All of its money is play money.
namespace backend {

struct Tier {
    int cents;
    int loginDays;
    int videos;
    int level;
};

/// Degree 1 first. The amounts are those printed on the WeChat screen's buttons.
inline constexpr std::array<Tier, 5> kTiers{{
    {30, 1, 2, 0},
    {10000, 3, 60, 40},
    {15000, 7, 150, 100},
    {20000, 14, 300, 200},
    {50000, 30, 600, 400},
}};

struct Gift {
    std::string_view code;
    std::string_view rewards;
};

/// The README lists these.
inline constexpr std::array<Gift, 5> kGifts{{
    {"WELCOME", R"({"Diamand":50,"Health_1":2})"},
    {"TOOLBOX", R"({"Item_1":1,"Item_2":1,"Item_3":1,"Item_4":1})"},
    {"TEATIME", R"({"Health_30min":1})"},
    {"TREASURE", R"({"Diamand":1000})"},
    {"PIGGY", R"({"Piggy_AddCrystal":500})"},
}};

inline constexpr int kLevelEnvelopeCents = 25;

/// How long an order from the WeChat screen stays in review.
inline constexpr int kReviewSeconds = 5;

} // namespace backend
