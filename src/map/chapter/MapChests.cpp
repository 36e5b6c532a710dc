/*
 * Shows the level chest and the star chest on the map and hands out their awards. Each is built
 * open or closed from the saved progress; a tap on a closed one leads to a board that explains it,
 * a tap on an open one to a random award. Claim advances the saved index, and once the award is
 * collected the chest is rebuilt at its old position from the new progress. Stars still to fly in
 * are left out until they land.
 */
#include "map/chapter/MapChests.h"

#include <fmt/core.h>

#include "base/Random.h"
#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "map/chapter/MapLayout.h"
#include "shop/award/AwardLayer.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

// Everything that differs between the two chests in pictures, animation movements and award kind,
// so the building code can be shared.
struct ChestLook {
    const char* closed;
    const char* open;
    const char* title;
    const char* caption;
    const char* captionFont;
    float captionNumberX; ///< From the middle of the board.
    int boardMovement;
    int openMovement;
    int awardKind;
};

constexpr ChestLook kLevelChest{
    .closed = "Home/Home_PixieChest.png",
    .open = "Home/Home_PixieChest_Open.png",
    .title = "Home/Home_Chest_PixieChest_Title.png",
    .caption = "Home/Home_Chest_PixieChest_Word.png",
    .captionFont = "Home/Home_Chest_PixieChest_Word_LevelFont.fnt",
    .captionNumberX = 0,
    .boardMovement = 1,
    .openMovement = 3,
    .awardKind = AwardKindLevelChest,
};

constexpr ChestLook kStarChest{
    .closed = "Home/Home_StarChest.png",
    .open = "Home/Home_StarChest_Open.png",
    .title = "Home/Home_Chest_StarChest_Title.png",
    .caption = "Home/Home_Chest_StarChest_Word.png",
    .captionFont = "Home/Home_Chest_StarChest_Word_StarFont.fnt",
    .captionNumberX = -73,
    .boardMovement = 0,
    .openMovement = 2,
    .awardKind = AwardKindStarChest,
};

constexpr int kStarLandedMovement = 6;
constexpr int kChestZ = 1001;
// Far above the chests; the mask lies one step below the board and so covers the chests and the
// map.
constexpr int kBoardZ = 10000000;
constexpr int kTagAwardPanel = 10112221;
constexpr int kTagBoardMask = 10333;
constexpr int kTagChestBoard = 10334;
// Used both for the star picture and for StarTarget, so a flying star lands on the picture.
constexpr Vec2 kStarOnChest{28, 43};

// The children of a chest button.
constexpr int kTagChestFirst = 101;
constexpr int kTagStarBar = 102;
constexpr int kTagStarPicture = 103;
constexpr int kTagStarProgress = 104;

const ChestLook& LookOf(ChestKind kind)
{
    return kind == ChestKind::Level ? kLevelChest : kStarChest;
}

const ChestTables& Tables()
{
    return *CConfigFileMgr::instance();
}

ChestLayout Layout()
{
    // The layout depends on the window's height divided by its width, computed as a double to keep
    // the fraction.
    return ChestLayoutFor(static_cast<double>(WindowSize().height) / WindowSize().width);
}

/// The map stage that earns the next level chest; none after the last.
std::optional<int> NextChestStage()
{
    // The index counts level chests already claimed. Once it reaches the end of LevelNeed there is
    // no next stage; the test for a negative value must precede the cast to size_t.
    const int index = GameStatus().m_nCurrentLevelAwardIndex;
    if (index < 0 || index >= std::ssize(Tables().LevelNeed))
        return std::nullopt;
    return GameStatus().CacuelateSmallStageFromSubLevel(Tables().LevelNeed[static_cast<std::size_t>(index)]);
}

} // namespace

void MapChests::Build()
{
    // While this flag is set, AddChest takes the place from PlaceOf; afterwards it uses
    // m_chestPos, which Rebuild fills in.
    m_bFirstChestLayout = true;
    CheckAndShowLevelGift();
    CheckAndShowStarGift();
    m_bFirstChestLayout = false;
}

void MapChests::CheckAndShowLevelGift()
{
    // The check for an empty table matters to Claim, which draws from the list and needs at least
    // one entry.
    if (!Tables().LevelAwards.empty() && GameStatus().CheckCanGetLevelAward()) {
        AddOpenChest(ChestKind::Level, GameStatus().GetCanAwardLevelAwardNumber());
        return;
    }
    Button& chest = AddClosedChest(ChestKind::Level);
    // After the last chest there is no stage, and the closed chest stands without a number.
    if (const std::optional<int> stage = NextChestStage())
        ui::AddLabel(chest, {.font = "Home/Home_PixieChest_LevelFont.fnt", .at = {238, 37}, .tag = kTagChestFirst},
                     *stage)
            .Tinted({95, 186, 7});
}

// The total already includes the stars of the last win, so the pending ones are passed along to be
// discounted. The chest does not open or advance before they have flown in.
void MapChests::CheckAndShowStarGift()
{
    const int pending = GameStatus().m_nNewStarNum;
    const bool canOpen = !Tables().StarAwards.empty() && Tables().StarNeed > 0;
    if (canOpen && GameStatus().CheckCanGetStarAward(pending))
        AddOpenChest(ChestKind::Star, GameStatus().GetCanAwardStarNumber(pending));
    else
        AddStarProgress(AddClosedChest(ChestKind::Star), pending);
}

// The count, shown in the red dot, is the number of awards waiting. The animation shares its tag
// with the first child of a closed chest, which never stands on the same button.
Button& MapChests::AddOpenChest(ChestKind kind, int count)
{
    Button& chest = AddChest(kind, LookOf(kind).open, [this, kind] {
        if (kind == ChestKind::Level)
            menuGetLevelAwardCallback();
        else
            menuGetStarAwardCallback();
    });
    ui::AddArmature(chest, kAnimation, LookOf(kind).openMovement, chest.Center(), 1, kTagChestFirst);
    Sprite& dot = ui::AddSprite(chest, "Home/Home_Chest_RedDot.png", {chest.Width() - 20, chest.Height() - 20}, 10);
    ui::AddLabel(dot, {.font = "Home/Home_Chest_RedDotFont.fnt", .at = dot.Center(), .kerning = -2}, count);
    return chest;
}

Button& MapChests::AddClosedChest(ChestKind kind)
{
    return AddChest(kind, LookOf(kind).closed, [this, kind] {
        if (kind == ChestKind::Level)
            menuLevelAwardCallback();
        else
            menuStarAwardCallback();
    });
}

void MapChests::AddStarProgress(Button& chest, int pendingStars)
{
    // With 25 stars in total and 3 pending, progress is worked out from 22. The pending count is
    // widened before it is negated, so the negation cannot overflow.
    const StarProgress progress =
        StarChestProgress(SaturatingAdd(GameStatus().GetTotalStarNumber(), -std::int64_t{pendingStars}),
                          Tables().StarNeed, GameStatus().m_nCurrentStarAwardIndex);
    constexpr Vec2 kBarStart{28, 40};
    ui::AddSprite(chest, "Home/Home_StarChest_Progress_0.png", kBarStart, 6, kTagChestFirst).Anchored(anchors::kLeft);
    // Kept in a member so that the bar can be reached after the chest is built.
    m_pStarChestBar = chest.Add<ProgressBar>("Home/Home_StarChest_Progress_1.png")
                          .At(kBarStart)
                          .Anchored(anchors::kLeft)
                          .Z(8)
                          .Tagged(kTagStarBar)
                          .SetPercent(static_cast<float>(progress.percent));
    ui::AddSprite(chest, "Home/Home_StarChest_StarPic.png", kStarOnChest, 100, kTagStarPicture);
    ui::AddLabel(chest,
                 {.font = "Home/Home_StarChest_ProgressFont.fnt",
                  .at = {94, 43},
                  .z = 20,
                  .tag = kTagStarProgress,
                  .kerning = -2},
                 fmt::format("{}/{}", progress.stars, Tables().StarNeed));
}

Button& MapChests::AddChest(ChestKind kind, const char* picture, Callback<Button&> onTap)
{
    // The new button is stored in its member before it is placed, because PlaceOf reads the height
    // through ButtonOf.
    Button& chest = ui::AddButton(Map(), {.pictures = picture, .z = kChestZ}, std::move(onTap));
    (kind == ChestKind::Level ? m_pLevelChest : m_pStarChest) = chest;
    return chest.Anchored(anchors::kTop)
        .Scaled(Layout().scale)
        .At(m_bFirstChestLayout ? PlaceOf(kind, true) : m_chestPos);
}

void MapChests::Rebuild(ChestKind kind)
{
    // Saved before the old button goes, so the new chest appears exactly where the old one stood,
    // even if that had been moved. The chest must have been built before.
    m_chestPos = ButtonOf(kind)->Position();
    // Removes the menu around the button, not just the button, so no empty menus are left behind.
    ui::MenuOf(*ButtonOf(kind)).RemoveFromParent();
    if (kind == ChestKind::Level)
        CheckAndShowLevelGift();
    else
        CheckAndShowStarGift();
}

void MapChests::ReceiveStar()
{
    // Rebuild replaces the button, so the landing animation has to be added afterwards, to the new
    // one.
    Rebuild(ChestKind::Star);
    ui::PlayOnce(*m_pStarChest, kAnimation, kStarLandedMovement, m_pStarChest->Center(), 1);
}

Button* MapChests::ButtonOf(ChestKind kind) const
{
    return (kind == ChestKind::Level ? m_pLevelChest : m_pStarChest).Get();
}

Vec2 MapChests::PlaceOf(ChestKind kind, bool shown) const
{
    // On a window 640 wide, with no inset and origin 0, the level chest is shown at x = 130 and
    // the star chest mirrors it at 510. Hidden, they stand past the edges at -170 and 810.
    const float fromEdge = shown ? ui::Origin().x + static_cast<float>(130 + Layout().inset) : -170;
    return {kind == ChestKind::Level ? fromEdge : WindowSize().width - fromEdge,
            ui::ScreenTop() + ButtonOf(kind)->Height() / 2 - 160 - ui::SafeBorder().x};
}

Vec2 MapChests::StarTarget() const
{
    return m_pStarChest->ToWorld(kStarOnChest);
}

void MapChests::Claim(ChestKind kind)
{
    Post(ui::notify::kCloseUiOver);
    const std::vector<ItemList>& lists = kind == ChestKind::Level ? Tables().LevelAwards : Tables().StarAwards;
    // Each list is equally likely, and the list drawn is awarded whole.
    const ItemList& drawn = lists[static_cast<std::size_t>(Random().Below(static_cast<int>(lists.size())))];
    const auto onCollected = [this, kind] {
        if (kind == ChestKind::Level)
            LevelAwardEndsCallBack();
        else
            StarAwardEndsCallBack();
    };
    AwardLayer::Open(Map(), LookOf(kind).awardKind, drawn, onCollected, AwardOfferNone, kTagAwardPanel);

    CGameStatusMgr& status = GameStatus();
    // The index is saved when the award opens, not when it is collected. The rebuild in
    // onCollected therefore already sees the next chest, and an interrupted panel does not make
    // this one claimable again.
    if (kind == ChestKind::Level)
        status.SaveCurrentLevelAwardIndex(SaturatingAdd(status.m_nCurrentLevelAwardIndex, 1));
    else
        status.SaveCurrentStarAwardIndex(SaturatingAdd(status.m_nCurrentStarAwardIndex, 1));
}

void MapChests::AwardEnds(ChestKind kind)
{
    // The chest is replaced first, and then the top bar that Claim had sent away returns.
    Rebuild(kind);
    Post(ui::notify::kShowUiOver);
}

void MapChests::ShowBoard(ChestKind kind)
{
    Post(ui::notify::kCloseUiOver);
    ui::PlaySound(ui::kSoundPanelOut);
    // The mask takes the touches, so nothing on the map beneath can be tapped while the board is
    // open.
    ui::AddMask(Map(),
                {.picture = ui::kBlackMask, .tag = kTagBoardMask, .z = kBoardZ - 1, .fadeIn = ui::kMaskFadeSeconds})
        .SwallowTouches();

    Sprite& board = ui::AddSprite(Map(), "Home/Home_Chest_Board.png", ui::Design(320, 600), kBoardZ, kTagChestBoard)
                        .Run(ui::Pulse(1.05f, 0.15f, 0.15f));
    const ChestLook& look = LookOf(kind);
    const float middle = board.Width() / 2;
    ui::AddSprite(board, look.title, {middle, 508}, 11);
    ui::AddArmature(board, kAnimation, look.boardMovement, {middle, 340}, 11);
    ui::AddSprite(board, look.caption, {middle, 204}, 11);
    // A level board after the last chest has no number; the star board shows the stars needed for
    // one chest.
    if (const std::optional<int> number = kind == ChestKind::Level ? NextChestStage() : Tables().StarNeed)
        ui::AddLabel(board, {.font = look.captionFont, .at = {middle + look.captionNumberX, 206}, .z = 12}, *number);

    // Both buttons share this handler, so OK and Close do the same.
    const auto close = [this] { menuCloseChestCallback(); };
    ui::AddButton(board, {.pictures = "Home/Home_Chest_OK", .at = {middle + 3, 107}}, close);
    ui::AddButton(board, {.pictures = "Home/Home_Chest_Close", .at = {455, 567}}, close);
}

void MapChests::menuCloseChestCallback()
{
    // The mask must go together with the board, or it would keep swallowing touches. The
    // notification then undoes the one from ShowBoard.
    ui::RemoveTagged(Map(), {kTagBoardMask, kTagChestBoard});
    Post(ui::notify::kShowUiOver);
}
