#pragma once

#include "engine/scene/Scene.h"
#include "ui/ModalPanel.h"

/// Says that more levels are on their way. Touches beside its button reach whatever lies below.
class CommingSoonLayer : public ui::ModalPanel {
public:
    static engine::Ref<engine::Scene> createScene();

    bool init() override;

    /// Chooses the cameras that draw the notice.
    void setMask(unsigned mask) { SetCameraMask(mask); }

private:
    void MenuOkCallBack();
};
