#pragma once

#include <optional>

// The chapter map's arithmetic, free of nodes.

inline constexpr int kStagesPerPage = 8;
inline constexpr int kPageWidth = 640;
inline constexpr int kPageHeight = 1138;
/// A window at least this many times as high as wide shows the pages enlarged and tilted.
inline constexpr double kTallRatio = 1.5;

/// Where the pages lie in the scrolling strip. Pages count from 0, and offsets fall as the player climbs.
struct MapGeometry {
    bool tall = true;

    float Scale() const;
    float PageHeight() const;
    /// Enlarged pages overlap a little, so that no seam shows.
    float PageY(int page) const;
    /// The offset at which that page's bottom edge would meet the window's, were there no overlap.
    int OffsetOfPage(int page) const;
    /// Brings the point `y` of a page to the middle of the window, as far as the start of the map allows.
    float OffsetCentredOn(int page, float y, float windowHeight) const;
};

/// The map opens a little way in, which hides its lower edge.
inline constexpr float kHighestStartOffset = -20;

int PageOfStage(int mapStage);
/// The first page under cloud. The clouds lift from five pages at a time.
int FirstCoveredPage(int reachMapStage);

enum class StageLook { Passed, Current, Locked };

struct StageButtonState {
    StageLook look = StageLook::Locked;
    bool numbered = false;
    bool hasArrow = false;
    /// The look of a second, hidden button that takes over when the arrow moves.
    std::optional<StageLook> nextLook{};

    bool operator==(const StageButtonState&) const = default;
};

/// `moving`: the last victory reached a new map stage, and the arrow still stands on the one before.
StageButtonState StateOfStage(int mapStage, int reachMapStage, int stars, bool moving);

struct ChestLayout {
    float scale;
    int inset; ///< Towards the middle of the screen.
};

/// By the window's height over its width.
ChestLayout ChestLayoutFor(double ratio);

/// The stars gathered towards the next star chest.
struct StarProgress {
    int stars;
    int percent;
};

StarProgress StarChestProgress(int countedStars, int starNeed, int chestsTaken);
