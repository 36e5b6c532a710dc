/*
 * Credits a batch of rewards first and then plays the show around them: an opening chosen by kind,
 * icons that pop in, perhaps a video offer, the collecting and the close. FillData starts it all
 * and Present picks the opening, which leads to ShowAward except on the level and rating panels.
 * Taps, buttons and timers meet in ShowGetAwards, which goes through once, guarded by
 * m_bCollected, and hands the icons to m_collection; its end callback closes the panel.
 * m_bCanCollect holds back taps until the last icon's burst completes.
 */
#include "shop/award/AwardLayer.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "shop/award/AwardLayout.h"
#include "shop/award/Crediting.h"
#include "shop/award/Fireworks.h"
#include "shop/award/MoneyBag.h"
#include "ui/Ui.h"
#include "ui/routes/PanelRoutes.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kTagOpening = 1001;
constexpr int kTagLingeringOpening = 10001102;
constexpr int kTagLight = 1000301;
constexpr int kTagLevelTitle = 10001;
constexpr int kTagLevelClaim = 10002;
constexpr int kTagLevelCover = 13334;
constexpr int kIconZ = 100;
constexpr float kIconScale = 0.85f;

constexpr const char* kSoundWelcomeBack = "sound/New/ReturnRewardBg.mp3";

// What the analytics channels call the places that rewards come from.
constexpr int kSourceWelcomeBack = 9;
constexpr int kCoinSourceVideo = 5;
constexpr int kVideoPlaceTriple = 2;
constexpr int kVideoPlaceDouble = 3;

struct Chest {
    int idleMovement;
    int interstitialPlace;
    int coinSource;
    int itemSource;
    bool reportsBoosters;
};

const Chest* ChestOf(int kind)
{
    static constexpr Chest kStarChest{7, 8, 3, 2, false};
    static constexpr Chest kLevelChest{8, 7, 2, 1, true};
    if (kind == AwardKindStarChest) {
        return &kStarChest;
    }
    return kind == AwardKindLevelChest ? &kLevelChest : nullptr;
}

// Sends the balance along, so credit the coins before calling this.
void ReportCoins(int source, int count)
{
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventCoinsGained, source, count, GameStatus().GetMoney());
}

void ReportFromChest(const Chest& chest, const sItemOutInfo& reward)
{
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    if (reward.Type == RewardCoins) {
        ReportCoins(chest.coinSource, reward.Count);
    } else if (reward.Type == RewardItem && chest.reportsBoosters) {
        // Booster ids are sent less one: id 1 goes out as 0. The star chest leaves boosters out.
        java.SendDozaEvent(DozaEventItemGained, chest.itemSource, reward.Id - 1);
    } else if (reward.Type == RewardLife) {
        const int item = reward.Id == award::kSingleLifeId ? award::kReportedLife : award::kReportedUnlimitedLife;
        java.SendDozaEvent(DozaEventItemGained, chest.itemSource, item);
    }
}

} // namespace

AwardLayer& AwardLayer::Open(Node& opener, int kind, const ItemList& awards, Callback<> callback, int doubleTimes,
                             int tag)
{
    AwardLayer& panel = ui::OpenOver<AwardLayer>(opener, tag, &opener);
    panel.FillData(kind, awards, std::move(callback), doubleTimes);
    return panel;
}

Ref<Scene> AwardLayer::createScene()
{
    // Nothing is filled in here: the caller reaches the panel through p_sGameLayer and has to call
    // FillData.
    const Ref<Scene> scene = Make<Scene>();
    p_sGameLayer = scene->Add<AwardLayer>();
    return scene;
}

// m_bHasOpener is kept apart because a null m_opener alone could mean either no opener or a
// destroyed one.
AwardLayer::AwardLayer(Node* opener)
    : m_bHasOpener(opener != nullptr), m_opener(opener), m_collection(*this, [this] { DoGoToSelectStage(); })
{
}

bool AwardLayer::init()
{
    Dim();
    ui::PlaySound(ui::kSoundPanelOut);
    // Done before FillData credits anything, so the counter starts from the balance without the
    // new coins.
    m_collection.AddCounter();
    return true;
}

void AwardLayer::FillData(int kind, const ItemList& awards, Callback<> callback, int doubleTimes)
{
    m_nAwardKind = kind;
    m_CallBack = std::move(callback);
    m_nDoubleTimes = doubleTimes;
    // The full list is kept for ShowDoubleAwards, which credits it again; m_vAwardNodes lacks the
    // rewards without a picture.
    m_vAwards = awards;

    for (const sItemOutInfo& reward : m_vAwards) {
        CreditAward(reward);
        if (const Chest* chest = ChestOf(kind)) {
            ReportFromChest(*chest, reward);
        }
        if (!award::IconPicture(kind, reward).empty()) {
            m_vAwardNodes.push_back({reward, nullptr});
        }
    }

    if (m_vAwardNodes.empty()) {
        // Closing as an action, not by a direct call, lets Open return its reference before the
        // panel goes.
        Run(Call([this] { DoGoToSelectStage(); }));
    } else {
        Present();
    }
}

void AwardLayer::CreditAward(const sItemOutInfo& reward) const
{
    // A new player's lives wait for m_collection, which starts their period; crediting them here
    // too would grant them twice.
    const bool startsWhenCollected = m_nAwardKind == AwardKindNewPlayer && reward.Type == RewardLife;
    if (m_nAwardKind != AwardKindFlyingGift && !startsWhenCollected) {
        award::Credit(reward);
    }
}

// The openings

void AwardLayer::Present()
{
    if (const AwardOpening* opening = award::OpeningOf(m_nAwardKind)) {
        PlayOpening(*opening);
    } else if (m_nAwardKind == AwardKindWelcomeBack) {
        ShowWelcomeBack();
    } else if (m_nAwardKind == AwardKindLevel) {
        ShowLevelAwards();
    } else if (m_nAwardKind == AwardKindRating) {
        ShowRatingCoins();
    } else {
        ShowAward();
    }
}

void AwardLayer::PlayOpening(const AwardOpening& opening)
{
    ui::PlaySound(opening.sound);
    // More than three icons take a second row, so the Starry Night animation sits at -70 instead
    // of its usual -10.
    const bool makesRoom = opening.firstKind == AwardKindStarryNight && m_vAwardNodes.size() > 3;
    const Vec2 at = ui::ScreenCenter({0, makesRoom ? -70 : opening.lift});
    // Kind 14, in the range that starts at 13 with movement 5, plays 5 + 14 - 13 = 6.
    const int movement = opening.firstMovement + m_nAwardKind - opening.firstKind;
    // The lingering tag is missing from the list that MenuClaimCallBack removes, which is what
    // keeps such an opening on screen.
    Armature& armature = ui::AddArmature(*this, opening.exportPath, movement, at, 0,
                                         opening.lingers ? kTagLingeringOpening : kTagOpening);
    // A timed opening shows the icons while it may still be moving, and returns so that completion
    // does not show them again.
    if (opening.openAfter > 0) {
        After(opening.openAfter, "DelayShowAwardSheduler", [this] { ShowAward(); });
        return;
    }
    armature.OnComplete([this](Armature& opened) {
        ShowAward();
        if (const Chest* chest = ChestOf(m_nAwardKind)) {
            opened.Play(chest->idleMovement, Loop::Yes);
            CJniCALLMgr::instance()->SendAdsEvent(AdsEventInterstitial, 0, chest->interstitialPlace);
        }
    });
}

void AwardLayer::ShowWelcomeBack()
{
    const int tier = GameStatus().m_nBackAwardTier;
    ui::PlaySound(kSoundWelcomeBack);
    Sprite& board = ui::AddSprite(*this, "Award/ui_Award_Welcome_Back.png", ui::ScreenCenter());
    m_pBoard = board;
    ui::AddLabel(board, {.font = "Award/ui_WelcomeBack_Font.fnt", .at = {355, 358}}, GameStatus().m_nBackAwardDays);
    // Only the picture number is clamped: tier 6 shows picture 4, but the event below sends 6.
    ui::AddSprite(board, "Award/ui_WelcomeBack_Reward" + std::to_string(std::clamp(tier, 1, 4)) + ".png",
                  {board.Width() / 2, 185}, 1);
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventWelcomeBack, tier);
    ui::AddButton(
        board,
        {.pictures = "Award/ui_Award_Claim", .at = {board.Width() / 2, 72}, .tag = 1, .sound = kSoundWelcomeBack},
        [this] { MenuOkCallBack(); });
}

void AwardLayer::MenuOkCallBack()
{
    m_pBoard.Remove();
    award::ReportGained(m_vAwards, kSourceWelcomeBack);
    ShowAward();
}

void AwardLayer::MenuClaimBackGameAwardCallBack()
{
    // The handle is empty once the board has been claimed or swapped, so a second call does
    // nothing.
    if (!m_pBoard) {
        return;
    }
    award::SwapForMoneyBag(*m_pBoard);
    m_pBoard.Reset();
}

// Goes straight to collecting: the icons get their final size at once, with no pop, light or wait
// for a tap.
void AwardLayer::ShowRatingCoins()
{
    RemoveChildByTag(ui::kTagMask);
    const int count = static_cast<int>(m_vAwardNodes.size());
    for (int i = 0; ShownAward & shown : m_vAwardNodes) {
        shown.icon = AddIcon(shown.reward, ui::ScreenCenter(award::IconOffset(i++, count))).Scaled(kIconScale);
    }
    ShowGetAwards();
}

void AwardLayer::ShowLevelAwards()
{
    ui::PlaySound("sound/New/BoosterRewardBg.mp3");
    ui::PlaySound("sound/FireBomb.mp3");
    ui::AddSprite(*this, "BuyItem/NewBooster_Title.png", ui::Design(320, 800), 90, kTagLevelTitle);
    ui::AddButton(*this,
                  {.pictures = "BuyItem/NewBooster_Claim", .at = ui::Design(320, 225), .menuTag = kTagLevelClaim},
                  [this] { MenuClaimCallBack(); });
    // An unseen cover over the button, so that a tap anywhere claims, but none before the icons are in.
    ui::AddTouchCover(*this, 210000, kTagLevelCover).OnTouch({.ended = [this] {
        // MenuClaimCallBack does not test m_bCanCollect itself, so the cover has to.
        if (m_bCanCollect) {
            MenuClaimCallBack();
        }
    }});
    // PopIcons rather than ShowAward, so the level panel makes no video offer.
    PopIcons();
    m_fireworks = Add<Fireworks>().Z(1000000);
}

// The icons

void AwardLayer::ShowAward()
{
    PopIcons();
    if (ui::IsVideoReady() && m_nDoubleTimes != AwardOfferNone) {
        OfferVideo();
    } else {
        // Clearing the offer lets a tap anywhere collect, since OnTouchEnded ignores taps while
        // one stands.
        m_nDoubleTimes = AwardOfferNone;
    }
}

Sprite& AwardLayer::AddIcon(const sItemOutInfo& reward, Vec2 at)
{
    const bool introduced = reward.Type == RewardItem || reward.Type == RewardBuffCard;
    if (m_nAwardKind == AwardKindLevel && introduced) {
        return ui::AddSprite(*this, award::IconPicture(m_nAwardKind, reward), at, kIconZ);
    }
    return ui::AddRewardIcon(*this, reward, at, kIconZ);
}

void AwardLayer::PopIcons()
{
    const int count = static_cast<int>(m_vAwardNodes.size());
    m_FirstAwardPos = ui::ScreenCenter(award::IconOffset(0, count));
    for (int i = 0; ShownAward & shown : m_vAwardNodes) {
        const auto appear = [this, last = i == count - 1](Node& icon) {
            if (last) {
                LastItemCanSeeCallBack(icon);
            } else {
                ItemCanSeeCallBack(icon);
            }
        };
        // The icon at index 2 waits 0.4 seconds, grows from 0.01 to 0.9 and settles at 0.85.
        shown.icon = AddIcon(shown.reward, ui::ScreenCenter(award::IconOffset(i, count)))
                         .Scaled(0.01f)
                         .Run(Sequence(Delay(0.2f * static_cast<float>(i)), Call(appear), ScaleTo(0.4f, 0.9f),
                                       ScaleTo(0.2f, kIconScale)));
        ++i;
    }
}

Armature& AwardLayer::ItemCanSeeCallBack(const Node& icon)
{
    ui::PlaySound("sound/GiftBoxOpen_SingleAppear.mp3");
    return ui::AddGiftBurst(*this, icon.Position());
}

void AwardLayer::LastItemCanSeeCallBack(const Node& icon)
{
    ItemCanSeeCallBack(icon).OnComplete([this] { ShowBgLight(); });
}

void AwardLayer::ShowBgLight()
{
    m_bCanCollect = true;
    // A light added after collecting would stay, since ShowGetAwards has already done its removal
    // by tag.
    if (m_bCollected) {
        return;
    }
    const bool single = m_vAwardNodes.size() == 1;
    Armature& light =
        ui::AddArmature(*this, "Award/RewardLight.ExportJson", single ? 0 : 1, m_FirstAwardPos, 50, kTagLight);
    if (single) {
        light.SetScale(1.4f);
    } else {
        light.SetOpacity(180);
    }
}

// More for a video

void AwardLayer::OfferVideo()
{
    const bool triple = m_nDoubleTimes == AwardOfferTriple;
    m_offerMenu = ui::AddMenu(*this);
    ui::AddButton(*m_offerMenu,
                  {.pictures = triple ? "shop/New/FreeCoin_TripleRewards" : "Daily/DailyRewards_Double",
                   .at = ui::Design(320, 220)},
                  [this](Button& button) { MenuDoubleAwardCallBack(button); });
    ui::AddButton(*m_offerMenu, {.pictures = "shop/New/FreeCoin_TripleRewards_Claim.png", .at = ui::Design(320, 150)},
                  [this] { MenuGetAwardCallBack(); });
}

void AwardLayer::MenuDoubleAwardCallBack(Button& button)
{
    // Disabled at once so that a second tap cannot start another video. The claim button remains,
    // but does nothing while the video is pending.
    button.SetEnabled(false).Hidden();
    const bool triple = m_nDoubleTimes == AwardOfferTriple;
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    if (triple && m_nAwardKind == AwardKindPlain) {
        java.SendDozaEvent(DozaEventVideoStarted, 1, kVideoPlaceTriple);
    }
    java.SendFireBaseEvent(FireBaseEventVideoStarted, triple ? kVideoPlaceTriple : kVideoPlaceDouble);
    m_video.Start(*this, [this] { ShowDoubleAwards(); });
}

void AwardLayer::ShowDoubleAwards()
{
    ui::PlaySound(ui::kSoundAwardReach);
    // The offer's value is the number of extra rounds: triple is 2, so 50 coins already credited
    // get 100 more and Multiply shows 150.
    for (int round = 0; round < m_nDoubleTimes; ++round) {
        for (const sItemOutInfo& reward : m_vAwards) {
            CreditAward(reward);
            if (reward.Type == RewardCoins && m_nAwardKind == AwardKindPlain) {
                ReportCoins(kCoinSourceVideo, reward.Count);
            }
        }
    }
    for (ShownAward& shown : m_vAwardNodes) {
        shown.Multiply(m_nDoubleTimes + 1);
    }
    // Cleared after its last use above. A tap may now collect before the timer does, and
    // ShowGetAwards then ignores the later call.
    m_nDoubleTimes = AwardOfferNone;
    After(0.8f, "DelayGetCoinsSheduler", [this] { ShowGetAwards(); });
}

// Collecting

void AwardLayer::OnTouchEnded(const Touch& /*touch*/)
{
    // While an offer stands, a stray tap must not decline it.
    if (m_nDoubleTimes == AwardOfferNone) {
        MenuGetAwardCallBack();
    }
}

void AwardLayer::MenuGetAwardCallBack()
{
    if (m_bCanCollect && !m_video.IsPending()) {
        MenuClaimCallBack();
    }
}

void AwardLayer::MenuClaimCallBack()
{
    if (!m_bCollected) {
        ui::RemoveTagged(*this, {kTagOpening, ui::kTagMask, kTagLevelTitle, kTagLevelClaim});
        ShowGetAwards();
    }
}

void AwardLayer::ShowGetAwards()
{
    // Button, tap and timer can each arrive here; a second pass would send the coins flying twice.
    if (std::exchange(m_bCollected, true)) {
        return;
    }
    if (m_fireworks) {
        m_fireworks->Stop();
    }
    // The offer goes too: a video must not start over icons that are leaving.
    m_offerMenu.Remove();
    RemoveChildByTag(kTagLight);
    // The list is never empty here, because FillData closes the panel otherwise; with no icon to
    // finish, the end callback would not run. The flag mirrors the exception in CreditAward.
    m_collection.Start(m_vAwardNodes, m_nAwardKind == AwardKindNewPlayer);
}

void AwardLayer::DoGoToSelectStage()
{
    // An opener that has been destroyed takes its callback with it; a panel that had none still
    // calls back.
    const bool openerGone = m_bHasOpener && !m_opener;
    CloseNow(openerGone ? Callback<>() : m_CallBack);
}

void AwardLayer::NotifyDispearShow(Node& node)
{
    node.RemoveFromParent();
    if (m_nAwardKind == AwardKindPortal) {
        ui::PlaySound("sound/ChooseLevelNoPass.mp3");
        routes::OpenLevelStart(RunningScene(), ZOrder() + 1, ui::kTagRewardPanel);
    }
    CloseNow();
}
