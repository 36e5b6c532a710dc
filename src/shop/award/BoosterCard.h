#pragma once

#include "shop/award/ItemPanel.h"

/// The description of one booster and its prices; see InitWithItem. It sells nothing.
class BoosterCard : public ItemPanel {
public:
    BoosterCard();

    bool init() override;
};
