#pragma once

#include "panels/continue/ContinuePacks.h"
#include "panels/continue/ContinueTerms.h"
#include "panels/continue/MissingTargets.h"
#include "ui/ModalPanel.h"
#include "ui/RewardedVideo.h"

namespace engine {
class Scene;
}

/// Offers to continue a lost level for coins or a video. It answers the level exactly once, through
/// `routes::NotifyContinue`. The opener calls SetFailType, ShowAds and, after a near miss, SetNearFlag.
class RecoverLayer : public ui::ModalPanel {
public:
    enum FailKind : int { FailOutOfMoves = 0, FailTimeBomb = 1, FailOutOfTime = 2, FailSnail = 3 };

    static engine::Ref<engine::Scene> createScene();

    bool init() override;
    /// `attempt` is 1 for the level's first loss.
    void SetFailType(int kind, int attempt);
    /// Keeps the targets for a near miss, and offers free coins if the day has any left.
    void ShowAds(const panels::TargetProgressMap& targets);
    /// The first Close will show what is missing instead of giving up.
    void SetNearFlag() { m_nNearFlag = 1; }

    // No button of the present layout leads to these.
    panels::ContinuePacks& Packs() { return m_packs; }
    void InitWithItem(int itemId);
    void HandleNoDiamond();
    void menuAddDiamondCallback();
    void GetItemCallBack(const engine::Node& sender);
    /// Plays a video and continues, with the second offer's bonus, once the player has closed it.
    void CheckPayTimeSheduler();
    void NotifyDispearShow(engine::Node& node);
    void PlayGoBackCallBack();
    bool GetBigFontCanUse() const { return false; }

private:
    void AddGoods(const char* extra, const std::vector<panels::ContinueBonus>& bonuses);
    void AddPayButtons(bool withVideo);
    void DiamondBuyCallBack(engine::Node& button);
    void DelayJumpCallBack();
    void menuVideoCallback();
    void Accept(int bonusIndex);
    void CloseCallBack();

    int m_nAttempt = 0;
    int m_nPrice = 0;
    int m_nBonusIndex = 0;
    panels::TargetProgressMap m_mapTargetShow;
    int m_nNearFlag = 0;
    bool m_bTargetShowBusy = false;
    ui::RewardedVideo m_video; ///< One for both video buttons.
    panels::ContinuePacks m_packs{*this, m_video};
};
