#pragma once

#include "cash/wallet/CashRows.h"
#include "cash/wallet/WalletPage.h"
#include "engine/scene/Scene.h"

class WithdrawFlow;

/// The wallet: the balance, and the amounts that can be withdrawn with the way still to go to each.
class GetCashListLayer : public WalletPage {
public:
    static engine::Ref<engine::Scene> createScene();

    GetCashListLayer();
    ~GetCashListLayer() override;

    bool init() override;

    /// A notice by its number, 1 to 8.
    void ShowNotice(int code);

private:
    void ShowCashDetail();
    void FillRow(engine::Sprite& row, const cash::CashRow& content);
    void ShowNoRows();
    void CanNotCashCallBack();
    void CashRecordCallBack();
    void CloseLayerCallBack() override;

    std::vector<cash::CashRow> m_vShownRows;
    std::unique_ptr<WithdrawFlow> m_pWithdrawal;
};
