/*
 * Shows the level's targets on a board that drops in, sends each icon to its slot in the top bar,
 * and from then on counts what is collected. `ShowStageTarget` starts one chain of actions:
 * `AddTargetShow` fills `m_mapTargetStatus` and launches the icons, and `TargetShowDeleteCallBack`
 * removes the board and starts play. Afterwards `UpdateTargetShow` finds the target for a piece in
 * that map and refreshes its node. `AreAllMet` and `RemainingWeight` read the same map, so their
 * answers depend on it having been filled.
 */
#include "level/flow/TargetBoard.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "data/records/StageInfo.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/DropView.h"
#include "level/board/obstacles/Keys.h"
#include "level/board/obstacles/Statues.h"
#include "level/flow/Attempt.h"
#include "level/flow/LevelClock.h"
#include "level/flow/LevelMath.h"
#include "level/flow/LoadingLayer.h"
#include "level/flow/SettingsRow.h"
#include "level/flow/StartBoosters.h"
#include "level/flow/TopBar.h"
#include "rules/GameRulesInferface.h"
#include "ui/TargetIcon.h"
#include "ui/Ui.h"

#include <algorithm>
#include <functional>
#include <ranges>

using namespace engine;

namespace {

constexpr int kNoTarget = -1;
constexpr const char* kScoreFont = "GameLayer/Game_TargetScoreFont_Now.fnt";

/// The scales of an icon in its slot: the more targets, the smaller.
struct SlotScale {
    float rest;
    float pulse;
};

SlotScale SlotScaleFor(std::size_t targetCount)
{
    // The count is clamped to the table: 0 targets use the first entry, 2 the second, and 5 the
    // last.
    constexpr std::array<SlotScale, 3> kScales{{{0.95f, 1.2f}, {0.89f, 1.2f}, {0.8f, 1.1f}}};
    return kScales[std::clamp<std::size_t>(targetCount, 1, kScales.size()) - 1];
}

bool IsStatueTarget(int key)
{
    return key == TargetKey::Statue1 || key == TargetKey::Statue2;
}

// Turns a piece into its key in the target map. For keys, elements and diamonds `sub` is that key
// already; a statue's `sub` counts from 1, so 1 gives `Statue1`. `kNoTarget` is for pieces that
// can't be a target, and the lookup in `UpdateTargetShow` then finds nothing.
int TargetKeyOf(PieceKind kind, int sub)
{
    switch (kind) {
    case PieceKind::Score: return TargetKey::Score;
    case PieceKind::Key:
    case PieceKind::Element:
    case PieceKind::Diamond: return sub;
    case PieceKind::Special: return GetTargetValue(sub);
    case PieceKind::Ice: return TargetKey::Ice;
    case PieceKind::Statue:
        return IsStatueTarget(TargetKey::Statue1 - 1 + sub) ? TargetKey::Statue1 - 1 + sub : kNoTarget;
    case PieceKind::Fruit: return TargetKey::Fruit;
    case PieceKind::Stone: return TargetKey::Stone;
    default: return static_cast<int>(kind);
    }
}

/// Gives a slot the score reached over the score needed, and returns the first.
Label& AddScoreLabels(Node& slot, int needed)
{
    slot.SetContentSize({80, 104});
    const float x = slot.Width() / 2;
    ui::AddLabel(slot, {.font = "GameLayer/Game_TargetScoreFont_Need.fnt", .at = {x, 40}, .kerning = -1},
                 "/" + std::to_string(needed));
    return ui::AddLabel(slot, {.font = kScoreFont, .at = {x, 65}, .kerning = -2}, 0);
}

void ResetGlobalZorderCallBack(Node& node)
{
    node.SetGlobalZ(0);
}

// The tick takes over the tag of the count label it replaces. A piece collected beyond the target
// thus removes the old tick before a new one appears, and ticks don't pile up.
void ShowTick(Node& icon)
{
    icon.RemoveChildByTag(ui::kTagCountLabel);
    ui::AddSprite(icon, "GameLayer/ui_Choose_item_Choosed.png", {icon.Width() * 2 / 3, icon.Height() / 4}, 1,
                  ui::kTagCountLabel)
        .Run(Sequence(ScaleTo(0.5f, 0.25f), ScaleTo(0.1f, 0.3f), ScaleTo(0.1f, 0.25f), Call(ResetGlobalZorderCallBack)))
        .SetGlobalZ(5);
}

/// Visits the targets from the rightmost place to the leftmost. A count stands at its icon's lower right, over the
/// edge of the next icon, and a pulse grows it further: drawn in this order, every icon lies under the count beside it.
void RightToLeft(const std::map<int, int>& targets, const std::function<void(int place, int key, int count)>& visit)
{
    // Places follow the ascending order of the keys although the visit runs backwards: three
    // targets are visited as 2, 1, 0. `AddIcon` and `AddTargetShow` therefore agree on the place
    // of a key.
    int place = static_cast<int>(targets.size());
    for (const auto& [key, count] : targets | std::views::reverse)
        visit(--place, key, count);
}

} // namespace

// Maps a special kind to its target key, for kinds from `ColorBall` up to but not including
// `Plain`, without `DoubleBomb`. All others give `kNoTarget`.
int GetTargetValue(int specialKind)
{
    const bool counted = specialKind >= SpecialKind::ColorBall && specialKind < SpecialKind::Plain &&
                         specialKind != SpecialKind::DoubleBomb;
    return counted ? kTargetSpecialBase + specialKind : kNoTarget;
}

void TargetBoard::ShowStageTarget()
{
    constexpr float kSwingPeriod = 0.8f;
    const Vec2 above = ui::ScreenCenter({0, 200});
    Sprite& board = ui::AddSprite(Layer(), "GameLayer/ui_GameLayer_Target.png", above, 10000, kTagTargetBoard);
    const auto StageTargetDownCallBack = [this](Node& node) { AddTargetShow(node); };
    // The board takes 0.8 seconds to drop and rests for 0.2, so the icons leave it after about 1
    // second. It is gone 0.81 seconds later, while their flight of 1 second still goes on.
    board.Faded(1).Run(
        Sequence(Parallel(FadeTo(0.2f, 255), ElasticOut(MoveTo(0.8f, ui::ScreenCenter()), kSwingPeriod)), Delay(0.2f),
                 Call(StageTargetDownCallBack), Delay(0.01f),
                 Parallel(Sequence(Delay(0.3f), FadeTo(0.5f, 0)), ElasticIn(MoveTo(0.8f, above), kSwingPeriod)),
                 Call([this](Node& node) { TargetShowDeleteCallBack(node); })));

    const Attempt& attempt = Get<Attempt>();
    if (attempt.StageId() != 0)
        PlaySound(attempt.IsTimeLevel() ? "sound/New/GameTimeTarget.mp3" : "sound/GameTarget.mp3");

    // Starts from zero, since the visits below add to it.
    m_nTargetWeight = 0;
    RightToLeft(Stage().Target.Value, [this, &board](int place, int key, int count) {
        AddIcon(board, place, key, count);
        m_nTargetWeight += IsStatueTarget(key) ? StatueCoverWeight() : count * PieceWeight(key);
    });
}

void TargetBoard::AddIcon(Node& board, int place, int key, int count)
{
    constexpr int kPlaces = 3;
    constexpr float kSpacing = 90;
    const int places = std::min(static_cast<int>(Stage().Target.Value.size()), kPlaces);
    // Centres up to three places: three icons stand at -90, 0 and 90 from the middle, two at -45
    // and 45. Any place above 2 shares the position of place 2 but keeps a tag of its own.
    const float x = board.Width() / 2 + (std::min(place, kPlaces - 1) - (places - 1) / 2.0f) * kSpacing;

    Node* icon = nullptr;
    if (key == TargetKey::Score) {
        icon = &board.Add<BitmapLabel>(kScoreFont, std::to_string(count)).SetKerning(-1);
    } else {
        icon = &board.Add<Sprite>(ui::TargetIconPicture(key));
        ui::AddLabel(*icon,
                     {.font = "GameLayer/Game_TargetNumFont.fnt",
                      .at = {66, 21},
                      .z = 1,
                      .tag = ui::kTagCountLabel,
                      .kerning = -1},
                     count);
    }
    icon->At(x, 100).Z(5).Tagged(TopBar::kTagFirstSlot + place);
    // The factors 1.25 and 0.8 cancel out, so the icon is back at its first scale after 0.7
    // seconds, before `FlyToSlot` scales it by its own factor.
    icon->Run(Sequence(Delay(0.4f), ScaleBy(0.15f, 1.25f), ScaleBy(0.15f, 0.8f)));
}

// Needs a child of the top bar with a slot tag for every target. The score is shown by a new label
// in the slot, while any other target keeps its flying icon as the node to update.
void TargetBoard::AddTargetShow(Node& board)
{
    RightToLeft(Stage().Target.Value, [this, &board](int place, int key, int count) {
        Node& icon = *board.ChildByTag(TopBar::kTagFirstSlot + place);
        Node& slot = *State().m_pTopUi->ChildByTag(TopBar::kTagFirstSlot + place);
        Node& shown = key == TargetKey::Score ? AddScoreLabels(slot, count) : icon;
        State().m_mapTargetStatus[key] = {.m_nNeedNum = count, .m_pShowNode = shown};
        FlyToSlot(icon, slot, key);
    });
    m_bTargetsShown = true;
}

// Moves the icon from the board to the layer, because the board fades and is removed before the
// flight ends. World positions are read first, while the icon still hangs on the board.
void TargetBoard::FlyToSlot(Node& icon, Node& slot, int key)
{
    const Vec2 from = icon.WorldPosition();
    const Vec2 to = slot.WorldPosition();
    // Without a tag: on the layer, small numbers stand for cells.
    Layer().Add(Hold(icon), 10001, kNoTag).At(from);
    // The path bends to the left: from (300, 600) to (300, 1100) its control point is (200, 850).
    icon.Run(Sequence(Parallel(BezierTo(1, Lerp(from, to, 0.5f) - Vec2(100, 0), to, to),
                               ScaleBy(1, SlotScaleFor(Stage().Target.Value.size()).rest)),
                      Call([this, key, slot = Handle<Node>(slot)](Node& flown) {
                          // The slot may have been removed during the flight, so it is held by a
                          // handle and tested on landing.
                          if (slot)
                              FlyToTargetBlankCallBack(flown, *slot, key);
                      })));
}

void TargetBoard::FlyToTargetBlankCallBack(Node& icon, Node& slot, int key)
{
    UnloadAnimation(kLoadingAnimation);
    PurgeUnusedTextures();
    // The score slot has labels of its own, so the flown number isn't kept.
    if (key == TargetKey::Score) {
        icon.RemoveFromParent();
        return;
    }
    slot.Add(Hold(icon), 1).At(slot.Center());
    PlaySound("sound/drop.mp3");
}

// Play begins here: the board goes, the rules start, and only then do the boosters or offers
// follow, with the clock last.
void TargetBoard::TargetShowDeleteCallBack(Node& board)
{
    Rules().CheckAndHandleDropErase();
    board.RemoveFromParent();
    // Chosen boosters are presented at the natural pace, and set the speed themselves afterwards.
    if (Board().getUseItemData().empty()) {
        ApplyGameSpeed();
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventSpeedBase +
                                                   SpeedIndex(GameStatus().GetGameSpeedTime()));
    }
    Rules().StartGame();
    Get<StartBoosters>().CheckAndHandleItems();
    Get<LevelClock>().Start();
}

// Adds one piece per call for every kind but the score, which is copied from the state, so
// repeated calls don't add up there. Pieces that are no target of this level are ignored.
void TargetBoard::UpdateTargetShow(PieceKind kind, int sub)
{
    const auto found = State().m_mapTargetStatus.find(TargetKeyOf(kind, sub));
    if (found == State().m_mapTargetStatus.end())
        return;

    TargetShow& target = found->second;
    if (kind != PieceKind::Score) {
        ++target.m_nGetNum;
        ShowCount(target);
        return;
    }
    target.m_nGetNum = State().m_nScore;
    if (auto* label = dynamic_cast<Label*>(target.m_pShowNode.Get()))
        label->SetText(std::to_string(target.m_nGetNum)).Run(ui::Pulse(1.2f, 0.1f, 0.5f));
}

void TargetBoard::ShowCount(const TargetShow& target)
{
    if (!target.m_pShowNode)
        return;
    Node& icon = *target.m_pShowNode;
    // Tested for equality, so the sound marks the piece that completes the target and stays silent
    // for those after it.
    if (target.m_nGetNum == target.m_nNeedNum)
        PlaySound("sound/New/AchieveTarget.mp3");
    if (target.IsMet())
        ShowTick(icon);
    else if (Label* label = icon.ChildByTag<Label>(ui::kTagCountLabel))
        label->SetText(std::to_string(target.m_nNeedNum - target.m_nGetNum));

    // The resting scale is the one that `FlyToSlot` gave the icon, so the pulse ends where it
    // began.
    const SlotScale scale = SlotScaleFor(State().m_mapTargetStatus.size());
    icon.Run(Sequence(ScaleTo(0.2f, scale.pulse), ScaleTo(0.2f, scale.rest)));
}

// True for an empty map as well, so the answer means something only after `AddTargetShow` has
// filled it.
bool TargetBoard::AreAllMet() const
{
    return std::ranges::all_of(State().m_mapTargetStatus, [](const auto& entry) { return entry.second.IsMet(); });
}

int TargetBoard::RemainingWeight() const
{
    int weight = 0;
    bool statuesOpen = false;
    for (const auto& [key, target] : State().m_mapTargetStatus) {
        if (target.IsMet() || key == TargetKey::Bird)
            continue;
        // Only noted here, so that the covers are weighed once however many statue targets are
        // open.
        statuesOpen = statuesOpen || IsStatueTarget(key);
        weight += IsKeyTarget(key) ? KeyWeight() : (target.m_nNeedNum - target.m_nGetNum) * PieceWeight(key);
    }
    return weight + (statuesOpen ? StatueCoverWeight() : 0);
}

// Counts the layers still over hidden statues: one double cover and two single ones weigh 4.
int TargetBoard::StatueCoverWeight() const
{
    int weight = 0;
    for (const Statues::Statue& statue : Get<Statues>().Hidden()) {
        for (const int index : statue.m_vecCells) {
            weight += Cell(index).HasBlock(BlockType::StatueCover) ? 1 : 0;
            weight += Cell(index).HasBlock(BlockType::DoubleStatueCover) ? 2 : 0;
        }
    }
    return weight;
}

int TargetBoard::KeyWeight() const
{
    // A key on the board weighs the rows that it still has to fall; one that is yet to come, a whole piece.
    int toCome = -static_cast<int>(Get<Keys>().FlyingKeys().size());
    // Keys in flight or on the board aren't still to come. With 3 needed, 1 collected, none in
    // flight and 1 on the board with 4 rows to fall, `toCome` goes from 2 to 1, and the result is
    // 4 plus one `PieceWeight`.
    for (const auto& [key, target] : State().m_mapTargetStatus) {
        if (IsKeyTarget(key) && !target.IsMet())
            toCome += target.m_nNeedNum - target.m_nGetNum;
    }
    int rows = 0;
    for (int index = 0; index < Board().CellCount(); ++index) {
        if (!Cell(index).Exists() || !Cell(index).HasBlock(BlockType::Key))
            continue;
        const BlankIndexDes at = Board().CellOf(index);
        rows += Get<DropView>().CaculateBlankeDistanceToBottom(at.m_nRow, at.m_nCol);
        --toCome;
    }
    return rows + toCome * PieceWeight(TargetKey::FirstKey);
}
