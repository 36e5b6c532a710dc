#pragma once

#include "ui/ModalPanel.h"

/// The honours board.
class AnnorLayer : public ui::ModalPanel {
public:
    bool init() override;

    /// Runs once, when the board goes.
    void SetCallBackFun(engine::Callback<> callback);
};
