#pragma once

#include "engine/scene/Scene.h"
#include "ui/Tags.h"

#include <memory>

class HomeBadges;
class HomeGuides;
class HomeIcons;
class HomeIconTaps;
class HomeOffers;
class HomePopups;
class HomeTimeRequest;

/// Why the overlay hid its icons. An offer panel gives its pack id instead.
enum HideReason : int { HideForPopup = 0, HideForIcon = 100 };

/// The home overlay: two columns of feature icons above the chapter map, and the panels and guides that open by
/// themselves on arrival. Its panels are added beside it, one z above.
class GameUILayer : public engine::Chainable<GameUILayer, engine::Layer> {
public:
    /// On the map's scene.
    static constexpr int kTag = ui::kTagHomeOverlay;
    static inline engine::Handle<GameUILayer> p_sGameLayer;

    static engine::Ref<engine::Scene> createScene();
    static engine::Ref<GameUILayer> create();

    GameUILayer();
    ~GameUILayer() override;
    bool init() override;

    /// Builds the icons and starts the timers.
    void NotifyStart(int value);
    void StoryDelayTimeSheduler() { NotifyStart(0); }

    /// Slides the icons, and the map's own bar, out for a panel.
    void HideUi(int reason);
    bool AreIconsShown() const { return m_bIconsShown; }

    // What a panel calls when it closes: the icons come back and the next pop-up follows.

    void ReShowOverCallBack();
    /// These three also pop the daily, the honours and the piggy icon as new.
    void ReShowOverCallBack1();
    void ReShowOverCallBack2();
    void ReShowOverCallBack3();
    /// Takes the icon of the bought offer away first.
    void BuyShowOverCallBack();
    void BuyNotification() { BuyShowOverCallBack(); }

    HomeIcons& Icons() { return *m_pIcons; }
    HomeIconTaps& Taps() { return *m_pTaps; }
    HomeBadges& Badges() { return *m_pBadges; }
    HomePopups& Popups() { return *m_pPopups; }
    HomeGuides& Guides() { return *m_pGuides; }
    HomeOffers& Offers() { return *m_pOffers; }
    HomeTimeRequest& TimeRequest() { return *m_pTimeRequest; }

    /// Run in this order each time that the pop-ups find nothing to open and no guide to start.
    engine::Callback<> m_ReadyCallBack;
    engine::Callback<> m_ReadyCallBack2;

private:
    void ShowNotification();
    void HideNotification();
    void PigNotification();

    bool m_bIconsShown = true;
    int m_iHideReason = HideForPopup;

    std::unique_ptr<HomeIcons> m_pIcons;
    std::unique_ptr<HomeIconTaps> m_pTaps;
    std::unique_ptr<HomeBadges> m_pBadges;
    std::unique_ptr<HomePopups> m_pPopups;
    std::unique_ptr<HomeGuides> m_pGuides;
    std::unique_ptr<HomeOffers> m_pOffers;
    std::unique_ptr<HomeTimeRequest> m_pTimeRequest;
};
