#pragma once

#include "ui/Guide.h"
#include "ui/ModalPanel.h"

namespace engine {
class Scene;
}

namespace ui {
class DragList;
}

/// The honours board: long-running achievements, claimed a step at a time. Posts "show_ui_over" when it is closed.
class AnnorLayer : public ui::ModalPanel {
public:
    static engine::Ref<AnnorLayer> create();
    static engine::Ref<engine::Scene> createScene();

    bool init() override;
    /// Runs once, when the board is closed; not when Go leaves it.
    void SetCallBackFun(engine::Callback<> callback) { m_CallBack = std::move(callback); }

private:
    void AddAnnorInfo();
    void ClickClaimCallBack(int honour);
    void AnnorGetCallBack();
    void ClickGoCallBack(int honour);
    void GoToLevelStart();
    void OfferLives();
    void CloseCallBack();
    void DeleteAllCallBack();

    void CheckAndDoGuide();
    void ShowGuide();
    void OverGuideStep(bool late = false);

    engine::Handle<ui::DragList> m_pList;
    engine::Callback<> m_CallBack;
    ui::Guide m_guide;
    bool m_bFirstClose = false;
};
