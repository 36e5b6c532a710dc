#pragma once

#include "data/records/Items.h"
#include "engine/text/Label.h"
#include "shop/packs/GiftPacks.h"
#include "ui/ModalPanel.h"
#include "ui/Purchase.h"

/// Presents and sells one timed pack. Its opener calls SetAndShowGiftType and then SetCallBackFun; until then it is a
/// bare mask that a tap closes.
class GiftLayer : public ui::ModalPanel {
public:
    static constexpr int kTag = 10111;

    bool init() override;

    /// 1 is the new-player pack, 2 to 9 are special offers and 10 to 15 big sales.
    void SetAndShowGiftType(int kind);
    /// Exactly one of the two runs: the first once the goods were shown, the second on closing.
    void SetCallBackFun(engine::Callback<> buyShowOver, engine::Callback<> reShowOver);

private:
    // GiftLayerBoard.cpp
    void AddNewPlayerBoard();
    void AddSpecialOfferBoard();
    void AddBigSaleBoard(const ItemList& choices);
    void AddBigSaleChoice(const ItemList& choices, int choice);
    engine::Sprite& AddPackBoard(const char* picture, engine::Vec2 closeAt, engine::Vec2 pixieAt);
    void AddCountdown(packs::Family family, const char* font, engine::Vec2 at, int z);
    void AddBuyButton(const std::string& pictures, engine::Vec2 at, int tag);
    void TimeScheduleSelector(packs::Family family);

    void OnTouchEnded(const engine::Touch& touch) override;
    void BuyItemCallBack(int buttonTag);
    void Grant(int product, const ItemList& goods);
    void AwardShowOverCallBack();
    void CloseCallBack();

    int m_nGiftType = 0;
    engine::Callback<> m_fnBuyShowOver;
    engine::Callback<> m_fnReShowOver;
    engine::Handle<engine::Label> m_pTimeLabel;
    ui::Purchase m_purchase;
};
