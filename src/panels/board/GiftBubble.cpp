/*
 * Offers gifts on a level board in two separate ways. The bubble opens the gift chooser, parks the
 * panel and, once a gift has been won, changes its movement and disables its button. The random
 * gift starts in PlayGiftCallback, which shows an advertisement and after a pause lets ShowAward
 * draw a kind and a colour and add the item to the chosen list. The panel is held by reference and
 * supplies the board, the timers and the guide, so it must outlive this object.
 */
#include "panels/board/GiftBubble.h"

#include "base/CGameRunningDataMgr.h"
#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "data/CConfigFileMgr.h"
#include "panels/board/LevelBoardPanel.h"
#include "shop/video/ChooseGiftLayer.h"
#include "ui/Ui.h"

#include <fmt/core.h>

using namespace engine;

namespace panels {
namespace {

constexpr int kTagBubbleBack = 10110111;
constexpr int kTagBubble = 10110112;
constexpr int kTagBubbleMenu = 10110113;
constexpr int kTagGiftBox = 105512;
constexpr int kTagGiftBoxAnimation = 105513;

/// The sparkle greets the gift as it comes and then dies down: it spreads far wider than the gift, over the targets.
constexpr float kSparkleSeconds = 1;

enum BubbleMovement : int { BubbleWaiting = 3, BubbleExtraMoves = 4, BubbleExtraTime = 5 };

/// By the kind of gift; the colour is filled in.
constexpr const char* kGiftPictures[] = {
    "ChooseItemLayer/Gift_Element_line_{}_0.png", "ChooseItemLayer/Gift_Element_line_{}_0.png",
    "ChooseItemLayer/Gift_Element_square_{}.png", "ChooseItemLayer/Gift_Element_triggle_{}.png",
    "ChooseItemLayer/Gift_Element_Rainbow.png",   "ChooseItemLayer/Gift_AddFiveMoves.png",
};

/// One time in five it is the gift's own advertisement, if there is one; true when it was.
bool PlayAdvertisement()
{
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    // The random number is drawn only if the query answers 0. Four draws in five then still go to
    // the interstitial.
    if (java.SendAdsEvent(AdsEventGiftAdQuery) != 0 || Random().Below(5) != 0) {
        java.SendAdsEvent(AdsEventGiftInterstitial);
        return false;
    }
    java.SendAdsEvent(AdsEventGiftAdPlay);
    java.SendAdsEvent(AdsEventGiftAdReport);
    return true;
}

} // namespace

void GiftBubble::AddGiftNormalShow()
{
    const Vec2 at = ui::ScreenCenter({-207, 232});
    m_pArmature = ui::AddArmature(m_panel, "OpenADS/actions/OpenADS.ExportJson", BubbleWaiting, at, 10002);
    if (m_panel.IsStartPanel())
        m_pArmature->Z(1002).Tagged(kTagBubble);
    // The armature just plays its movement; taps go to this button at the same point.
    m_pButton =
        ui::AddButton(m_panel, {.pictures = "OpenADS/OpenADS_BubbleClickArea.png", .at = at, .menuTag = kTagBubbleMenu},
                      [this] { menuGotoAdsShowCallback(); });
}

void GiftBubble::Remove()
{
    ui::RemoveTagged(m_panel, {kTagBubbleBack, kTagBubble, kTagBubbleMenu});
}

void GiftBubble::menuGotoAdsShowCallback()
{
    if (RunningScene().ChildByTag(ui::kTagChooseGiftPanel))
        return;

    GameStatus().m_nStatPlace = StatPlaceEnteringLevel;
    ui::Open<ChooseGiftLayer>(RunningScene(), m_panel.ZOrder() + 1, ui::kTagChooseGiftPanel);
    // The chooser can end in two ways: a won gift updates the bubble, while a plain close just
    // resumes the guide.
    m_panel.ParkUntil(ui::notify::kFreeGiftGetOver, [this] { ShowAwardNotification(); });
    m_panel.ParkUntil(ui::notify::kFreeGiftClose, [this] { GiftCloseNotification(); });
}

void GiftBubble::ShowAwardNotification()
{
    ShowAdsAwardGift();
    if (m_pButton)
        m_pButton->SetEnabled(false);
    if (GameStatus().m_bGiftBoxGuideOn)
        m_panel.CheckAndDoGuide();
}

void GiftBubble::GiftCloseNotification()
{
    m_panel.CheckAndDoGuide();
}

void GiftBubble::ShowAdsAwardGift()
{
    const StageInfo& level = CConfigFileMgr::instance()->getStageInfoByStageID(GameStatus().GetCurrentStage());
    // Plays a movement and nothing more; the extra moves or time are not added here.
    if (m_pArmature.IsChild())
        m_pArmature->Play(level.IsTimed() ? BubbleExtraTime : BubbleExtraMoves);
}

void GiftBubble::PlayGiftCallback()
{
    // A tap first ends the guide step, and while the panel is still explaining it does no more
    // than that.
    m_panel.OverGuideStep(true);
    if (m_panel.IsExplaining())
        return;

    GameStatus().m_bGiftAdPlayed = PlayAdvertisement();
    if (Node* box = m_panel.Board().ChildByTag(kTagGiftBox))
        box->SetVisible(false);
    if (auto* animation = m_panel.Board().ChildByTag<Armature>(kTagGiftBoxAnimation))
        animation->Stop();
    // ShowAward waits 2 seconds after the gift's own advertisement and half a second after the
    // interstitial.
    m_panel.After(GameStatus().m_bGiftAdPlayed ? 2 : 0.5f, "AwardShowSheduler", [this] { ShowAward(); });
}

void GiftBubble::ShowAward()
{
    constexpr int kIdsPerKind = 100;
    Node& board = m_panel.Board();
    ui::RemoveTagged(board, {kTagGiftBox, kTagGiftBoxAnimation});

    std::vector<int> colours;
    CConfigFileMgr::instance()->GetStageElementType(GameStatus().GetCurrentStage(), colours);
    // The box has been removed by now, so a level without colours ends with neither box nor gift.
    if (colours.empty())
        return;

    const Vec2 at{board.Width() / 2, 384};
    ui::PlayOnce(board, "ChooseItemLayer/PrizeFX.ExportJson", 0, at);
    ui::PlaySound("sound/AwardNotice.mp3");

    const int kind = Random().Below(static_cast<int>(std::size(kGiftPictures)));
    const int colour = colours[Random().Below(static_cast<int>(colours.size()))];
    // Kind 2 with colour 3 gives item 203. Colours must stay below 100, or two kinds would share
    // ids; kinds 0 and 1 look alike but differ here.
    CGameRunningDataMgr::instance()->ChooseItem(colour + kIdsPerKind * kind);

    // Pictures without a placeholder ignore the colour argument. The pattern is picked at run
    // time, hence fmt::runtime.
    Sprite& gift = ui::AddSprite(board, fmt::format(fmt::runtime(kGiftPictures[kind]), colour), at, 100);
    gift.Add<Particles>("GameLayer/actions/rq_sg_xx.plist")
        .At(gift.Center())
        .Z(3)
        .Scaled(3)
        .SetDuration(kSparkleSeconds)
        .RemoveWhenFinished();
}

} // namespace panels
