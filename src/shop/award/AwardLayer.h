#pragma once

#include "shop/award/AwardCollection.h"
#include "shop/award/AwardKind.h"
#include "ui/ModalPanel.h"
#include "ui/RewardedVideo.h"

namespace engine {
class Armature;
class Button;
class Scene;
} // namespace engine

class Fireworks;
struct AwardOpening;

/// The panel through which the whole game hands out rewards. It stores them the moment it is filled, so leaving during
/// the show loses nothing; then it presents them, lets the player collect them, calls back and removes itself.
class AwardLayer : public ui::ModalPanel {
public:
    /// Its tag over a pack or the login reward.
    static constexpr int kTagOverPanel = 10112;
    static inline engine::Handle<AwardLayer> p_sGameLayer;

    /// Opens and fills a panel beside `opener`, one z above it.
    static AwardLayer& Open(engine::Node& opener, int kind, const ItemList& awards, engine::Callback<> callback = {},
                            int doubleTimes = AwardOfferNone, int tag = ui::kTagRewardPanel);
    static engine::Ref<engine::Scene> createScene();

    /// The callback is dropped if `opener` is destroyed before the panel closes.
    explicit AwardLayer(engine::Node* opener = nullptr);

    bool init() override;

    /// Credits the rewards and starts the show of an AwardKind. Call it once. `doubleTimes` is an AwardOffer.
    void FillData(int kind, const ItemList& awards, engine::Callback<> callback, int doubleTimes = AwardOfferNone);

    /// Swaps the welcome-back board for a bag that shows the coin balance.
    void MenuClaimBackGameAwardCallBack();
    /// Leaves without the callback; after a portal's reward, for the level-start panel.
    void NotifyDispearShow(engine::Node& node);

private:
    void OnTouchEnded(const engine::Touch& touch) override;

    void CreditAward(const sItemOutInfo& reward) const;
    void Present();
    void PlayOpening(const AwardOpening& opening);
    void ShowWelcomeBack();
    void MenuOkCallBack();
    void ShowRatingCoins();
    void ShowLevelAwards();

    void ShowAward();
    engine::Sprite& AddIcon(const sItemOutInfo& reward, engine::Vec2 at);
    void PopIcons();
    engine::Armature& ItemCanSeeCallBack(const engine::Node& icon);
    void LastItemCanSeeCallBack(const engine::Node& icon);
    void ShowBgLight();

    void OfferVideo();
    void MenuDoubleAwardCallBack(engine::Button& button);
    void MenuGetAwardCallBack();
    void ShowDoubleAwards();

    void MenuClaimCallBack();
    void ShowGetAwards();
    void DoGoToSelectStage();

    int m_nAwardKind = AwardKindPlain;
    int m_nDoubleTimes = AwardOfferNone;
    bool m_bCanCollect = false;
    bool m_bCollected = false;
    bool m_bHasOpener;
    engine::Handle<engine::Node> m_opener;
    engine::Callback<> m_CallBack;
    ItemList m_vAwards;
    std::vector<ShownAward> m_vAwardNodes; ///< Only the rewards that have an icon.
    engine::Vec2 m_FirstAwardPos;
    engine::Handle<engine::Node> m_pBoard;
    engine::Handle<engine::Node> m_offerMenu;
    engine::Handle<Fireworks> m_fireworks;
    ui::RewardedVideo m_video;
    AwardCollection m_collection;
};
