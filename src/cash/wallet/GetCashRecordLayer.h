#pragma once

#include "cash/wallet/WalletPage.h"
#include "engine/scene/Scene.h"

/// The wallet's second page: past withdrawals, and who the player is to support. It shows the records already held
/// and asks for fresh ones for the next time. Closing it brings the cash-out list back.
class GetCashRecordLayer : public WalletPage {
public:
    static engine::Ref<engine::Scene> createScene();

    GetCashRecordLayer();

    bool init() override;

    /// The tip for a feature that is still to come.
    void ShowNeedUnlock();

private:
    void AddIdentity();
    void AddLegalLinks();
    void ShowCashDetail();
    void CloseLayerCallBack() override;
};
