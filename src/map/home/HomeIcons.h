#pragma once

#include "engine/nodes/Button.h"
#include "engine/text/Label.h"
#include "map/home/HomePart.h"

#include <string>
#include <unordered_map>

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
    /// From a column to the one that it runs on into: an icon's width and a gap.
    static constexpr float kColumnPitch = 122;

    /// Where a column has reached: a slot that would reach below the window's bottom edge starts another column
    /// further in, at the height of slot 0, so that every icon stays on the screen.
    struct ColumnFill {
        int firstSlot = 0; ///< Of the innermost column so far.
        int inward = 0;    ///< Columns in from the edge.
    };
    struct Place {
        float inset; ///< From the column's own x, towards the middle.
        float y;
    };
    /// The place of `slot`, whose icon is `height` tall; the first slot stands at `top`.
    static Place PlaceInColumn(ColumnFill& fill, int slot, float step, float top, float height);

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
    /// Where the icon rests when the columns are in.
    float ShownX(const engine::Node& icon) const;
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
    void Slide(const Icon& icon, Column column, bool show, engine::Callback<> onArrived = {}) const;
    void DailyMoveInOverCallBack();
    void AnnorMoveInOverCallBack();
    void PopAsNew(const Icon& icon, bool& due);
    void DailyMenuScaleCallBack(const engine::Node& icon);

    /// How far the first slot lies below the safe top edge.
    static int TopOffsetForWindow();

    int m_iTopOffset = TopOffsetForWindow();
    int m_iLeftSlot = 0;
    int m_iRightSlot = 0;
    ColumnFill m_leftFill;
    ColumnFill m_rightFill;
    std::unordered_map<const engine::Node*, float> m_mapShownX;
};
