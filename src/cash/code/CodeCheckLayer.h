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
    void CodeTimeCallBack(const net::Reply& reply);
    void ShowFailure(const net::Reply& reply);
    void ShowNetworkLoading(bool show);

    void AwardShowOverCallBack();
    void CloseCallBack();

    engine::Handle<engine::TextField> m_pCodeInput;
    engine::Handle<engine::Armature> m_pLoadingCaption;
    int m_nCheckingCode = 0;
};
