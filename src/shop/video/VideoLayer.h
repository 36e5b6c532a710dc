#pragma once

#include "data/records/Items.h"
#include "shop/award/ItemPanel.h"
#include "ui/RewardedVideo.h"

namespace engine {
class Scene;
}

/// A small board that pays coins for a rewarded video.
class VideoLayer : public ItemPanel {
public:
    static constexpr int kTag = 105;
    enum PrizeKind : int { PrizeChapter = 0, PrizeThreeStars = 1, PrizeLevel = 2 };
    static inline engine::Handle<VideoLayer> p_sGameLayer;

    static engine::Ref<engine::Scene> createScene();

    VideoLayer();
    bool init() override;

    /// Shows the first item as the prize of a PrizeKind; any other kind is a level's.
    void FillData(int kind, const ItemList& items);

private:
    /// The watch button.
    void DiamondBuyCallBack(engine::Node& button) override;
    void Pay();

    ItemList m_vAwards;
    engine::Handle<engine::Node> m_pWatchMenu;
    ui::RewardedVideo m_video;
};
