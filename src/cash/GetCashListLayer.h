#pragma once

#include "ui/ModalPanel.h"

/// The amounts that can be withdrawn.
class GetCashListLayer : public ui::ModalPanel {
public:
    bool init() override;
};
