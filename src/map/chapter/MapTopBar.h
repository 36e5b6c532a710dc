#pragma once

#include "engine/nodes/Button.h"
#include "engine/text/Label.h"
#include "map/chapter/MapPart.h"

/// The cash, lives and coin displays, the back button and the quick-level button.
class MapTopBar : public MapPart {
public:
    using MapPart::MapPart;

    void Build();
    void ShowCash();
    void ShowCoins();
    /// Credits recovered lives and shows them.
    void CheckTime();
    /// Slides the bar, the chests and the quick-level button into view or out of it.
    void DoTopUiAnimation(bool show);
    /// False while a panel or a drag has sent it away.
    bool IsShown() const { return m_bShown; }
    void ShowProfilePicture(engine::Picture picture);

    /// Where the cash label is while the bar is in view.
    engine::Vec2 CashLabelWorldPos() const { return m_cashLabelWorldPos; }

private:
    void AddCashBoard();
    void AddCoinDisplay();
    void AddHeartDisplay();

    void menuClickCashCallback();
    void menuAddDiamondCallback();
    void menuAddHeartCallback();
    void MoreGameCallBack();

    engine::Handle<engine::Node> m_pTopBoard;
    engine::Handle<engine::Button> m_pBackBtn;
    engine::Handle<engine::Button> m_pProfileBoardBtn;
    engine::Handle<engine::Button> m_pQuickLevelBtn;
    engine::Handle<engine::Label> m_pCashLabel;
    engine::Handle<engine::Label> m_pCoinLabel;
    engine::Handle<engine::Label> m_pHeartTimeLabel;
    engine::Handle<engine::Label> m_pHeartNumLabel;
    engine::Handle<engine::Node> m_pHeartInfinite;
    engine::Handle<engine::Node> m_pHeartFull;
    engine::Vec2 m_cashLabelWorldPos;
    bool m_bShown = true;
};
