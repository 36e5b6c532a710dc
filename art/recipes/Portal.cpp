// A portal's board, its three locks and all that opens them.

#include "LevelBoardShape.h"

namespace art {
namespace {

// The count alone can't be raised. A further lock also needs a tone below, a place in the
// Explanation and new movement numbers in LockAnimations.
constexpr int kLocks = 3;
constexpr Tone kLockTones[kLocks] = {kGreen, kBlue, kPink};
// The window is shared by three drawings that must agree: the mask has exactly this size, the
// cyclone is 4 larger on each side and the gold plate on the board 5 larger.
constexpr double kWindowWidth = 456;
constexpr double kWindowHeight = 204;

// A lock is drawn in units of its width, round the middle of its square.
constexpr double kBodyY = -0.19;
constexpr double kShackleY = 0.17;
// An open shackle rises by this share of the lock's size and moves sideways by 1.4 times as much:
// for a size of 100, up 10 and across 14.
constexpr double kShackleLift = 0.1;
constexpr double kShackleTilt = 22;

// Locks are counted from 0 but the gems from 1, hence the added one. A lock that is not lit has
// grey metal and a night-coloured gem, so its own tone shows just when it is open.
Drawing LockBody(int lock, double size, bool lit)
{
    const Tone metal = lit ? kGold : kGrey;
    const Drawing gem = Gem(lock + 1, size * 0.42, lit ? kLockTones[lock] : kNight);
    return Box(size * 0.8, size * 0.6, size * 0.15, metal, {metal.rim, size * 0.035})
        .With(Box(size * 0.64, size * 0.1, size * 0.05, kWhite.Alpha(0.45)), 0, size * 0.2)
        .With(gem);
}

Drawing Shackle(double size)
{
    const std::string arch = "M14 56V32a17 17 0 0 1 34 0V56";
    // The same arch is stroked twice, 14 wide in the rim's colour and then 8 wide in a pale one,
    // which leaves 3 of rim along each edge.
    return Path(62, 62, arch, kClear, {kGrey.rim, 14}).With(Path(62, 62, arch, kClear, {0xeef1fa, 8})).Fit(size * 0.66);
}

// The shackle goes in first so that the body hides the ends of its legs. For a size of 100 the
// body's middle is 19 below the centre and the shackle's 17 above.
Drawing Lock(int lock, double size, bool open)
{
    const Drawing shackle = open ? Shackle(size).Rotated(kShackleTilt) : Shackle(size);
    const double lift = open ? size * kShackleLift : 0;
    return Drawing(size, size * 1.06)
        .With(shackle, lift * 1.4, size * kShackleY + lift)
        .With(LockBody(lock, size, open), 0, size * kBodyY);
}

/// A lock that springs open at `start`, or snaps shut.
Track TurningLock(int lock, double size, double start, bool opens)
{
    // The turn takes a quarter of a second from `start`, so a movement that uses it has to last at
    // least until start + 0.25.
    const double end = start + 0.25;
    // One set of keys serves both ways. With a start of 0.4 and a tilt of 22, opening goes from 0
    // at 0.4 to 22 at 0.65, and closing from 22 to 0. The amounts passed in are those that Lock
    // uses, so the movement ends in the pose of the still picture.
    const auto turn = [&](double open) { return Keys{{start, opens ? 0 : open}, {end, opens ? open : 0, Ease::Back}}; };
    const Track shackle = Track(Shackle(size))
                              .At(0, size * kShackleY)
                              .X(turn(size * kShackleLift * 1.4))
                              .Y(turn(size * kShackleLift))
                              .Rotation(turn(kShackleTilt));
    const Track dull = Track(LockBody(lock, size, false)).At(0, size * kBodyY);
    const Track lit = Track(LockBody(lock, size, true)).At(0, size * kBodyY);
    // The dull body stays in place beneath the lit one, which alone fades, so the lock doesn't
    // turn see-through halfway. The whole lock shakes from 0 until the moment it turns.
    return Group({shackle, dull, opens ? lit.FadeIn(start) : lit.FadeOut(start)}).Shake(0, start);
}

Drawing Cyclone()
{
    constexpr double kSize = 520;
    Drawing swirl = Box(kSize, kSize, 0, Radial({0xffe6ff, 0xb56cff, 0x5a2fc0, 0x2b1c66, 0x1a1040}));
    const Drawing arm = Path(kSize, kSize,
                             "M260 260C300 200 400 230 420 330C430 400 380 480 300 510C370 440 390 380 "
                             "372 320C350 255 300 235 260 260Z",
                             Color(0xe2c4ff, 0.3));
    // Six arms at 60 degrees complete the circle. They are turned about the middle of a square of
    // 520, and the result is then set on a canvas little larger than the window.
    for (int turn = 0; turn < 6; ++turn)
        swirl = swirl.With(arm.Rotated(60 * turn));
    return swirl.With(Sparkles(kWindowWidth, kWindowHeight, 14)).On(kWindowWidth + 8, kWindowHeight + 8);
}

// The row of two open locks and a closed one and the words "three levels" are written out by hand
// and do not follow kLocks. The panel serves both as a still picture and as movement 13 of the
// lock animations.
Drawing Explanation()
{
    return Board(560, 470, "The Portal")
        .AtHeight(300, Row({Lock(0, 100, true), Lock(1, 100, true), Lock(2, 100, false)}, 30))
        .AtHeight(140, Paragraph("Win three levels in a row to open the portal. Lose one and its locks close "
                                 "again. You can also open a lock with coins.",
                                 460, 180, 29));
}

void Boards(Book& out)
{
    out.Picture("ChooseItemLayer/Game_OpenPortal_Board.png",
                LevelBoard(kTeal)
                    .At(301, 436, Box(kWindowWidth + 10, kWindowHeight + 10, 65, kGold, {kGold.rim, 2}))
                    .At(kFaceX, 632, Ribbon(430, 104, "Portal", kViolet))
                    .At(62, 592, Pixie(128, Mood::Surprised).Outlined()));
    // The plate on the board is 10 larger each way with corners of 65. Less the margin of 5, that
    // gives the 60 used here, so the gold edge keeps an even width round the corners.
    out.Picture("ChooseItemLayer/Game_OpenPortal_Board_Mask.png", Box(kWindowWidth, kWindowHeight, 60, kWhite));
    out.Picture("ChooseItemLayer/Game_OpenPortal_Cyclone.png", Cyclone());
    // File names count the locks from 1. The ending _0 is the closed lock and _1 the open one.
    for (int lock = 0; lock < kLocks; ++lock) {
        out.Picture(Numbered("ChooseItemLayer/Game_OpenPortal_Lock%d_0.png", lock + 1), Lock(lock, 112, false));
        out.Picture(Numbered("ChooseItemLayer/Game_OpenPortal_Lock%d_1.png", lock + 1), Lock(lock, 112, true));
    }
    out.Picture("ChooseItemLayer/Game_OpenPortal_LockLight_0.png", Halo(150, kNight.rim.Alpha(0.7)));
    out.Picture("ChooseItemLayer/Game_OpenPortal_LockLight_1.png", Rays(180).With(Halo(160)));
    out.Picture("ChooseItemLayer/Game_OpenPortal_Arrow.png", Arrow(52, kGreen).Scaled(1, -1).Outlined());
    out.Button("ChooseItemLayer/Game_OpenPortal_Unlock_0.png",
               Button(108, 92, kViolet)
                   .With(Emoji("key", 46), 0, 14)
                   .With(FitText("Unlock", 86, 26, TextOn(kViolet)), 0, -19));
    out.Picture("ChooseItemLayer/Game_OpenPortal_Why_0.png", RoundButton(84, kBlue, Text("?", 48, TextOn(kBlue))));
    out.Picture("ChooseItemLayer/Game_OpenPortal_TutorialTips.png", Explanation());

    out.Picture("ChooseItemLayer/Game_OpenPortal_UnlockBoard.png",
                Drawing(460, 450)
                    .AtHeight(215, Board(460, 370, kTeal))
                    .AtHeight(398, Ribbon(310, 84, "Unlock", kViolet))
                    .AtHeight(278, Slot(340, 136))
                    .AtHeight(182, Text("Open this lock right now?", 28, kBrownText)));
    out.Picture("ChooseItemLayer/Game_OpenPortal_Unlock_Arrow.png", Arrow(54, kGreen).Rotated(90));
    out.Picture("ChooseItemLayer/Game_OpenPortal_Open_0.png",
                Button(256, 84, kGold).At(58, 45, Text("Open", 30, TextOn(kGold))).At(123, 45, Coin(46)));
    out.Font("ChooseItemLayer/Game_OpenPortal_UnlockCoinFont.fnt", 34, TextOn(kGold));
}

/// The veil of the movements that fill the screen.
Track Veil()
{
    return Track(Mask(0.75, 16, 16)).Sized(120);
}

/// Above the lock, with the hint that ends it all below.
std::vector<Track> PaidCaptions(int lock)
{
    // The last lock, number 2, announces the portal itself. The order matters, as LockAnimations
    // takes the headline as captions[0] and the hint as captions[1].
    return {Track(Headline(lock + 1 == kLocks ? "Portal open!" : "Unlocked!", 72)).At(0, 250),
            Track(Text("Tap to continue", 32)).At(0, -260)};
}

void LockAnimations(Book& out)
{
    constexpr double kSmall = 116;
    constexpr double kLarge = 280;
    std::vector<std::pair<std::size_t, Movement>> movements{
        {13, Once(0.35, {Veil().FadeIn(), Track(Explanation()).At(0, 50).Pop()})}};
    for (int lock = 0; lock < kLocks; ++lock) {
        const auto index = static_cast<std::size_t>(lock);
        const std::vector<Track> captions = PaidCaptions(lock);
        // Lock 0 fills the numbers 3, 4, 10, 14, 17 and 20, and lock 2 fills 7, 8, 12, 16, 19 and
        // 22. A fourth lock would collide, taking 10 from lock 0 and 13 from the explanation. The
        // movement from 17 on shows the same large open lock, veil and captions that the one from
        // 10 on ends with, so they must be changed together.
        movements.insert(
            movements.end(),
            {{3 + 2 * index, Once(1, {TurningLock(lock, kSmall, 0.4, true), Explosion(200, kGold).Delayed(0.4)})},
             {4 + 2 * index, Once(0.7, {TurningLock(lock, kSmall, 0.3, false)})},
             {10 + index,
              Once(1.5, {Veil().FadeIn(), Group({TurningLock(lock, kLarge, 0.8, true)}).Pop(),
                         Explosion(520, kGold).Delayed(0.8), captions[0].Pop(0.9), captions[1].FadeIn(1.2)})},
             {14 + index, Loop(4, {SpinRays(210), Track(Lock(lock, kSmall, true))})},
             {17 + index, Loop(4, {Veil(), SpinRays(560), Track(Lock(lock, kLarge, true)).Bob(), Twinkles(420, 420),
                                   captions[0], captions[1].Blink(0.3, 2)})},
             {20 + index, Loop(1, {Track(Lock(lock, kSmall, false))})}});
    }
    out.Animation("ChooseItemLayer/actions/Portal_LockButton.ExportJson", kSmall, kSmall, ByNumber(movements));

    // The crack at 0.8 falls on the moment the large lock springs open in the movements from 10
    // on. Its four clicks, at 0, 0.18, 0.36 and 0.54, fill the shaking before it.
    out.Audio("sound/New/PayToUnlockSpaceLockAni.mp3",
              sfx::Click(-2).Repeated(4, 0.18, 2) + sfx::Crack(2).After(0.8) + sfx::Fanfare(1).After(0.85));
    out.Audio("sound/SpaceLockTutorialAni.mp3", sfx::Shimmer(0.7).Level(0.7));
}

const Recipes kRecipes{Boards, LockAnimations};

} // namespace
} // namespace art
