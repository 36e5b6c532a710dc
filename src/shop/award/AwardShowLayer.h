#pragma once

#include "data/records/Items.h"
#include "shop/award/ItemPanel.h"

namespace engine {
class Scene;
}

/// A plainer reward panel: a welcome-back board whose button credits the first reward, or a portal's lock that opens
/// on up to three icons and credits nothing.
class AwardShowLayer : public ItemPanel {
public:
    static inline engine::Handle<AwardShowLayer> p_sGameLayer;

    static engine::Ref<engine::Scene> createScene();

    AwardShowLayer();
    bool init() override;

    /// Knows AwardKindWelcomeBack, AwardKindPortal and AwardKindNewPlayer. The rewards join any given earlier.
    void FillData(int kind, const ItemList& awards);
    /// Swaps the welcome-back board for a bag that shows the coin balance.
    void MenuClaimBackGameAwardCallBack();

private:
    void OnTouchEnded(const engine::Touch& touch) override;
    void ShowWelcomeBack();
    void MenuOkCallBack();
    void ShowAward(const ItemList& awards);

    ItemList m_vAwards;
    bool m_bAwardsShown = false;
};
