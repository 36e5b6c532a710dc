#pragma once

#include "engine/scene/Scene.h"
#include "ui/ModalPanel.h"

namespace engine {
class Armature;
class TextField;
} // namespace engine

namespace net {
class Reply;
}

namespace cash {
class GiftClaim;
}

/// Redeems a gift code. Posts "Code_Check_Close" when it goes. It blocks no touches: its opener does.
class CodeCheckLayer : public ui::ModalPanel {
public:
    static engine::Ref<engine::Scene> createScene();

    bool init() override;

private:
    void AddCodeNumberInput();

    void RequestCheckCode();
    void RequestPlayerID();
    void PlayerIDCallBack(const net::Reply& reply);
    void CodeTimeCallBack(const net::Reply& reply, const cash::GiftClaim& claim);
    void ShowNotice(int code);
    void ShowNoNetwork();
    void ShowNetworkLoading(bool show);

    void AwardShowOverCallBack();
    void CloseCallBack();

    engine::Handle<engine::TextField> m_pCodeInput;
    engine::Handle<engine::Armature> m_pLoadingCaption;
    int m_nCheckingCode = 0;
};
