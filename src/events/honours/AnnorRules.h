#pragma once

#include "data/records/Honours.h"

#include <string>
#include <vector>

/// What the honours board lists, and how far each honour has come.
namespace honours {

/// In the order of the list.
enum class Section { Claimable, UnderWay, Complete };

struct Row {
    int honour;
    Section section;
};

/// One for each honour: by section, then by id.
std::vector<Row> RowOrder(const AnnorTable& table);

/// What the goals measure.
struct Achievements {
    int reachStage = 0;
    int coinsSpent = 0;
    int hundredthsPaid = 0;
};
Achievements PlayerAchievements();

struct Progress {
    float percent = 0;
    std::string text{};
};
Progress ProgressOf(const AnnorDes& step, const Achievements& done);

} // namespace honours
