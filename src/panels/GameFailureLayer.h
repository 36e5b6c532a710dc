#pragma once

#include "ui/ModalPanel.h"

/// Shows a lost level, and offers to try again.
class GameFailureLayer : public ui::ModalPanel {
public:
    bool init() override;
};
