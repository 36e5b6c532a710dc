#include "garden/BowlView.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "data/Lookup.h"
#include "garden/GardenRules.h"
#include "garden/TimeBar.h"
#include "ui/Ui.h"

using namespace engine;

namespace garden {
namespace {

constexpr Vec2 kBob{0, 5};
constexpr int kPlantZ = 1;
constexpr int kFodZ = 2;
constexpr int kFrontZ = 1000;
/// Of a weed, pest or plant that is on its way out.
constexpr int kTagLeaving = 0;

struct FodLook {
    BowlTag tag;
    Bubble bubble;
    Tool remover;
    ItemMovement dying;
};

constexpr FodLook kWeedLook{
    TagWeed,
    kWeedBubble,
    {ItemWeeding, TagWeeding, 100, &FlowerBowl::RemoveGrassPos, "sound/New/GreenHouse_RemoveGrassAni.mp3"},
    ItemWeedDies};
constexpr FodLook kPestLook{
    TagPest,
    kPestBubble,
    {ItemPestRemoval, TagPestRemoval, 100, &FlowerBowl::RemoveBugPos, "sound/New/GreenHouse_RemoveBugAni.mp3"},
    ItemPestDies};

const FodLook& LookOf(int fodId)
{
    return fodId == BowlData::kWeed ? kWeedLook : kPestLook;
}

const char* BoosterPicture(int id)
{
    switch (id) {
    case BoosterBombButterfly: return "GreenHouse/GreenHouse_Reward_RocketAndBomb.png";
    case BoosterDestructionBall: return "GreenHouse/GreenHouse_Reward_TwoDetonators.png";
    case BoosterKing: return "GreenHouse/GreenHouse_Reward_Rainbow.png";
    case BoosterMagicWand: return "GreenHouse/GreenHouse_Reward_Lollipop.png";
    default: return nullptr;
    }
}

const char* HarvestPicture(const sItemOutInfo& reward)
{
    switch (reward.Type) {
    case RewardCoins: return kRewardCoin;
    case RewardItem: return BoosterPicture(reward.Id);
    case RewardLife: return "GreenHouse/GreenHouse_Reward_Life.png";
    default: return nullptr;
    }
}

BitmapLabel& AddTrailingLabel(Node& parent, const char* font, float x, const std::string& text)
{
    return ui::AddLabel(
        parent, {.font = font, .at = {x, parent.Height() / 2}, .anchor = anchors::kLeft, .z = 1, .kerning = -1}, text);
}

BitmapLabel& AddAmount(Node& icon, int amount)
{
    return AddTrailingLabel(icon, "GreenHouse/GreenHouse_Reward_Font.fnt", icon.Width(), "+" + std::to_string(amount));
}

} // namespace

Sprite& AddBubble(Node& bowl, const Bubble& bubble, Vec2 at)
{
    return ui::AddSprite(bowl, bubble.picture, at, bubble.z, bubble.tag).Run(ui::Bob(kBob));
}

void DeleteCallBack(Node& node)
{
    node.RemoveFromParent();
}

BowlView::BowlView(const FlowerBowl& look, bool locked)
    : Chainable(locked ? look.UnLockImage : look.Image), m_look(look), m_bLocked(locked)
{
}

void BowlView::ShowUnlockLevel(int level)
{
    ui::AddLabel(*this,
                 {.font = "GreenHouse/GreenHouse_Pot_UnlockFont.fnt",
                  .at = m_look.UnLockLevelFontPos,
                  .anchor = anchors::kLeft,
                  .kerning = -1},
                 GameStatus().CacuelateSmallStageFromSubLevel(level));
}

void BowlView::Squash()
{
    Run(Sequence(ScaleTo(0.1f, 0.9f, 1.1f), ScaleTo(0.1f, 1), ScaleTo(0.06f, 1.05f, 0.95f), ScaleTo(0.06f, 1)));
}

void BowlView::Use(const Tool& tool, Callback<> then)
{
    ui::PlaySound(tool.sound);
    ui::PlayOnce(*this, kItemExport, tool.movement, m_look.*tool.place, tool.z, std::move(then)).Tagged(tool.tag);
}

void BowlView::ClosePanel()
{
    // The panel gives up its tag, so that one opened while it shrinks is the one that is found.
    if (Node* panel = ChildByTag(TagBowlPanel)) {
        panel->StopAllActions();
        panel->Tagged(kTagLeaving).Run(Sequence(ScaleTo(0.1f, 0.1f), Call(&DeleteCallBack)));
    }
}

void BowlView::ShowPlant(int plantId, int stage)
{
    RemoveChildByTag(TagPlant);
    if (const SeedDes* plant = FindRecord(Config().Seeds, plantId)) {
        ui::AddArmature(*this, plant->ExportJson, FindOrEmpty(plant->Stages, stage).ActionIndex, m_look.seedInPos,
                        kPlantZ, TagPlant);
    }
}

void BowlView::ShowGrowth(int plantId, int stage)
{
    Armature* plant = ChildByTag<Armature>(TagPlant);
    if (!plant) {
        return;
    }
    const auto settle = [grown = FindStage(plantId, stage)](Armature& armature) {
        if (grown) {
            armature.OnMovement({}).Play(grown->ActionIndex);
        }
    };
    if (const FlowerLevelDes* before = FindStage(plantId, SaturatingAdd(stage, -1))) {
        plant->Play(before->NextStageActionIndex, Loop::No).OnComplete(settle);
    } else {
        settle(*plant);
    }
}

void BowlView::RemovePlant(std::optional<int> movement, Callback<> then)
{
    Armature* plant = ChildByTag<Armature>(TagPlant);
    if (!plant || !movement) {
        RemoveChildByTag(TagPlant);
        then();
        return;
    }
    plant->Tagged(kTagLeaving).Play(*movement, Loop::No).OnComplete([then = std::move(then)](Armature& gone) {
        gone.RemoveFromParent();
        then();
    });
}

void BowlView::ShowBubble(const Bubble& bubble)
{
    if (!ChildByTag(bubble.tag)) {
        AddBubble(*this, bubble, m_look.BugEraseIconTagPos);
    }
}

void BowlView::ShowFod(int fodId, Vec2 at)
{
    const FodLook& look = LookOf(fodId);
    if (fodId == BowlData::kWeed || fodId == BowlData::kPest) {
        ShowBubble(look.bubble);
    }
    const GardenBugsDes* fod = FindRecord(Config().Fods, fodId);
    if (fod && !Holds(look.tag)) {
        ui::AddArmature(*this, fod->ExportJson, fod->waitAction, at, kFodZ, look.tag).RemoveOnComplete();
    }
}

void BowlView::ShowPlantableTip(bool shown)
{
    if (!shown) {
        RemoveChildByTag(TagPlantableTip);
    } else if (!Holds(TagPlantableTip)) {
        AddBubble(*this, {"GreenHouse/GreenHouse_Pot_AvailableTips.png", TagPlantableTip, 3}, m_look.seedInPos)
            .Anchored(anchors::kBottom);
    }
}

void BowlView::ShowProgress(const BowlData& bowl)
{
    const FlowerLevelDes* stage = FindStage(bowl.PlantID, bowl.PlantStage);
    if (!IsGrowing(bowl) || !stage || stage->TimeLast <= 0) {
        RemoveChildByTag(TagProgress);
        return;
    }
    const float elapsed = static_cast<float>(SecondsSince(bowl.StageStartTime));
    const float percent = elapsed * 100 / stage->TimeLast;
    // Bounded, since a saved start may lie far in the future.
    const int remaining = static_cast<int>(std::clamp(stage->TimeLast - elapsed, 0.0f, 1e9f));

    TimeBar* bar = ChildByTag<TimeBar>(TagProgress);
    if (bar) {
        bar->SetPercent(percent);
    } else {
        bar = &Add<TimeBar>("GreenHouse/GreenHouse_Pot_Progress_0.png", "GreenHouse/GreenHouse_Pot_Progress_1.png");
        bar->At(Center() - Vec2(0, 7)).Z(1).Tagged(TagProgress).RunTo(percent);
    }
    bar->SetText(ui::CountdownText(remaining));
}

void BowlView::RemoveFod(int fodId, Callback<> then)
{
    const FodLook& look = LookOf(fodId);
    RemoveChildByTag(look.bubble.tag);
    Use(look.remover, [this, &look, then = std::move(then)] {
        if (Armature* fod = ChildByTag<Armature>(look.tag)) {
            fod->Tagged(kTagLeaving).Play(look.dying, Loop::No);
        }
        then();
    });
}

Sprite& BowlView::AddStolenMark()
{
    return ui::AddSprite(*this, "GreenHouse/GreenHouse_StolenMark.png", m_look.BeStoleMarkPos);
}

Sprite& BowlView::AddRising(const char* picture, float offsetX, int z)
{
    const Action beat = Sequence(ScaleBy(0.5f, 1.2f), ScaleBy(0.5f, 0.833f));
    return ui::AddSprite(*this, picture, {Width() / 2 + offsetX, 85}, z)
        .Run(Sequence(Parallel(MoveBy(2, {0, 70}), Repeat(beat, 2)), Call(&DeleteCallBack)));
}

void BowlView::ShowCoins(int amount)
{
    AddAmount(AddRising(kRewardCoin, -35, kFrontZ), amount).Scaled(0.9f);
}

void BowlView::ShowHarvest(const sItemOutInfo& reward)
{
    if (const char* picture = HarvestPicture(reward)) {
        AddAmount(AddRising(picture, reward.Type == RewardCoins ? -40 : -15, kFrontZ).Scaled(0.9f), reward.Count);
    }
}

void BowlView::ShowTheft(int coins)
{
    Sprite& tip = ui::AddSprite(*this, "GreenHouse/GreenHouse_StolenTip.png", {Width() / 2 - 15, 30});
    AddTrailingLabel(tip, "GreenHouse/GreenHouse_StolenTipFont.fnt", 110, std::to_string(coins));
    tip.Run(Sequence(Blink(1, 10), Call(&DeleteCallBack)));
}

void BowlView::ShowWord(const char* picture)
{
    AddRising(picture, 0, kFrontZ);
}

} // namespace garden
