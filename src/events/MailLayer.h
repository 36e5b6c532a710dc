/*
 * Declares a modal panel that is set up by init.
 */
#pragma once

#include "ui/ModalPanel.h"

/// The mailbox.
class MailLayer : public ui::ModalPanel {
public:
    bool init() override;
};
