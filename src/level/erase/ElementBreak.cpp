/*
 * Carries out the break of a cell and keeps a list of the breaks still to come. Claim puts a
 * delayed break on a node and records it; when the delay ends, Break waits for a fall to finish,
 * releases the claims and calls actionCallBack. That method sends the hit through the cell's
 * layers first, and only a hit that gets through sets off a special or breaks a plain element.
 * KeepClaims and WatchClaims look after the list in between: the first moves claims to a new node,
 * the second drops lost ones.
 */
#include "level/erase/ElementBreak.h"

#include "data/CConfigFileMgr.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/BoardCheck.h"
#include "level/board/DropView.h"
#include "level/board/ElementLook.h"
#include "level/board/LayerRemoval.h"
#include "level/board/obstacles/Statues.h"
#include "level/erase/BlockHit.h"
#include "level/erase/ComboFeedback.h"
#include "level/erase/EffectRules.h"
#include "level/erase/ElementFlights.h"
#include "level/erase/SpecialLook.h"
#include "level/erase/SpecialQueue.h"
#include "level/erase/StepFlights.h"
#include "level/flow/StarBar.h"

#include "core/CGameStatusMgr.h"
#include "engine/services/Log.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

/// A claim that passes to the node that takes a claimed node's place breaks it after this pause.
constexpr float kPassedClaimDelay = 0.05f;
/// The last colour has no burst.
constexpr int kBurstColors = 6;

template <class Visit>
void ForBlockAndElement(const BlankDes& cell, Visit visit)
{
    if (cell.m_pFixedBlockNode)
        visit(*cell.m_pFixedBlockNode);
    if (cell.HasSprite())
        visit(*cell.m_pElementSprite);
}

void RemoveFlashes(const BlankDes& cell)
{
    if (cell.m_pFixedBlockNode)
        cell.m_pFixedBlockNode->RemoveChildByTag(kTagClaimedFlash);
    // An element that a layer kept shows itself as its record holds it again: a claimed butterfly is drawn as a colour
    // ball, and a spent special that kept its element's colour may still be drawn as the bomb it was.
    RemoveClaimedFlash(cell);
}

// A snow-like slot block is spared while the element above it carries slime. The fixed block is
// considered only when the slot block is not snow-like.
bool TakesSideHit(const BlankDes& cell)
{
    if (CheckTypeIsLikeSnow(cell.m_nSlotBlockType))
        return !cell.HasSprite() || !HasSlime(*cell.m_pElementSprite);
    return CheckTypeIsLikeSnow(cell.m_nFixedBlockType);
}

} // namespace

void ElementBreak::Claim(Node& node, Action wait)
{
    // The tag kActionBreak is how FindLoss sees that the break is still pending and how Withdraw
    // finds it to stop it.
    node.Run(Sequence(std::move(wait), Break()), kActionBreak);
    m_vClaims.push_back({.node = Handle<Node>(&node), .index = node.Tag()});
}

Action ElementBreak::Break()
{
    // An element whose fall had been queued before the break claimed it lands first.
    return Await([](const Node& node) { return node.HasAction(kActionFall); },
                 [this](Node& node) {
                     // The claims go before the break runs. Otherwise LeaveEmpty would still find
                     // the cell claimed and would not change its state.
                     Release(node);
                     actionCallBack(node);
                 },
                 kActionBreak);
}

void ElementBreak::Release(const Node& node)
{
    // The first break to take the node takes it for every claim on it.
    std::erase_if(m_vClaims, [&](const ClaimRecord& claim) { return claim.node.Get() == &node; });
}

void ElementBreak::Withdraw(engine::Node& node)
{
    Release(node);
    // A node can carry several breaks, one for each claim, so stopping goes on until none is left.
    while (node.HasAction(kActionBreak))
        node.StopAction(kActionBreak);
}

bool ElementBreak::HasClaim(const BlankDes& cell) const
{
    return std::ranges::find(m_vClaims, cell.m_nIndex, &ClaimRecord::index) != m_vClaims.end();
}

// Drops the claims of this cell whose node is no longer shown in it and, if there were any, claims
// the node now on top. For example, when a hit removes a claimed fixed block, the element below it
// breaks 0.05 s later in its place.
void ElementBreak::KeepClaims(BlankDes& cell)
{
    const auto isShown = [&cell](const Node* node) {
        return node && node->Parent() && (node == cell.m_pElementSprite.Get() || node == cell.m_pFixedBlockNode.Get());
    };
    // Erasing stands in when no claim on the cell has had its state recorded by a tick yet.
    int state = CellState::Erasing;
    bool lost = false;
    std::erase_if(m_vClaims, [&](const ClaimRecord& claim) {
        if (claim.index != cell.m_nIndex)
            return false;
        if (claim.state != -1)
            state = claim.state;
        const bool gone = !isShown(claim.node.Get());
        lost |= gone;
        return gone;
    });
    Node* top = cell.m_pFixedBlockNode ? cell.m_pFixedBlockNode.Get() : cell.m_pElementSprite.Get();
    const auto claims = [top](const ClaimRecord& claim) { return claim.node.Get() == top; };
    // A top node that already has a claim gets no second one, which would break it twice. The tag
    // is set first because Claim reads the cell's index from it.
    if (lost && top && std::ranges::none_of(m_vClaims, claims))
        Claim(top->Tagged(cell.m_nIndex), Delay(kPassedClaimDelay));
    if (HasClaim(cell))
        cell.m_nStatus = state;
}

void ElementBreak::WatchClaims()
{
    // Once the level has ended, pending claims are forgotten without a report.
    if (IsVictoryShown(Layer()) || State().m_bGameOver) {
        m_vClaims.clear();
        return;
    }
    const bool reports = GameStatus().m_bDeveloperRun;
    std::erase_if(m_vClaims, [&](ClaimRecord& claim) {
        // FindLoss runs even when nothing is reported, because it also records the claim's state
        // and its result decides which claims are dropped.
        const std::string loss = FindLoss(claim);
        if (!loss.empty() && reports) {
            const auto [row, col] = Board().CellOf(claim.index);
            LogError("A claimed element loses its break: cell ({}, {}): {}", row, col, loss);
        }
        return !loss.empty();
    });
}

// The tests run in order, and the first one that fails gives the reason. A missing node must be
// ruled out first, since the later tests read from it.
std::string ElementBreak::FindLoss(ClaimRecord& claim) const
{
    const Node* node = claim.node.Get();
    if (!node || !node->Parent())
        return "its node was removed";
    if (!node->HasAction(kActionBreak))
        return "its break was stopped";
    if (node->Tag() != claim.index)
        return "its node was given another cell's tag";
    const BlankDes& cell = Cell(claim.index);
    if (cell.m_pElementSprite.Get() != node && cell.m_pFixedBlockNode.Get() != node)
        return "its node was replaced in the cell's record";
    // The first check stores the cell's state, and later checks compare with it. A change made
    // before that first check is therefore not noticed.
    if (claim.state == -1)
        claim.state = cell.m_nStatus;
    else if (cell.m_nStatus != claim.state)
        return fmt::format("its cell's state {} was written over with {}", claim.state, cell.m_nStatus);
    return {};
}

void ElementBreak::actionCallBack(Node& node, bool merges)
{
    if (IsVictoryShown(Layer()))
        return;
    LevelState& state = State();
    ++state.m_nEraseElementNum;
    // A hint that points at this node is dropped, so that it does not hold on to an element that
    // is breaking.
    for (Handle<Sprite>* hinted : {&state.m_pNoticeSprite1, &state.m_pNoticeSprite2}) {
        if (hinted->Get() == &node)
            hinted->Reset();
    }

    // The position is read before the layers are hit, since the light and the burst need the place
    // where the break began.
    const Vec2 at = node.Position();
    BlankDes& cell = Cell(node.Tag());
    ForBlockAndElement(cell, [](Node& shown) { shown.SetVisible(true); });
    if (IsShelteredByObstacle(cell)) {
        cell.m_nStatus = CellState::AtRest;
        return;
    }
    if (cell.m_nIndex == kNoCell)
        return;

    // The score is added whether or not a layer stops the hit: with m_nContinusEraseNum at 2 it is
    // 5 + 5 * 2 = 15.
    const bool reachesElement = HitLayers(cell);
    Get<StarBar>().AddScore(BreakScore(state.m_nContinusEraseNum));
    // A layer may keep the element. One that has just been spent is plain now, like an opened colour ball under slime,
    // but one that has no colour to show is no element that could stand: it goes once its slime has taken the break.
    const bool keepsElement = !reachesElement && !(cell.HasSprite() && IsSpentSpecial(cell));
    if (keepsElement) {
        RemoveFlashes(cell);
        if (cell.HasSprite() && HoldsPlainElement(cell))
            DressElement(*cell.m_pElementSprite, cell);
    } else if (!cell.HasSprite()) {
        LeaveEmpty(cell);
    } else {
        // The break may have come through the fixed block's node, so claims on the element itself
        // can still be listed. This break settles them as well.
        Release(*cell.m_pElementSprite);
        cell.m_nStatus = CellState::Erasing;
        if (cell.IsSpecial())
            Get<SpecialQueue>().SetOff(cell);
        else
            BreakPlainElement(cell, at, merges);
    }
    // Cleared only now, because BreakPlainElement reads the flag to choose between the blast light
    // and the burst.
    cell.m_nStruckFlag = 0;

    HitNeighbours();
    Get<StepFlights>().RestartSounds();
    Get<ComboFeedback>().RestartStepSounds();
    Get<DropView>().EndDropChain();
    Get<Statues>().CheckSpecialCollectFinish();
}

void ElementBreak::LeaveEmpty(BlankDes& cell)
{
    if (!HasClaim(cell))
        cell.m_nStatus = Get<DropView>().VacantState(cell.m_nIndex);
}

void ElementBreak::BreakSpentElement(BlankDes& cell)
{
    if (cell.HasSprite())
        BreakPlainElement(cell, PositionOf(cell), /*merges=*/false);
}

void ElementBreak::BreakSlimeOn(BlankDes& cell)
{
    // Slime rides on the element and would vanish with it, neither broken nor counted. Each of its layers breaks in the
    // element's cell, where its break outlives the element, and scores as the hit that would have broken it.
    Sprite& element = *cell.m_pElementSprite;
    // Follows afterHit from layer to layer until None, so slime that turns into another slime when
    // hit breaks twice and scores twice.
    for (int slime = SlimeOn(element); slime != BlockType::None; slime = TraitsOf(slime).afterHit) {
        Get<BlockHit>().BreakLayer(cell, slime, nullptr);
        Get<StarBar>().AddScore(BreakScore(State().m_nContinusEraseNum));
    }
    element.RemoveChildByTag(kTagDoubleSlime);
    element.RemoveChildByTag(kTagSlime);
}

// A fixed block listed in the configuration's obstacle table shields its cell, until the cell's
// colour is RemovedObstacle.
bool ElementBreak::IsShelteredByObstacle(const BlankDes& cell) const
{
    return cell.m_nColor != ElementColor::RemovedObstacle &&
           CConfigFileMgr::instance()->getArroundInfo().contains(cell.m_nFixedBlockType);
}

bool ElementBreak::HitLayers(BlankDes& cell)
{
    // The hit reaches the element only if the slot holds no block and the cell is uncovered.
    // Otherwise a layer takes it, and the claim's flashes go.
    bool hit = cell.m_nSlotBlockType == BlockType::None && cell.IsUncovered();
    if (!hit)
        RemoveFlashes(cell);
    Get<BlockHit>().HandleBlankSpecialElementErase(cell.m_nIndex, hit);
    if (cell.m_nSpecialKind != SpecialKind::ColorBall)
        return hit;
    // A colour ball goes off only when the player asks.
    Get<BlockHit>().EraseSpecialElementExceptMoveType(cell);
    return false;
}

void ElementBreak::BreakPlainElement(BlankDes& cell, Vec2 at, bool merges)
{
    // Slime must be broken first, because an element that flies to its target loses all its
    // children.
    BreakSlimeOn(cell);
    Sprite& sprite = *cell.m_pElementSprite;
    // Three cases follow: an unmet target lets the element try to fly, a met one makes it shrink
    // in place, and with no target it pops up before it shrinks.
    const TargetShow* target = IsMatchColor(cell.m_nColor) ? State().FindTarget(cell.m_nColor) : nullptr;
    const bool flies =
        target && !target->IsMet() && Get<ElementFlights>().HandleBasicElementsBreak(cell.m_nIndex, merges);
    if (!flies)
        Vanish(sprite, /*popFirst=*/!target);
    // The sprite lives on to fly or shrink, but the cell lets go of it here, so that it no longer
    // counts as the cell's element.
    cell.m_pElementSprite.Reset();

    if (cell.m_nStruckFlag != 0) {
        AddBlastLight(at);
    } else {
        // Taking the flag lowers it, so of several breaks only the first plays the sound until the
        // flag is raised again.
        if (std::exchange(State().m_bBreakSoundReady, false))
            PlaySound("sound/SweetBreak.mp3");
        if (!cell.HoldsKey()) {
            // The burst comes 0.18 s later, when the cell's colour has been cleared, so the marker
            // carries the colour in its tag.
            const Action burst = Call([this, merges](Node& marker) { ArmatureNeedDoCallBack(marker, merges); });
            Sprite& marker = Layer().Add<Sprite>(kPlaceholderPicture).At(at).Z(sprite.ZOrder()).Scaled(0.4f);
            marker.Tagged(cell.m_nColor).Run(Sequence(Delay(0.18f), burst));
        }
    }
    cell.m_nColor = ElementColor::None;
}

void ElementBreak::Vanish(Sprite& sprite, bool popFirst)
{
    const Action shrink =
        popFirst ? Sequence(ScaleTo(0.1f, GetResScale() * 1.1f), ScaleTo(0.2f, 0.1f)) : ScaleTo(0.1f, 0.1f);
    // Stops whatever still runs on the sprite, so that no older scaling or movement works against
    // the shrinking.
    sprite.StopAllActions();
    // BreakOverCallBack gets the hidden sprite after 0.4 s with the pop and after 0.2 s without
    // it.
    sprite.Run(Sequence(shrink, Hide(), Delay(0.1f),
                        Call([this](Node& node) { Get<LayerRemoval>().BreakOverCallBack(node); })));
}

void ElementBreak::AddBlastLight(Vec2 at)
{
    Sprite& light = Layer().Add<Sprite>("GameLayer/SpecialElementAni_Boom_Light.png").At(at).Z(kZUnderElement);
    light.Scaled(GetResScale()).Faded(10).SetBlend(Blend::Additive);
    light.Run(Sequence(FadeTo(0.2f, 180), FadeTo(0.3f, 10), RemoveSelf()));
}

void ElementBreak::HitNeighbours()
{
    // The list is emptied before the loop, so cells that these hits add wait for the next call and
    // do not disturb the iteration.
    for (const int index : std::exchange(State().m_vecSideHitCells, {})) {
        if (TakesSideHit(Cell(index)))
            Get<BlockHit>().HandleBlankSpecialElementErase(index);
    }
}

void ElementBreak::ArmatureNeedDoCallBack(Node& marker, bool merges)
{
    const int color = marker.Tag();
    // The animation index counts from 0 at ElementColor::First. A merged element or a colour
    // outside the range shows nothing, but its marker is still removed.
    if (!merges && color >= ElementColor::First && color <= kBurstColors) {
        PlayEffectOnce(Layer(), "GameLayer/actions/Element_Disappear.ExportJson", color - ElementColor::First)
            .At(marker.Position())
            .Z(marker.ZOrder());
    }
    marker.RemoveFromParent();
}
