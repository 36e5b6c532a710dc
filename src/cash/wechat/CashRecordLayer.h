#pragma once

#include "engine/scene/Scene.h"
#include "net/Reply.h"
#include "ui/ModalPanel.h"

/// How the withdrawal of the first degree stands. It asks the back-end once, as it opens.
class CashRecordLayer : public ui::ModalPanel {
public:
    static engine::Ref<engine::Scene> createScene();

    /// "2021-03-04T05:06:07.000Z" as "2021-03-04 05:06:07"; the back-end's "null" is empty.
    static std::string TimeText(std::string time);

    bool init() override;

private:
    void ShowOrder();
    void ShowState(bool isRejected);
    void QueryOrderCallBack(const net::Reply& reply);

    engine::Handle<engine::Node> m_pStateSprite;
};
