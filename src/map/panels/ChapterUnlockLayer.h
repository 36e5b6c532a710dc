#pragma once

#include "data/records/Items.h"
#include "engine/nodes/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "ui/ModalPanel.h"

/// Sells the next chapter, of 16 levels here, for coins or diamonds. Nothing in the game opens it, and a payment
/// unlocks nothing: that is left to whoever does.
class ChapterUnlockLayer : public ui::ModalPanel {
public:
    enum NoticeKind : int { NoticeChapter = 0, NoticeThreeStars = 1, NoticeLevel = 2 };

    static inline engine::Handle<ChapterUnlockLayer> p_sGameLayer;

    static engine::Ref<engine::Scene> createScene();
    bool init() override;

    // Two other layouts of the board, each in place of the chapter's.
    /// A booster and its prices.
    void InitWithItem(int id);
    /// The notice of an award; `kind` is a NoticeKind.
    void FillData(int kind, const ItemList& items);

    /// Credits the diamonds of the shop entry that the sender's tag names.
    void GetItemCallBack(const engine::Node& sender);
    void PlayGoBackCallBack();

private:
    engine::Node& NewLayout();
    void ShowChapter();
    void AddPayButton(engine::Node& parent, RewardType currency, engine::Vec2 at, const ItemList& prices);
    void AddDiamondCounter(engine::Node& layout);

    void Pay(RewardType currency);
    void HandleNoEnoughMoney();
    void HandleNoDiamond();
    void ShowShortage(const char* picture, int tag, engine::Callback<> onOk);
    void VideoCallBack();
    void HelpCallBack();
    void ShowHelpWindow();
    void CloseHelpWindow(float toScale);

    engine::Handle<engine::Label> m_pDiamondLabel;
    engine::Handle<engine::Node> m_pLayout; ///< All that is on the board but its close button.
    ItemList m_vItems;
};
