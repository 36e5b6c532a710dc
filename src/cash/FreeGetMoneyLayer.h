#pragma once

#include "ui/ModalPanel.h"

/// A red envelope with cash in it.
class FreeGetMoneyLayer : public ui::ModalPanel {
public:
    bool init() override;

    void SetFrom(int from);
    void ShowContent(int kind, float amount);
};
