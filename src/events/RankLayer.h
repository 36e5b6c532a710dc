#pragma once

#include "ui/ModalPanel.h"

/// Asks the player to rate the game.
class RankLayer : public ui::ModalPanel {
public:
    bool init() override;
};
