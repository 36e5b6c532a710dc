#pragma once

#include "engine/nodes/Button.h"
#include "engine/text/Label.h"
#include "map/home/HomePart.h"

#include <string>

/// The two columns of icons: builds them, locked or open by the reach stage, and slides them in and out.
class HomeIcons : public HomePart {
public:
    using Icon = engine::Handle<engine::Button>;

    enum class Column { Left, Right };

    /// The menus that a guide can lift.
    enum MenuTag : int { MenuTurntable = 10001, MenuLightSky = 10002, MenuSkyArena = 10003, MenuGreenHouse = 10007 };

    static constexpr int kTagGreenHouseHint = 100221;
    static constexpr float kSlotStep = 140;
    /// Of the offer and event icons.
    static constexpr float kCloseSlotStep = 110;

    struct Look {
        std::string picture;
        std::string pressed{}; ///< If it differs.
        int menuTag = engine::kNoTag;
    };

    using HomePart::HomePart;

    /// The nine icons that every map has.
    void BuildColumns();

    // The icons of features that this edition leaves out. They do not slide.
    void CheckAndShowAdsRemove();
    void checkShowOrClosePigGift();
    void CheckAndHandleSkyArena();
    void CheckAndHandleLightStar();
    void CheckAndShowPlayGround();

    /// Puts an icon into the column's next slot.
    engine::Button& Add(Column column, const Look& look, engine::Callback<> onTap, float step = kSlotStep);
    /// Takes an icon away, if it exists, for the life of the overlay.
    static void Remove(Icon& icon);

    void ShowBtn(bool show);
    static float ShownX(Column column);
    void PigMoveInOverCallBack();

    Icon m_pRedPackgeBtn;
    Icon m_pMailBtn;
    Icon m_pSkyExpressBtn;
    Icon m_pDailyBtn;
    Icon m_pZeluBtn;
    Icon m_pDailyVideoBtn;
    Icon m_pAnnorBtn;
    Icon m_pGreenHouseBtn;
    Icon m_pPinkBtn;

    Icon m_pRemoveAdsBtn;
    Icon m_pPigBtn;
    Icon m_pSkyArenaBtn;
    Icon m_pLightStarBtn;
    Icon m_pPlayGroundBtn;
    Icon m_pNewPlayerBtn;
    Icon m_pBigSaleBtn;
    Icon m_pSpecialOfferBtn;
    engine::Handle<engine::Label> m_pSkyArenaTimeLabel;
    engine::Handle<engine::Label> m_pLightSkyTimeLabel;

    // The icon pops as new when it next slides in.
    bool m_bDailyPop = false;
    bool m_bAnnorPop = false;
    bool m_bPigPop = false;

private:
    void CheckAndShowRedPackgeSystem();
    void CheckAndShowMailSystem();
    void CheckAndShowSkyExpress();
    void CheckAndShowDaily();
    void CheckAndShowZeluAward();
    void CheckAndShowDailyVideo();
    void CheckAndHandleAnnor();
    void CheckAndShowGreenHouse();
    void CheckAndShowPinkSystem();

    // HomeIconMotion.cpp
    void DailyMoveInOverCallBack();
    void AnnorMoveInOverCallBack();
    void PopAsNew(const Icon& icon, bool& due);
    void DailyMenuScaleCallBack(const engine::Node& icon);

    /// How far the first slot lies below the safe top edge.
    static int TopOffsetForWindow();

    int m_iTopOffset = TopOffsetForWindow();
    int m_iLeftSlot = 0;
    int m_iRightSlot = 0;
};
