#pragma once

#include "level/LevelOwner.h"
#include "ui/RewardedVideo.h"

#include <array>
#include <vector>

namespace engine {
class Button;
}

/// Offers a player who keeps failing the newest level three specials, each for a video.
class BuffCards : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// True when it has opened the panel, which goes on to the tutorial; otherwise it opens the board.
    bool CheckAndShowNewGift();

private:
    void AddPanel();
    void AddCard(int place);
    int CardNumber(int place) const;
    void menuVideoGiftCallback(int place);
    void GrantCard();
    void UpdateVideoGiftButton();
    /// Closes the panel and opens the board, unless a video is still playing.
    void menuGiftGiveUpCallback();
    /// Closes the panel and places whatever has been won.
    void menuGiftStartGameCallback();

    engine::Handle<engine::Node> m_pPanel;
    engine::Handle<engine::Button> m_pGiftGiveUpBtn;
    engine::Handle<engine::Button> m_pGiftStartBtn;
    std::array<engine::Handle<engine::Sprite>, 3> m_vGiftCards;
    std::array<engine::Handle<engine::Button>, 3> m_vGiftVideoBtns;
    std::array<engine::Handle<engine::Node>, 3> m_vGiftNoVideoBtns; ///< Greyed, for when no video is ready.
    std::vector<int> m_vGiftCardsWon;                               ///< Places, in the order won.
    int m_nGiftVideoCard = 0;
    ui::RewardedVideo m_Video;
};
