// What many screens share: masks, guides, reward icons, the logo, the level's backdrop and the type faces.

#include "kit/Kit.h"
#include "kit/Packages.h"

namespace art {
namespace {

void Masks(Book& out)
{
    out.Picture("shop/New/Shop_Black.png", Mask(0.85));
    out.Picture("GameCommon/ui_Common_Mask.png", Mask(0.72));
    out.Picture("Guide/GuideMask.png", Mask(0.66));

    // These are never seen: they catch touches or hold other nodes.
    out.Picture("dian.png", Drawing(2, 2));
    out.Picture("Guide/GuideBg.png", Drawing(640, 960));
    out.Picture("SelectStage/Select_LevelBoard.png", Drawing(640, 960));
    // Its rectangle is the area in which lists can be dragged, so it covers the largest window.
    out.Picture("SelectStage/ui_MengBan.png", Drawing(1440, 1600));
}

void SharedPanel(Book& out)
{
    out.Picture("GameCommon/ui_GameCommon_Bg.png", Board(500, 600));
    out.Button("GameCommon/ui_close_1.png", CloseButton());
    out.CharMap("GameCommon/ui_Number_Award.png", 43, 55, kGoldText, "0123456789+");
}

void Guides(Book& out)
{
    out.Picture("Guide/Bg.png", Board(570, 220));
    out.Picture("Guide/TouchScreen.png", Text("Tap to continue", 32));
    out.Picture("Guide/Hand_0.png", Hand(117).On(117, 126));
    out.Picture("Guide/Hand_1.png", Hand(117, true).On(117, 126));
    const Drawing arrow = Arrow(84).Scaled(1, -1).Outlined();
    out.Picture("Guide/Newbie_Tutorial_Arrow_1.png", arrow);
    out.Picture("Guide/Newbie_Tutorial_Arrow_2.png", arrow);

    constexpr double kFigure = 240;
    out.Picture("Guide/Pixie.png", Pixie(kFigure).Outlined());
    out.Picture("Guide/Pixie_Cheering.png", Pixie(kFigure, Mood::Cheering).Outlined());
    out.Picture("Guide/Pixie_Sad.png", Pixie(kFigure, Mood::Sad).Outlined());
    out.Picture("Guide/Bear.png", Bear(kFigure).Outlined());
    out.Picture("Guide/Bear_Cheering.png", Bear(kFigure, Mood::Cheering).Outlined());
}

void RewardIcons(Book& out)
{
    constexpr double kIcon = 150;
    const std::vector<AtlasFrame> icons{
        {"BombButterfly", Booster(1, kIcon)},
        {"DestructionBall", Booster(2, kIcon)},
        {"King", Booster(3, kIcon)},
        {"MagicWand", Booster(4, kIcon)},
        {"Ticrys", CoinPile(kIcon)},
        {"Life", Heart(kIcon)},
        {"UnlimitedLife", EndlessHeart(kIcon).On(190, kIcon)},
        {"BasicSeed", SeedPacket(kIcon)},
        {"WateringCan", WateringCan(kIcon)},
    };
    for (const auto& [name, icon] : icons) {
        out.Picture("shop/New/Shop_RewardIcon_" + name + ".png", icon);
    }
    out.Font("shop/New/Shop_RewardIcon_NumFont.fnt", 38);
    out.Picture("shop/ui_coin.png", Coin(64));
    out.Picture("shop/ui_diamond.png", Diamond(64));
    for (int id = 1; id <= 11; ++id) {
        out.Picture(Numbered("BuyItem/ui_Item_%d.png", id), Booster(id, 130));
    }
}

/// Shown at one and a half times its size, so only the middle two thirds of its width are ever seen at rest.
Drawing LevelBackdrop()
{
    return Skyscape(640, 960, Daytime::Twilight)
        .At(420, 690, Rainbow(420).Faded(0.3))
        .At(170, 190, Island(230, {"evergreen-tree", "mushroom", "deciduous-tree"}))
        .At(470, 160, Island(260, {"tulip", "castle", "evergreen-tree"}))
        .At(320, 90, Cloud(300, 2))
        .At(110, 60, Cloud(320, 0))
        .At(540, 50, Cloud(320, 1));
}

void Identity(Book& out)
{
    out.Picture("MainMenuLayer/Main_Logo.png", Logo(600));
    out.Picture("GameLayer/Game_Bg.png", LevelBackdrop());
}

void Faces(Book& out)
{
    for (const char* path : {"fonts/504-CAI978.TTF", "fonts/sunset-serial-bold.TTF", "fonts/Marker Felt.ttf"}) {
        out.Add(path, CopiedFile{packages::DisplayFace()});
    }
    out.Add("fonts/msyh.ttf", CopiedFile{packages::FallbackFace()});
}

const Recipes kRecipes{Masks, SharedPanel, Guides, RewardIcons, Identity, Faces};

} // namespace
} // namespace art
