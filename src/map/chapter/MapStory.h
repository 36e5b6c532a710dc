#pragma once

#include "engine/resources/Picture.h"
#include "map/chapter/MapPart.h"

/// The opening story on the map, and the player's profile picture. Nothing in the game starts either.
class MapStory : public MapPart {
public:
    using MapPart::MapPart;

    /// Tells the story, and then offers the first level's envelope.
    void DoStoryShow();
    void DownloadIcon();

private:
    void StotyOverCallBack();
    void httpCallBack(const engine::Picture& picture);

    /// Downloads answered so far; a failed one is asked for again when the run's retries say, up to a bound.
    int m_nDownloadAttempts = 0;
};

/// Tells analytics how far a new player has come; `step` is a LaunchStep. Later launches report nothing.
void ReportFirstLaunchStep(int step);
