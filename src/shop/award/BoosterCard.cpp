/*
 * Gives an ItemPanel the card's own pictures, dims what lies behind it and plays the opening
 * sound; InitWithItem adds the board.
 */
#include "shop/award/BoosterCard.h"

BoosterCard::BoosterCard()
    : ItemPanel({.descriptionFrame = "Award/ui_AwardLayer_Des_Bg.png",
                 .diamondBar = "Recover/ui_AwardLayer_Diamond.png",
                 .light = "Award/ui_AwardLayer_Light.png"})
{
}

bool BoosterCard::init()
{
    Dim();
    ui::PlaySound(ui::kSoundPanelOut);
    return true;
}
