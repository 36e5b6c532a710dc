#pragma once

#include "ui/ModalPanel.h"

/// The store channel's daily gift.
class ZeluSpecialLayer : public ui::ModalPanel {
public:
    bool init() override;
};
