#pragma once

#include "map/chapter/MapPart.h"

/// What opens by itself on a new map: the home overlay, the screen that the failure panel suggested, and the
/// envelope of a level just reached.
class MapArrival : public MapPart {
public:
    explicit MapArrival(BigSelectStageLayer& map);

    /// Builds the home overlay as soon as nothing is in flight and the top bar is in view.
    void AwaitOverlay();
    void OpenPendingScreen();
    /// The overlay has no more pop-ups of its own.
    void UiPrepareOkCallBack();
    /// Opens a level's envelope unasked, unless one is open already.
    void OfferEnvelope(int level, bool onArrival);

    static bool IsAtLastLevel();

    /// The opening story takes the envelope's place. Nothing in the game sets it.
    bool m_bShowStory = false;

private:
    void GameUiSystemTimeSheduler();

    bool m_bPendingScreen; ///< This map was built to open another screen, and offers nothing itself.
};
