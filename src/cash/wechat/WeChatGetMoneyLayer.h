#pragma once

#include "cash/common/CashTips.h"
#include "cash/common/WeChatBinding.h"
#include "cash/wechat/GlideScroller.h"
#include "cash/wechat/WithdrawOrders.h"
#include "engine/scene/Scene.h"
#include "ui/ModalPanel.h"

namespace engine {
class Menu;
}

class DailyVideos;

/// The full screen on which one of five fixed amounts is withdrawn to WeChat by an order. Its only way out is the map.
class WeChatGetMoneyLayer : public ui::ModalPanel {
public:
    static constexpr int kTag = 101115113;

    static engine::Ref<engine::Scene> createScene();

    WeChatGetMoneyLayer();
    ~WeChatGetMoneyLayer() override;

    bool init() override;

    void SetFrom(int from) { m_nFrom = from; }
    /// Shows the day's videos on a board over the screen.
    void ShowDailyVideos();

private:
    void AddHeader();
    void AddCard();
    void AddCardButtons();
    void AddFooter();
    void ShowIdentity();

    void AddDragArea();
    void DragEnded(const engine::Touch& touch);
    void MoveScorllTimeSheduler();

    void menuOpenCallback(engine::Node& degreeButton);
    void menuCloseCallback();
    void menuRecordCallback();
    void BindIDCallBack(const net::Reply& reply);
    void ShowNeedUnlock(CashTip tip);

    WeChatBinding m_binding;
    WithdrawOrders m_orders;
    GlideScroller m_scroller;
    int m_nSelectedDegree = 1;
    int m_nFrom = 0;
    engine::Handle<engine::Node> m_pScrollView;
    engine::Handle<engine::Node> m_pCard;
    engine::Handle<engine::Menu> m_pCardMenu;
    engine::Handle<engine::Node> m_pIdentity; ///< The nickname, or the prompt to bind.
    engine::Handle<engine::Node> m_pSelectionFrame;
    std::unique_ptr<DailyVideos> m_pDailyVideos;
};
