#pragma once

#include "ui/ModalPanel.h"

/// Redeems a gift code. Posts "Code_Check_Close" when it goes.
class CodeCheckLayer : public ui::ModalPanel {
public:
    bool init() override;
};
