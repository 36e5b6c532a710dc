// The home overlay: its feature icons, their highlights, the unlock tips and what its guides add.

#include "kit/Kit.h"

namespace art {
namespace {

// Builds the round icons of the home overlay and the animations that play over or in place of
// them. The helpers come first and nest: Icon, TimedIcon and LivingIcon put a picture on a
// medallion of this one size, and Locked and Beckoning dress the result further. The recipe
// functions then give the finished drawings to the Book. Still icons and animation layers are made
// apart but have to line up, so the highlights, marks and tags are sized and placed to suit this
// constant.
constexpr double kIconSize = 110;

Drawing Icon(const Drawing& picture, const std::string& caption)
{
    return Medallion(kIconSize, picture, caption);
}

// Takes an emoji's name, paints it at 80 and passes it on to the overload above, so both kinds of
// icon share one layout.
Drawing Icon(const std::string& illustration, const std::string& caption)
{
    return Icon(Emoji(illustration, 80), caption);
}

/// Its tag is left blank for the game's countdown.
Drawing TimedIcon(const Drawing& picture, double tagHeight = 15)
{
    // The medallion gets a blank 1 by 1 picture because the real one is added by hand, shrunk to
    // 72 and raised by 7 to make room for the tag. The tag is 30 high, so at the default height of
    // 15 it covers 0 to 30, and at 19 it covers 4 to 34.
    return Medallion(kIconSize, Drawing(1, 1))
        .With(picture.Fit(72), 0, 7)
        .AtHeight(tagHeight, Tag(kIconSize, 30, "", kViolet));
}

Drawing Locked(const std::string& illustration, const std::string& caption)
{
    // The padlock is added after the greying and dimming, so it keeps its own colours. Moving it
    // forward in the chain would fade it with the icon.
    return Icon(illustration, caption).Grey().Dimmed(0.9).At(88, 86, Padlock(42));
}

Drawing UnlockTip(const Drawing& picture, const std::string& title, const std::string& text)
{
    // The words form a column centred on 338. The title may take 280, so it runs from 198 at the
    // earliest and stays clear of the medallion, which ends at 178.
    return Board(520, 220)
        .At(112, 112, Medallion(132, picture))
        .At(338, 150, FitText(title, 280, 46, kGoldText))
        .At(338, 84, Paragraph(text, 284, 76, 28));
}

struct Feature {
    const char* illustration;
    // The short word on the medallion. The tip uses title instead, which may be longer: "Express"
    // on the icon, "Sky Express" in the tip.
    const char* caption;
    const char* lockedPath;
    const char* tipPath;
    const char* title;
    const char* unlocks;
};

// Each row carries its own two paths, so the order of rows is free. The levels are plain words
// inside the text and have to be edited by hand. The table stands above kRecipes because objects
// in one source file are initialised from top to bottom.
const std::vector<Feature> kLockedFeatures{
    {"small-airplane", "Express", "Home/SkyExpress_Icon_Lock.png", "Home/Select_UnlockTips_SkyExpress.png",
     "Sky Express", "Reach level 10 for a parcel every day!"},
    {"spiral-calendar", "Daily", "Home/DailyRewards_Icon_Lock.png", "Home/Select_UnlockTips_DailyRewards.png",
     "Daily Rewards", "Reach level 10 to start collecting!"},
    {"trophy", "Honours", "Home/DuzeZurez_SystemIcon_Lock.png", "Home/Select_UnlockTips_DuzeZurez.png", "Honours",
     "Reach level 15 to earn your first!"},
    {"potted-plant", "Garden", "Home/GreenHouse_Icon_Lock.png", "Home/Select_UnlockTips_GreenHouse.png", "Greenhouse",
     "Reach level 20 to grow your own gifts!"},
    {"ferris-wheel", "Wheel", "Home/Turntable_Icon_Lock.png", "Home/Select_UnlockTips_Turntable.png", "Twilight Wheel",
     "Reach level 25 to spin for prizes!"},
    {"carousel-horse", "Fair", "Home/Playground_Icon_Lock.png", "Home/Select_UnlockTips_Playground.png", "Playground",
     "Still being built. Come back later!"},
};

void FeatureIcons(Book& out)
{
    for (const Feature& feature : kLockedFeatures) {
        out.Picture(feature.lockedPath, Locked(feature.illustration, feature.caption));
        out.Picture(feature.tipPath, UnlockTip(Emoji(feature.illustration, 96), feature.title, feature.unlocks));
    }
    // Painted outside the loop because its picture comes from RedEnvelope and not from an emoji's
    // name, and because it has a tip but no locked icon here.
    out.Picture("SelectStage/Select_Icon_OLRed_Click.png",
                UnlockTip(RedEnvelope(96), "Red Envelope", "It opens when its countdown ends!"));

    out.Font("SelectStage/Select_Icon_OLRed_Font.fnt", 26);

    // These are the open versions of icons in the table above, with emoji and caption written out
    // again, so a change to one has to be made in both places. The express has its open icon among
    // the movements in Highlights.
    out.Picture("Daily/DailyRewards_Icon_0.png", Icon("spiral-calendar", "Daily"));
    out.Button("ZeluAward/Zelu_Vip_Icon0.png", Icon("crown", "VIP"));
    out.Picture("Annor/DuzeZurez_SystemIcon.png", Icon("trophy", "Honours"));
    out.Button("GreenHouse/GreenHouse_Icon_0.png", Icon("potted-plant", "Garden"));
    out.Picture("PinkAward/Turntable_Icon_1.0.png", Icon("ferris-wheel", "Wheel"));

    int number = 0;
    // The order gives the number, which is raised before use: "Come and see!" is 1 and "Visit us!"
    // is 3.
    for (const char* hint : {"Come and see!", "Work to do!", "Visit us!"}) {
        out.Picture(Numbered("ChooseItemLayer/Select_FlowingTxt_%d.png", ++number), Bubble(176, 58, hint, Side::Left));
    }
}

void EventIcons(Book& out)
{
    // The video icon is first set on an 80 by 80 canvas, so that the larger prohibition sign has a
    // canvas of its own size to lie on.
    out.Button("Home/Home_RemoveAdsIcon_0.png", Icon(VideoIcon(64).On(80, 80).With(Emoji("prohibited", 80)), "No ads"));
    out.Picture("PigGift/GoldenPiggy_Icon.png", Icon("pig-face", "Piggy"));
    out.Button("SkyArena/SkyArena_Icon_0.png", TimedIcon(Emoji("stadium", 80), 19));
    out.Button("Star/StarryNight_Icon_1.png", TimedIcon(Emoji("shooting-star", 80), 19));
    out.Button("Star/StarryNight_Empty_Icon_0.png", Icon(Emoji("shooting-star", 80).Grey(), "Weekend"));
    // Coloured for text on violet because these digits go with the blank violet tag that TimedIcon
    // leaves. Change the tag's tone and these fonts together.
    out.Font("SkyArena/SkyArena_IconFont.fnt", 20, TextOn(kViolet));
    out.Font("Star/StarryNight_IconFont.fnt", 20, TextOn(kViolet));
}

void OfferIcons(Book& out)
{
    // Both paths are passed here, while the other buttons of this file pass one.
    out.Button("gift/Pack_Icon_1_Special_1.0.png", "gift/Pack_Icon_1_Special_1.1.png",
               TimedIcon(GiftBox(80, kGreen).Closed()).At(86, 90, Tag(48, 24, "NEW")));
    out.Picture("gift/Pack_Icon_Special_Offer_1.0.png", TimedIcon(Chest(80).Opened()).At(88, 88, Seal(42, "%")));
    int number = 0;
    // The paper's place in this list is the number of the sale: red is 1 and violet is 6.
    for (const Tone& paper : {kRed, kBlue, kPink, kTeal, kOrange, kViolet}) {
        out.Picture(Numbered("gift/Pack_Icon_Big_Sale_%d.0.png", ++number),
                    TimedIcon(GiftBox(80, paper).Closed()).At(84, 90, Tag(52, 24, "SALE")));
    }
    out.Font("gift/Pack_Number_Icon_1.fnt", 19, kGoldText);
    out.Font("gift/Pack_Number_Icon_2.fnt", 19, TextOn(kViolet));
}

/// A whole icon whose picture moves.
Track LivingIcon(const Track& picture, const std::string& caption, const Tone& tone = kViolet)
{
    // The layers stay separate so that only the picture moves while the medallion and tag hold
    // still. Offsets here count from the centre, not from a corner, and repeat the raise of 7 used
    // by TimedIcon.
    return Group(
        {Medallion(kIconSize, Drawing(1, 1)), picture.At(0, 7), Track(Tag(kIconSize, 31, caption, tone)).At(0, -38)});
}

Movement Beckoning(const Drawing& picture, const std::string& caption, const Tone& tone)
{
    // The rays come first so that they lie behind the icon, and the twinkles come last, in front
    // of it.
    return Loop(2, {SpinRays(170), LivingIcon(Track(picture).Hop(0.1, 0.4, 10).Shake(0.5, 0.6), caption, tone),
                    Twinkles(120, 110, 4)});
}

/// Lies over an icon that has a picture of its own.
Movement Shining(Color color, const Track& mark = {})
{
    // The ring is 124 across against the icon's 110, so it glows around the rim and leaves the
    // picture clear. With no mark given, an empty track is added, which shows nothing.
    return Loop(2, {Track(Ring(124, 6, color).Blurred(2)).Blink(0.2, 1).Pulse(0.04, 1), Twinkles(120, 110, 5), mark});
}

void Highlights(Book& out)
{
    // Movements are numbered 0 to 23. The assignments below do not check the range, so a number
    // above 23 needs a larger count first.
    constexpr std::size_t kMovements = 24;
    // Counted from the centre of a 110 wide icon, this is the upper left: 15 from the left edge
    // and 93 up.
    const auto corner = [](const Drawing& mark) { return Track(mark).At(-40, 38); };
    const Drawing plane = Emoji("small-airplane", 72);
    const Movement sleeping = Loop(2, {corner(Emoji("zzz", 38)).Bob(3, 2)});

    // The list is filled with the plain highlight first, so the numbers not set below, such as 0,
    // 1 and 6, still have a movement to play.
    std::vector<Movement> movements(kMovements, Shining(kSunlight));
    movements[2] = sleeping;
    movements[3] = Shining(kBlue.light, corner(Star(34)).Pulse(0.15));
    movements[4] = sleeping;
    movements[5] = Shining(kSunlight, corner(Heart(34)).Pulse(0.15));
    movements[7] = Shining(kPink.light);
    movements[10] = Loop(2, {corner(Emoji("hourglass-not-done", 38)).Wobble(12, 2)});
    movements[11] = Shining(kRed.light, corner(Emoji("alarm-clock", 38)).Wobble(14, 0.25));
    // From here on the movements hold a whole icon, medallion included, and not just a layer to
    // lie over one. They come in pairs, calm and then beckoning: 12 and 13, 14 and 15, 22 and 23.
    movements[12] = Loop(2, {LivingIcon(VideoIcon(64), "Free")});
    movements[13] = Beckoning(VideoIcon(64), "Free", kGreen);
    movements[14] = Loop(2, {LivingIcon(Track(plane).Bob(2, 2), "Express")});
    movements[15] = Beckoning(plane, "Claim", kGreen);
    movements[22] = Loop(2, {Medallion(kIconSize, RedEnvelope(70))});
    movements[23] = Beckoning(RedEnvelope(70), "Open", kRed);
    out.Animation("SelectStage/actions/IconAnimation.ExportJson", kIconSize, kIconSize, movements);
}

void GuideParts(Book& out)
{
    out.Picture("Home/Home_DuzeZurezBtn_0.png", Icon("trophy", "Honours"));
    out.Button("Home/Home_BuildIslandBtn_0.png", Icon("building-construction", "Build"));
    const Track ring(Ring(130, 6, kTeal.light));
    // Three stages by number: 0 is the shockwave, 1 pops the ring in, 2 keeps it blinking. The
    // last two use the same ring, so the change from one to the other does not alter its size or
    // colour.
    out.Animation("SelectStage/actions/HomePortalBtn.ExportJson", 130, 130,
                  {Once(1, {Shockwave(200, kTeal.light, 0.8), Twinkles(130, 130, 4)}), Once(0.5, {ring.Pop()}),
                   Loop(2, {ring.Blink(0.3, 2), Twinkles(130, 130, 4)})});
    out.Audio("sound/New/NewSystemOpen.mp3",
              sfx::Chime({0, 2, 4, 5, 7}, 0.09) + sfx::Shimmer(0.7).After(0.3).Gain(0.5));
    out.Audio("sound/New/NewSystemIcon.mp3", sfx::Pop(2) + sfx::Chime({5, 7}, 0.08).After(0.1));
}

// The order of this list is not relied on: each function writes its own paths and reads nothing
// from the others.
const Recipes kRecipes{FeatureIcons, EventIcons, OfferIcons, Highlights, GuideParts};

} // namespace
} // namespace art
