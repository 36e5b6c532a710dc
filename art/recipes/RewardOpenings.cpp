// The animations with which the reward panel opens. Other screens play further movements of the same exports.

#include "DailyEggs.h"
#include "kit/Kit.h"

namespace art {
namespace {

// The length of an opening and of the movement round it. Some times below are plain figures chosen
// to end at 1.2, so they must be moved along with it.
constexpr double kOpenSeconds = 1.2;

/// A box opens and then fades, which leaves the stage to the icons.
Movement Unwrap(const Container& box, double lift = 0)
{
    // The group lets the whole box be raised and popped as one thing. The fade starts at 1.2 - 0.2
    // = 1 and is complete as the movement ends.
    const Track opening = Group({Opening(box, kOpenSeconds)}).At(0, lift).Pop(0, 0.25);
    return Once(kOpenSeconds, {opening.FadeOut(kOpenSeconds - 0.2, 0.2)});
}

/// A box opens under a heading, which stays above the icons.
Movement Celebrate(const std::string& heading, const Container& box, double headingY = 190)
{
    Movement movement = Unwrap(box);
    // The ribbon is added after Unwrap has put its fade on the box, so it doesn't fade with it,
    // and as the last track it is drawn in front.
    movement.tracks.push_back(Track(Ribbon(480, 96, heading)).At(0, headingY).Pop(0.1));
    return movement;
}

/// Something shakes, swells and bursts.
Movement BurstOpen(const Drawing& thing, const Tone& tone)
{
    // The steps overlap on purpose: the thing pops until 0.25, shakes until 0.65 and shrinks away
    // from 0.6 to 0.8, while the explosion begins at 0.7 and so covers its going. Explosion and
    // rays both finish at 1.2.
    return Once(kOpenSeconds,
                {Group({SpinRays(480)}).Pop(0.1).FadeOut(0.9, 0.3),
                 Track(thing).Pop(0, 0.25).Shake(0.25, 0.4).Vanish(0.6, 0.2), Explosion(360, tone, 0.5).Delayed(0.7)});
}

// The exports here are plain lists, so a movement is known by its place, counted from 0. Put new
// ones at the end.
void Lights(Book& out)
{
    out.Animation("Award/RewardLight.ExportJson", 300, 300,
                  {Loop(8, {SpinRays(300), Twinkles(220, 220, 8)}),
                   // It is placed on the first of several icons, wherever that is.
                   Loop(8, {SpinRays(260), Twinkles(200, 200, 8)}),
                   Once(0.8, {Flash(240), Shockwave(220), Burst(Sparkle(30, kSunlight), 10, 110, 0.7)})});

    // A dragon brings the boosters chosen for a level, which appear 280 above it after two seconds.
    const Track dragon = Group({Track(Emoji("dragon", 320)).Idle()})
                             .Fly(-520, -160, 0, 0, 0, 0.8, Ease::Back)
                             .Squash(1.6, 0.4)
                             .Fly(0, 0, 560, 260, 2.9, 0.5, Ease::Anticipate);
    // The sparkles gather 280 above the dragon from 1.3 to 2, the place and time at which the
    // boosters appear. The dragon leaves at 2.9 and takes 0.5, which gives the length of 3.4.
    out.Animation("GameLayer/actions/Monster.ExportJson", 320, 320,
                  {Once(3.4, {Group({Track(Halo(460)).Pulse()}).FadeIn(0.4).FadeOut(2.9), dragon,
                              Gather(Sparkle(40, kSunlight), 14, 240, 0.7).At(0, 280).Delayed(1.3)}),
                   Once(0.6, {Flash(130), Shockwave(120), Burst(Sparkle(18, kSunlight), 10, 62, 0.55)}),
                   Once(0.5, {Flash(150), Burst(Star(26), 8, 90, 0.45)})});
}

void Chests(Book& out)
{
    // The chests are made by functions of their size because each is needed in three: 220 while
    // waiting, 260 while opening and 200 when it stands open.
    const auto starChest = [](double size) { return Chest(size, kBlue); };
    const auto levelChest = [](double size) { return Chest(size, kViolet); };
    // The fade starts at 1 and lasts 0.2, to end with kOpenSeconds.
    const auto open = [](const Container& chest) {
        return Once(kOpenSeconds, {Group({Opening(chest, kOpenSeconds)}).Pop(0, 0.25).FadeOut(1, 0.2)});
    };
    // Above the icons, which take the middle.
    const auto stand = [](const Container& chest) {
        return Loop(8, {Group({Track(chest.Opened()).Bob(), Twinkles(240, 200)}).At(0, 200)});
    };
    const Track calling = Twinkles(250, 90, 8, kSunlight);
    // The star chest has the places 0, 4 and 7 and the level chest 1, 5 and 8. The twinkles are
    // listed twice so that 2 and 3 both exist and the later places stay where they are.
    out.Animation("Home/actions/HomeChestAnimation.ExportJson", 240, 240,
                  {Loop(3.2, {Waiting(starChest(220))}), Loop(3.2, {Waiting(levelChest(220))}), Loop(2, {calling}),
                   Loop(2, {calling}), open(starChest(260)), open(levelChest(260)),
                   Once(0.5, {Flash(150), Burst(Star(24), 8, 80, 0.45)}), stand(starChest(200)),
                   stand(levelChest(200))});
}

void Turntable(Book& out)
{
    // One banner serves both movement 4, which pops it in, and movement 11, which keeps it on
    // show, so the picture is the same in both.
    const Drawing banner = Column({Headline("New Week!", 76), Emoji("ferris-wheel", 280),
                                   Text("New prizes are waiting", 36), Text("Tap to continue", 28)},
                                  22);
    // ByNumber gives each movement its number outright, so the gaps, such as 5 to 7, need no
    // fillers.
    out.Animation("PinkAward/Turntable_GiftOpen.ExportJson", 260, 260,
                  ByNumber({{0, Unwrap(GiftBox(240, kGreen))},
                            {1, Unwrap(GiftBox(240, kBlue))},
                            {2, Unwrap(GiftBox(240, kViolet))},
                            {3, Unwrap(GiftBox(240, kRed))},
                            {4, Once(1.6, {Track(banner).Pop(0, 0.5), Confetti()})},
                            {8, Once(0.4, {Flash(160), Burst(Coin(24), 8, 80, 0.4)})},
                            {11, Loop(3.2, {Track(banner).Bob(), Twinkles(520, 460, 12)})}}));
}

void Gifts(Book& out)
{
    out.Animation("Award/FreshmanReward.ExportJson", 260, 260, {Celebrate("Welcome Gift", GiftBox(240, kPink))});
    out.Animation("Award/PurchaseCompleteAni.ExportJson", 260, 260, {Celebrate("Thank You!", Chest(240))});
    out.Animation("Daily/EggOpenAnimation.ExportJson", 260, 260,
                  {Unwrap(Egg(260, daily::kDayEgg), 180), Unwrap(Egg(260, daily::kBigEgg), 180)});
    // The portal's own export has the same file name in another folder, and its number 14 is a
    // different movement, so the two can't stand in for each other.
    out.Animation("Award/Portal_LockButton.ExportJson", 260, 260,
                  ByNumber({{9, BurstOpen(Padlock(220), kViolet)}, {14, BurstOpen(Padlock(220, kTeal), kTeal)}}));

    // The free-gift board plays the first at its own centre, so the box is drawn where the progress bar ends.
    out.Animation("FreeGift/actions/FreeGiftAnimation.ExportJson", 260, 260,
                  {Loop(3.2, {Group({Waiting(GiftBox(84))}).At(177, -158)}), Unwrap(GiftBox(240))});

    // The wing is mirrored for the left side, with a gap of 44 between the pair. The thing is
    // listed last so that it hides the roots of the wings. A flap of 0.4 goes four times into the
    // loop of 1.6.
    const auto winged = [](const Drawing& thing) {
        const Drawing wing = Emoji("wing", 76);
        const Track wings = Track(Row({wing.Flipped(), wing}, 44)).At(0, 14).Flap(0.4);
        return Loop(1.6, {Group({Track(Halo(190)).Pulse(), wings, thing}).Bob()});
    };
    out.Animation("GameLayer/actions/FlyRedAni.ExportJson", 160, 100,
                  ByNumber({{0, winged(RedEnvelope(84))},
                            {1, winged(GiftBox(80, kBlue).Closed())},
                            {3, Unwrap(GiftBox(240, kBlue))}}));
}

void Events(Book& out)
{
    // The heading is raised from the usual 190 to 280. The three chests share the night tone and
    // differ in their second one.
    out.Animation("Star/actions/StarryNightAnimaiton.ExportJson", 260, 260,
                  ByNumber({{5, Celebrate("Starry Night", Chest(240, kNight, kGrey), 280)},
                            {6, Celebrate("Starry Night", Chest(240, kNight, kTeal), 280)},
                            {7, Celebrate("Starry Night", Chest(240, kNight), 280)}}));
    out.Animation("SkyArena/actions/SkyArena.ExportJson", 260, 260,
                  ByNumber({{3, Celebrate("Arena Champion", Chest(240, kRed))},
                            {4, Celebrate("Second Place", Chest(240, kBlue, kGrey))},
                            {5, Celebrate("Third Place", Chest(240, kGreen, kOrange))},
                            {6, Celebrate("Well Played", GiftBox(240, kTeal))}}));
    // A plain list, so these are 0, 1 and 2, unlike the two numbered exports above.
    out.Animation("SelectStage/actions/IslandEventAnimation.ExportJson", 260, 260,
                  {Celebrate("Island Find", Chest(240, kWood, kGrey)), Celebrate("Island Treasure", Chest(240)),
                   Celebrate("Island Hoard", Chest(240, kTeal))});
}

// Another recipe file has a Turntable too; the unnamed namespace keeps the two apart.
const Recipes kRecipes{Lights, Chests, Turntable, Gifts, Events};

} // namespace
} // namespace art
