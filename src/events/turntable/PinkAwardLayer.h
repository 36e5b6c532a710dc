#pragma once

#include "ui/ModalPanel.h"

/// The weekly turntable.
class PinkAwardLayer : public ui::ModalPanel {
public:
    bool init() override;
};
