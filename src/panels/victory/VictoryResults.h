#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace engine {
class Label;
}

namespace panels {

/// What the victory board says about the level: its name, the stars, the score and the coins.
class VictoryResults {
public:
    explicit VictoryResults(engine::Node& board);

    void SetScore(int score);
    void SetCoins(int coins);
    int Coins() const { return m_nCoins; }
    void ShowStars(int stars, int bonus, bool record);
    /// Shows the coins with the video's bonus added, and the bonus beside them.
    void ShowBonus(int bonus);

private:
    void AddStars();
    void AddTitle(int mapStage);
    void OpacityCallBack(engine::Node& star);
    void ScaleBackCallBack(engine::Node& star, float tilt);
    void ThirdStarCallBack();
    void DoGetDiamondShow();
    void StartDiamondMove();
    std::array<engine::Handle<engine::Node>*, 3> Stars() { return {&m_pStar1, &m_pStar2, &m_pStar3}; }

    engine::Node& m_board;
    engine::Handle<engine::Label> m_pScoreLabel;
    engine::Handle<engine::Label> m_pCoinLabel;
    engine::Handle<engine::Node> m_pCoinIcon;
    engine::Handle<engine::Node> m_pMoneyTitle;
    // Hidden until each lands; a portal has none.
    engine::Handle<engine::Node> m_pStar1;
    engine::Handle<engine::Node> m_pStar2;
    engine::Handle<engine::Node> m_pStar3;
    int m_nStarSoundIndex = 0;
    int m_nCoins = 0;
    int m_nRecordBonus = 0;
    int m_nRecordCoinsToFly = 0; ///< The record bonus as it was when its coins set off.
};

} // namespace panels
