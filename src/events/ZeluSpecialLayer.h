#pragma once

#include "ui/ModalPanel.h"

/// The store channel's daily gift, for players who launch the game from its game centre.
class ZeluSpecialLayer : public ui::ModalPanel {
public:
    bool init() override;

private:
    /// Shows the one button that applies now.
    void CheckFromSheduler();
    void GetAwardCallBack();
    void GameCenterCallBack();
    void CloseCallBack();

    engine::Handle<engine::Node> m_pClaimButton;
    engine::Handle<engine::Node> m_pGameCenterButton;
    engine::Handle<engine::Node> m_pClaimedBadge;
};
