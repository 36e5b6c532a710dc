/*
 * Turns page numbers, stage numbers and window shapes into positions, looks and counts for the
 * chapter map. The functions keep no state and touch no game data, so a result depends on the
 * arguments and, for MapGeometry, on its tall flag.
 */
#include "map/chapter/MapLayout.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr double kTallScale = 1.2;
constexpr int kTallOverlap = 2;
constexpr int kPagesPerCloudGroup = 5;

} // namespace

float MapGeometry::Scale() const
{
    return tall ? static_cast<float>(kTallScale) : 1;
}

float MapGeometry::PageHeight() const
{
    return kPageHeight * Scale();
}

float MapGeometry::PageY(int page) const
{
    return static_cast<float>(page) * (PageHeight() - (tall ? kTallOverlap : 0));
}

int MapGeometry::OffsetOfPage(int page) const
{
    // Cut to a whole number towards zero: page 1 of a tall map gives -1365, from -1365.6.
    return static_cast<int>(-page * kPageHeight * (tall ? kTallScale : 1));
}

float MapGeometry::OffsetCentredOn(int page, float y, float windowHeight) const
{
    return std::min(windowHeight / 2 - static_cast<float>(page) * PageHeight() - y * Scale(), kHighestStartOffset);
}

int PageOfStage(int mapStage)
{
    // Stages 1 to 8 give page 0 and stage 9 gives page 1.
    return static_cast<int>((std::int64_t{mapStage} - 1) / kStagesPerPage);
}

int FirstCoveredPage(int reachMapStage)
{
    // Stage 41 is on page 5, so pages up to 9 are open and 10 is the first under cloud.
    return (PageOfStage(reachMapStage) / kPagesPerCloudGroup + 1) * kPagesPerCloudGroup;
}

StageButtonState StateOfStage(int mapStage, int reachMapStage, int stars, bool moving)
{
    if (mapStage > reachMapStage)
        return {};
    if (moving && std::int64_t{mapStage} == std::int64_t{reachMapStage} - 1)
        return {.look = StageLook::Current, .numbered = true, .hasArrow = true, .nextLook = StageLook::Passed};
    if (mapStage < reachMapStage)
        return {.look = StageLook::Passed, .numbered = true};
    if (stars != 0)
        return {.look = StageLook::Passed, .numbered = !moving, .hasArrow = !moving};
    if (moving)
        return {.look = StageLook::Locked, .nextLook = StageLook::Current};
    return {.look = StageLook::Current, .numbered = true, .hasArrow = true};
}

ChestLayout ChestLayoutFor(double ratio)
{
    constexpr double kSquatRatio = 1.33;
    if (ratio >= kTallRatio)
        return {0.89f, 16};
    // Between the two limits the inset grows with the ratio: 1.4 gives 12.
    return {1, ratio < kSquatRatio ? 0 : static_cast<int>((ratio - kSquatRatio) * 30 / 0.17)};
}

StarProgress StarChestProgress(int countedStars, int starNeed, int chestsTaken)
{
    if (starNeed < 1)
        return {0, 0};
    // With 25 stars counted, 10 needed and 2 chests taken, 5 stars or 50 percent remain.
    const auto stars = std::clamp<std::int64_t>(countedStars - std::int64_t{starNeed} * chestsTaken, 0, starNeed);
    return {static_cast<int>(stars), static_cast<int>(stars * 100 / starNeed)};
}
