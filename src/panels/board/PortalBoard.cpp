/*
 * Draws the three locks of a portal level on the board and sells the next one for coins. AddLocks
 * counts the levels already passed and keeps that count, which then serves as the index of the
 * lock on sale and sets its price, pictures, animation and analytics numbers. The Unlock button
 * leads through AddUnlock to menuUnlockCallback, which either pays or sends the player to the
 * free-gift panel. Pay does not raise the count, so the animation and the reports after it still
 * mean the lock just bought.
 */
#include "panels/board/PortalBoard.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "panels/board/BoardLayout.h"
#include "panels/board/LevelBoardPanel.h"
#include "panels/board/PanelRules.h"
#include "panels/common/FreeCoins.h"
#include "ui/Ui.h"

#include <fmt/core.h>

using namespace engine;

namespace panels {
namespace {

constexpr int kTagUnlockMask = 110;
constexpr int kTagUnlockBoard = 111;
constexpr int kTagLockAnimation = 10011;
constexpr int kTagTouchBlocker = 1333440;
constexpr int kUnlockBoardZ = 1100000;

/// From the middle of the board's bottom edge.
constexpr Vec2 kLockOffsets[kPortalLockCount] = {{-130, 439}, {0, 459}, {130, 439}};

/// The steps of a lock's funnel. A band or the lives are added to those that end in "Base".
enum UnlockStep : int {
    UnlockStepOffered = 0,
    UnlockStepTapped = 7,
    UnlockStepPaid = 8,
    // Bands start at 1, so this base does not collide with UnlockStepPaid. The bands take steps 1
    // to 6 when the board is offered and 9 to 14 when its button is tapped, and the lives count up
    // from 15.
    UnlockStepTappedBandBase = 8,
    UnlockStepLivesBase = 15,
    UnlockStepUnlimitedLives = 21,
};

std::string LockPicture(int lock, bool open)
{
    // Picture names count locks from 1, so the closed lock 0 is "Lock1_0".
    return fmt::format("ChooseItemLayer/Game_OpenPortal_Lock{}_{}.png", lock + 1, open ? 1 : 0);
}

void AddLock(Node& board, int lock, const PortalProgress& progress)
{
    const bool open = lock < progress.passed;
    const Vec2 at = Vec2(board.Width() / 2, 0) + kLockOffsets[lock];
    ui::AddSprite(board, fmt::format("ChooseItemLayer/Game_OpenPortal_LockLight_{}.png", open ? 1 : 0), at - Vec2(0, 5),
                  199);
    Sprite& picture = ui::AddSprite(board, LockPicture(lock, open), at, 200);
    // The arrow is a child of the lock's picture, so its place is measured within that picture. It
    // marks the level at hand, which need not be the lock on sale.
    if (lock == progress.position) {
        ui::AddSprite(picture, "ChooseItemLayer/Game_OpenPortal_Arrow.png", picture.Center() + Vec2(0, 35))
            .Anchored(anchors::kBottom)
            .Run(ui::Bob({0, 10}));
    }
}

/// Only the first three map stages have an event for each of their locks.
void ReportEarlyUnlock(int mapStage, int lock)
{
    constexpr int kFirstLockEvents[] = {156, 160, 163};
    // Map stages count from 1 and the array from 0. Lock 1 of map stage 2 sends 160 + 1 = 161, and
    // a stage outside the array sends nothing.
    if (mapStage >= 1 && mapStage <= std::ssize(kFirstLockEvents))
        CJniCALLMgr::instance()->SendFireBaseEvent(kFirstLockEvents[mapStage - 1] + lock);
}

} // namespace

void PortalBoard::AddWindow()
{
    Node& board = m_panel.Board();
    // Z 100 keeps the window behind the lock lights at 199 and the locks at 200.
    ClipNode& window = ui::AddClip(board, kPortalWindowShape, {board.Width() / 2 + 11, 436}, 0.1f).Z(100);
    window.Add<Sprite>("ChooseItemLayer/Game_OpenPortal_Cyclone.png");
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventPortal, PortalReportShown, GameStatus().GetCurrentStage());
}

void PortalBoard::AddLocks()
{
    // Not the map stage in view: the victory panel moves on to the next level without updating that.
    const int level = GameStatus().GetCurrentStage();
    m_nMapStage = GameStatus().CacuelateSmallStageFromSubLevel(level);
    const LevelData& group = FindOrEmpty(CConfigFileMgr::instance()->MapStages, m_nMapStage);
    const PortalProgress progress = ProgressInPortal(group.RelateIDs, GameStatus().GetReachStage(), level);
    // AddUnlock and everything after it rely on this count, so the locks must be added before an
    // unlock can be offered.
    m_iPortalPassed = progress.passed;

    Node& board = m_panel.Board();
    for (int lock = 0; lock < kPortalLockCount; ++lock)
        AddLock(board, lock, progress);

    Menu& menu = ui::AddMenu(board);
    // With all three locks open there is no lock left to sell, and the count would index a fourth
    // one, so the button is left out.
    if (m_iPortalPassed < kPortalLockCount) {
        ui::AddButton(menu,
                      {.pictures = "ChooseItemLayer/Game_OpenPortal_Unlock",
                       .at = {board.Width() / 2 - 165, kButtonRowY},
                       .sound = ui::kSoundClick,
                       .jellyAfter = kJellyDelay},
                      [this] { AddUnlock(); });
    }
    ui::AddButton(menu,
                  {.pictures = "ChooseItemLayer/Game_OpenPortal_Why_0.png",
                   .at = {board.Width() / 2 + 192, kButtonRowY},
                   .tag = kTagMainButton,
                   .jellyAfter = kJellyDelay},
                  [this, level] {
                      // The level was captured by value when the board was built, so the report
                      // names that level even if the current stage has changed since.
                      CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventPortal, PortalReportWhy, level);
                      m_panel.ShowGuideCallBack();
                  });
}

bool PortalBoard::IsLockAnimationShown() const
{
    // The armature itself is the flag. When the opening ends it goes on to the standing-open
    // animation rather than being removed, so the answer stays true after the lock has opened.
    return m_panel.ChildByTag(kTagLockAnimation) != nullptr;
}

bool PortalBoard::IsAtLastLock() const
{
    // The count is the index of the lock on sale, so 2 means the third lock. After a payment it
    // still describes the lock just bought, because the count is not raised.
    return m_iPortalPassed >= kPortalLockCount - 1;
}

void PortalBoard::AddUnlock()
{
    // During the animation the panel still shows the lock just opened, and would sell the next at its price.
    if (m_panel.ChildByTag(kTagUnlockBoard) || IsLockAnimationShown())
        return;

    // The mask lies one step below the unlock board, so it keeps touches from the level board
    // underneath while the unlock board's own buttons still work.
    ui::AddMask(m_panel, {.tag = kTagUnlockMask, .z = kUnlockBoardZ - 1}).SwallowTouches();
    Sprite& board = ui::AddSprite(m_panel, "ChooseItemLayer/Game_OpenPortal_UnlockBoard.png", ui::Design(320, 1380),
                                  kUnlockBoardZ, kTagUnlockBoard);
    // The steps run in order, so the panel hears of the arrival only once the board has swung to
    // the middle.
    board.Run(Sequence(ui::Swing(ui::ScreenCenter()), Call([this] { m_panel.PanelMoveOutCallBack(); })));

    const float middle = board.Width() / 2;
    Menu& menu = ui::AddMenu(board);
    Button& open = ui::AddButton(menu,
                                 {.pictures = "ChooseItemLayer/Game_OpenPortal_Open_0.png",
                                  .at = {middle + 2, 107},
                                  .tag = kTagMainButton,
                                  .jellyAfter = kJellyDelay},
                                 [this] { menuUnlockCallback(); });
    ui::AddLabel(open,
                 {.font = "ChooseItemLayer/Game_OpenPortal_UnlockCoinFont.fnt",
                  .at = {150, 45},
                  .anchor = anchors::kLeft,
                  .kerning = -1},
                 UnlockPrice(m_iPortalPassed));
    ui::AddButton(menu, {.pictures = kClosePictures, .at = {420, 373}, .jellyAfter = kJellyDelay},
                  [this] { menuDeleteBankCallback(); });

    ui::AddSprite(board, "ChooseItemLayer/Game_OpenPortal_Unlock_Arrow.png", {middle, 280}, 10);
    // The lock on sale, closed on the left and open on the right of the arrow.
    ui::AddSprite(board, LockPicture(m_iPortalPassed, false), {middle - 90, 280}, 10);
    ui::AddSprite(board, LockPicture(m_iPortalPassed, true), {middle + 90, 280}, 10);

    // Two reports go out, the step and then the band of the balance. With 2500 coins they are 0
    // and 3.
    Report(UnlockStepOffered);
    Report(CoinBand(GameStatus().GetMoney()));
}

void PortalBoard::menuDeleteBankCallback()
{
    ui::PlaySound(ui::kSoundClose);
    RemoveUnlockBoard();
}

void PortalBoard::menuUnlockCallback()
{
    // Again a step and a band, but here the band is added to 8, so 2500 coins report 7 and then
    // 11.
    Report(UnlockStepTapped);
    Report(UnlockStepTappedBandBase + CoinBand(GameStatus().GetMoney()));
    if (m_panel.IsStartPanel())
        ui::PlayClick();

    // A balance equal to the price is enough. When coins are short, the unlock board is not
    // removed, so the offer still stands once the free-gift panel has closed. The start panel
    // moves out of sight meanwhile, the failure panel stays where it is.
    if (GameStatus().GetMoney() >= UnlockPrice(m_iPortalPassed))
        Pay();
    else if (m_panel.IsStartPanel())
        ParkForFreeGift(m_panel, FreeGiftFromUnlock, kTagFreeGift);
    else
        OpenFreeGift(m_panel, FreeGiftFromUnlock, kTagFreeGift);
}

void PortalBoard::Pay()
{
    constexpr int kFirstLockPurpose = 4;
    constexpr int kFirstLockPayment = 14;
    CGameStatusMgr& status = GameStatus();
    CJniCALLMgr& java = *CJniCALLMgr::instance();

    ReportEarlyUnlock(m_nMapStage, m_iPortalPassed);
    // Read before the coins are taken, because the event below reports the balance on both sides
    // of the payment.
    const int balanceBefore = status.GetMoney();
    status.AddMoney(-UnlockPrice(m_iPortalPassed));
    status.AddStage();
    java.SendDozaEvent(DozaEventCoinsSpent, kFirstLockPurpose + m_iPortalPassed, balanceBefore, status.GetMoney());

    // The animation plays at z 100, far below the mask and the unlock board, which would cover it
    // if they stayed.
    RemoveUnlockBoard();
    ShowUnlockAnimation();

    java.SendFireBaseEvent(FireBaseEventUnlockPaid, kFirstLockPayment + m_iPortalPassed, status.GetCurrentStage());
    Report(UnlockStepPaid);
    // Five lives report 20, and unlimited lives have the step 21 to themselves at that point. The
    // saturating sum keeps a very large number of lives from overflowing.
    Report(status.m_nUseUnlimitedHealth == 1 ? UnlockStepUnlimitedLives
                                             : SaturatingAdd(UnlockStepLivesBase, status.m_nHealth));
}

void PortalBoard::ShowUnlockAnimation()
{
    constexpr int kFirstOpening = 10;
    constexpr int kFirstStandingOpen = 17;
    // Each lock has its own pair of animations: lock 1 opens with 11 and then stands open with 18.
    // The second index is copied into the callback, so it does not depend on the count later on.
    ui::AddArmature(m_panel, kLockExport, kFirstOpening + m_iPortalPassed, ui::ScreenCenter(), 100, kTagLockAnimation)
        .OnComplete([next = kFirstStandingOpen + m_iPortalPassed](Armature& lock) { lock.Play(next); });

    if (m_panel.IsStartPanel()) {
        ui::PlaySound("sound/New/PayToUnlockSpaceLockAni.mp3");
        // On the start panel the cover lies above the other layers added here, so the touch that
        // ends on it continues to the next panel instead of pressing a button beneath.
        ui::AddTouchCover(m_panel, 2100000, kTagTouchBlocker).OnTouch({.ended = [this] {
            m_panel.ContinueAfterUnlock();
        }});
    }
}

void PortalBoard::RemoveUnlockBoard()
{
    // Both go together, since a mask left behind would go on swallowing the touches meant for the
    // panel.
    ui::RemoveTagged(m_panel, {kTagUnlockMask, kTagUnlockBoard});
}

void PortalBoard::Report(int step) const
{
    // The lock is part of the first argument: locks 0, 1 and 2 report under 2, 3 and 4.
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventPortal, PortalReportFirstLock + m_iPortalPassed, step);
}

} // namespace panels
