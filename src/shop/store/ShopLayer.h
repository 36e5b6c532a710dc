#pragma once

#include "shop/store/ShopCatalog.h"
#include "shop/store/ShopCoinFly.h"
#include "shop/store/ShopGuide.h"
#include "shop/store/ShopTill.h"
#include "ui/ModalPanel.h"

namespace engine {
class Scene;
}

/// Sells coins and packs for real money, and gives coins for a video five times a day. The layer is the frame and the
/// coin counter; the tiles, the selling, the guide and the flights are its four parts.
class ShopLayer : public ui::ModalPanel {
public:
    static engine::Ref<engine::Scene> createScene();

    bool init() override;

    ShopCatalog& Catalog() { return m_catalog; }
    ShopTill& Till() { return m_till; }
    ShopGuide& Guide() { return m_guide; }
    ShopCoinFly& CoinFly() { return m_coinFly; }

    engine::Label& MoneyLabel() const { return *m_pMoneyLabel; }
    void ShowBalance();

    void CloseCallBack();
    /// Opens a bare pack panel over `node`.
    static void DelayVedioCallBack(const engine::Node& node);
    static void PlayGoBackCallBack();
    static void VisibleCallBack(engine::Node& node);
    static void menuVedioCallback();

private:
    void AddTopBar();

    engine::Handle<engine::Label> m_pMoneyLabel;
    ShopCatalog m_catalog{*this};
    ShopTill m_till{*this};
    ShopGuide m_guide{*this};
    ShopCoinFly m_coinFly{*this};
};
