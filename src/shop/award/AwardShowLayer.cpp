/*
 * Presents the rewards that FillData receives in one of two ways, chosen by the kind. The
 * welcome-back kind puts up a board whose button credits the first reward through Claim and passes
 * the resulting picture to ShowPayout. The portal and new-player kinds play an armature first and
 * then draw icons, which credit nothing. m_vAwards carries the list from FillData to those later
 * callbacks, and m_bAwardsShown decides whether the end of a touch closes the panel.
 */
#include "shop/award/AwardShowLayer.h"

#include "core/CGameStatusMgr.h"
#include "shop/award/AwardKind.h"
#include "shop/award/Crediting.h"
#include "shop/award/MoneyBag.h"
#include "ui/Ui.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int kMostIcons = 3;
constexpr float kIconPitch = 170;

/// Credits what the welcome-back board can pay and answers its picture; empty for any other type.
std::string Claim(const sItemOutInfo& reward)
{
    switch (reward.Type) {
    case RewardCoins: GameStatus().AddMoney(reward.Count); return "BuyItem/ui_Item_10.png";
    case RewardDiamonds: GameStatus().AddDiamond(reward.Count); return "BuyItem/ui_Item_11.png";
    case RewardItem:
        GameStatus().AddItem(reward.Id, reward.Count);
        return fmt::format("BuyItem/ui_Item_{}.png", reward.Id);
    default: return {};
    }
}

} // namespace

Ref<Scene> AwardShowLayer::createScene()
{
    const Ref<Scene> scene = Make<Scene>();
    // The static handle follows the layer made last; a second call points it at the new scene's
    // layer.
    p_sGameLayer = scene->Add<AwardShowLayer>();
    return scene;
}

AwardShowLayer::AwardShowLayer()
    : ItemPanel({.descriptionFrame = "Award/ui_AwardShowLayer_Des_Bg.png",
                 .diamondBar = "Recover/ui_AwardShowLayer_Diamond.png",
                 .light = "Award/ui_AwardShowLayer_Light.png"})
{
}

bool AwardShowLayer::init()
{
    Dim();
    ui::PlaySound(ui::kSoundPanelOut);
    return true;
}

void AwardShowLayer::FillData(int kind, const ItemList& awards)
{
    m_vAwards.insert(m_vAwards.end(), awards.begin(), awards.end());
    if (kind == AwardKindWelcomeBack) {
        ShowWelcomeBack();
    } else if (kind == AwardKindPortal || kind == AwardKindNewPlayer) {
        const int movement = kind == AwardKindPortal ? 9 : 14;
        // The icons are drawn only when the animation completes. The callback therefore reads the
        // member and not `awards`, a reference that may have ended by then.
        ui::AddArmature(*this, "Award/Portal_LockButton.ExportJson", movement, ui::ScreenCenter()).OnComplete([this] {
            ShowAward(m_vAwards);
        });
    }
}

void AwardShowLayer::ShowWelcomeBack()
{
    // A repeated call replaces the board instead of stacking a second one on it.
    RemoveBoard();
    Sprite& board = AddBoard("Award/ui_Award_Welcome_Back.png", ui::ScreenCenter(), {.z = 0, .sound = ""});
    // The picture leaves gaps for the days away and for a gift.
    ui::AddLabel(board, {.font = "Award/ui_WelcomeBack_Font.fnt", .at = {355, 358}}, GameStatus().m_nBackAwardDays);
    ui::AddSprite(board, "Award/ui_WelcomeBack_Reward1.png", {board.Width() / 2, 185}, 1);
    ui::AddButton(board, {.pictures = "Award/ui_Award_Claim", .at = {board.Width() / 2, 72}, .tag = 1},
                  [this] { MenuOkCallBack(); });
}

void AwardShowLayer::MenuOkCallBack()
{
    // Without rewards the empty picture makes ShowPayout show the light alone. Claim has the same
    // effect for a type that it does not credit.
    if (m_vAwards.empty()) {
        ShowPayout({}, 0);
    } else {
        ShowPayout(Claim(m_vAwards.front()), m_vAwards.front().Count);
    }
}

void AwardShowLayer::MenuClaimBackGameAwardCallBack()
{
    if (HasBoard()) {
        award::SwapForMoneyBag(Board());
        m_bAwardsShown = true;
    }
}

void AwardShowLayer::ShowAward(const ItemList& awards)
{
    // Set before the icons have popped in, so a touch during their animation already closes the
    // panel.
    m_bAwardsShown = true;
    const int count = std::min(static_cast<int>(awards.size()), kMostIcons);
    for (int i = 0; i < count; ++i) {
        // A copy, because the id may be rewritten below and the list is const.
        sItemOutInfo reward = awards[static_cast<std::size_t>(i)];
        if (reward.Type != RewardCoins && reward.Type != RewardItem && reward.Type != RewardLife) {
            // A skipped reward still uses up its slot, so its place in the row stays empty.
            continue;
        }
        // Several periods of unlimited lives are drawn as plain lives here.
        if (reward.Type == RewardLife && reward.Id != kUnlimitedLifeId) {
            reward.Id = award::kSingleLifeId;
        }
        // Centres the row on x = 320. Three icons get the places -1, 0 and 1, hence x = 150, 320
        // and 490; two get -0.5 and 0.5, hence 235 and 405.
        const float place = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        Sprite& icon = ui::AddSprite(*this, ui::RewardPicture(reward), ui::Design(320 + kIconPitch * place, 560), 10);
        ui::AddRewardCount(icon, ui::RewardCountText(reward));
        // Each icon starts 0.2 seconds after the one before it, grows slightly too large and
        // settles at 0.85.
        icon.Scaled(0.01f).Run(
            Sequence(Delay(0.2f * static_cast<float>(i)), ScaleTo(0.4f, 0.9f), ScaleTo(0.2f, 0.85f)));
    }
}

void AwardShowLayer::OnTouchEnded(const Touch& /*touch*/)
{
    if (m_bAwardsShown) {
        CloseNow();
    }
}
