/*
 * Takes a butterfly from its burst through its flight to the hit on its target. The burst holds
 * the ActionLock; after that, the butterfly is counted in m_nButterFlyNum from take-off until
 * ButterFlyActionCallBack. ReserveTarget marks the chosen cell as Targeted, and the landing clears
 * that mark. With no target to be had, the flyer circles and asks again after each loop. On
 * landing, an empty butterfly breaks the element, while a laden one puts its cargo into the cell
 * and sets it off.
 */
#include "level/erase/Butterflies.h"

#include "base/Random.h"
#include "level/ActionLock.h"
#include "level/LevelNodes.h"
#include "level/erase/ElementBreak.h"
#include "level/erase/FlySprite.h"
#include "level/erase/Heading.h"
#include "level/erase/MatchPass.h"
#include "level/erase/ShockWave.h"
#include "level/erase/SpecialEffects.h"
#include "level/erase/SpecialLook.h"
#include "level/flow/EndBonus.h"
#include "ui/Screen.h"

using namespace engine;

namespace {

constexpr const char* kButterflyAnimation = "GameLayer/actions/SpecialEle_Missile.ExportJson";
enum Movement : int { LightBurst = 2, LightFlight = 3, HeavyBurst = 4, HeavyFlight = 5 };

constexpr int kZOverTutorial = 100000001;
constexpr float kDiveSpeed = 500;

Action Flutter(Vec2 from, Vec2 to)
{
    const int bend = Random().Between(50, 149);
    const int side = Random().Below(2) == 1 ? 1 : -1;
    const Vec2 way = to - from;
    const bool sideways = std::abs(way.x) > std::abs(way.y);
    // On its way down it first rises a little.
    const Vec2 first = !sideways && way.y < 0 ? from + Vec2(100 * side, 100) : from;
    // The path bows out across its longer axis, to a random side, so that butterflies on the same
    // way do not all share one line.
    const Vec2 second = Lerp(from, to, 0.5f) + (sideways ? Vec2(0, bend * side) : Vec2(bend * side, 0));
    // The square roots keep long flights from taking much longer than short ones. A bend of 100
    // and a way of 390 give sqrt(10 + 390) / 40 + 1 = 1.5 seconds.
    const float seconds = std::sqrt(std::sqrt(static_cast<float>(bend)) + way.Length()) / 40 + 1;
    return BezierTo(seconds, first, second, to);
}

} // namespace

void Butterflies::HandleButterFlyBomb(int row, int col, int carriedKind, int carriedDirection, bool fly)
{
    PlaySound("sound/New/Gemstone_ButterflyGem_blast.mp3");
    const Cargo cargo{carriedKind, carriedDirection};
    Armature& burst = Layer().Add<Armature>(kButterflyAnimation).At(PositionOf(Cell({row, col}))).Z(kZBlast);
    Get<ActionLock>().Take(burst);
    // The row, column and cargo are captured by value, because the callback runs long after this
    // method has returned.
    burst.Play(cargo.IsHeavy() ? HeavyBurst : LightBurst, Loop::No).OnComplete([=, this](Armature& self) {
        Get<ActionLock>().Release(self);
        Get<ShockWave>().DoBombEffectShow(row, col, 4, 10, 2, false);
        // The flight takes its start from the burst's position, so it must begin before the burst
        // is removed.
        if (fly)
            HandleButterFlyFly(self.Position(), cargo);
        self.RemoveFromParent();
    });
}

void Butterflies::HandleButterFlyFly(Vec2 from, Cargo cargo)
{
    const auto created =
        FlySprite::create(kPlaceholderPicture, kButterflyAnimation, cargo.IsHeavy() ? HeavyFlight : LightFlight);
    // Leaving before the count goes up keeps m_nButterFlyNum equal to the butterflies that will
    // still land.
    if (!created)
        return;
    ++State().m_nButterFlyNum;
    FlySprite& flyer = Layer().Add(created, State().m_bInGuide ? kZOverTutorial : kZBlast).At(from);
    if (const BlankDes* target = ReserveTarget())
        flyer.Run(Sequence(Flutter(from, PositionOf(*target)), Land(target->m_nIndex, cargo)));
    else
        Circle(flyer, cargo);
}

const BlankDes* Butterflies::ReserveTarget()
{
    std::vector<int> best;
    Rules().GetMostEffctivedBlanks(1, best);
    if (best.empty())
        return nullptr;
    BlankDes& target = Cell(best.front());
    target.m_nStatus = CellState::Targeted;
    return &target;
}

/// One loop, towards the middle of the screen.
void Butterflies::Circle(Node& flyer, Cargo cargo)
{
    const int x = flyer.X() <= ui::kDesignSize.width / 2 ? 1 : -1;
    const int y = flyer.Y() <= ui::kDesignSize.height / 2 ? 1 : -1;
    // The points are offsets from the flyer. The loop ends 150 units away on both axes, and a
    // further loop picks its directions anew from there.
    const Action loop = SplineBy(2.5f, {{0, 0}, {100 * x, 200 * y}, {200 * x, 225 * y}, {150 * x, 150 * y}});
    flyer.Run(Sequence(loop, Call([this, cargo](Node& self) { ButterFlyCircleOverCallBack(self, cargo); })));
}

void Butterflies::ButterFlyCircleOverCallBack(Node& flyer, Cargo cargo)
{
    const BlankDes* target = ReserveTarget();
    if (!target) {
        Circle(flyer, cargo);
        return;
    }
    const Vec2 from = flyer.Position();
    const Vec2 to = PositionOf(*target);
    // The diver takes over from the circling flyer. It is still the same butterfly, so the count
    // stays as it is, and Land lowers it once.
    Sprite& diver =
        Layer().Add<Sprite>(cargo.IsEmpty() ? "GameLayer/FlyingButterfly.png" : "GameLayer/FlyingEnergyButterfly.png");
    diver.At(from).Rotated(flyer.Rotation()).Z(flyer.ZOrder() + 1);
    // It turns towards the target first and only then moves: 250 units take half a second at the
    // dive speed.
    diver.Run(Sequence(RotateTo(0.2f, CalculateAngel(from, to) + kUprightArtTurn),
                       Parallel(MoveTo(from.DistanceTo(to) / kDiveSpeed, to), ScaleBy(0.2f, 0.85f)),
                       Land(target->m_nIndex, cargo)));
    flyer.RemoveFromParent();
}

Action Butterflies::Land(int index, Cargo cargo)
{
    // A fall and a break would cancel each other, and a break that is due takes the element first, so it hovers until
    // the cell has settled.
    return Await([this, index](const Node&) { return Cell(index).IsSettling(); },
                 [this, index, cargo](Node& flyer) {
                     ButterFlyActionCallBack(flyer, index, cargo);
                     flyer.RemoveFromParent();
                 });
}

void Butterflies::ButterFlyActionCallBack(Node& flyer, int index, Cargo cargo)
{
    // Once the game is over, the end bonus waits until the last butterfly in the air has landed.
    if (--State().m_nButterFlyNum == 0 && State().m_bGameOver)
        Get<EndBonus>().HandleGameOverSpecialItems();
    BlankDes& cell = Cell(index);
    // Another status may have replaced the reservation during the flight, and that one is left
    // alone.
    if (cell.m_nStatus == CellState::Targeted)
        cell.m_nStatus = CellState::AtRest;
    Unload(cell, cargo);

    const BlankIndexDes at = Board().CellOf(index);
    PlayEffectOnce(Layer(), "GameLayer/actions/BlastTimeExplode.ExportJson", 0)
        .At(PositionOf(cell))
        .Z(kZBlast)
        .Scaled(0.6f);
    Get<ShockWave>().Ripple(at);
    if (cargo.IsEmpty()) {
        Get<MatchPass>().CheckAndHandleArround({{at}});
        Get<ElementBreak>().actionCallBack(flyer.Tagged(index));
    } else {
        // The blast is built from the cell, so Unload must have written the cargo there first.
        SetOff(cell, ElementColor::Colorless);
    }
}

/// A special that is in the way goes off first; a covered one keeps its cell.
void Butterflies::Unload(BlankDes& cell, Cargo cargo)
{
    if (cell.IsSpecial()) {
        if (!cell.IsUncovered())
            return;
        // This must happen before the cargo overwrites the kind and direction of the special that
        // stands here.
        SetOff(cell, SpecialBlast::kAnyColor);
    }
    cell.m_nSpecialKind = cargo.kind;
    cell.m_nDirection = cargo.direction;
}

// Sets off what the cell holds now, with the partner replaced by a plain one of the given colour.
// A special in the way goes off with kAnyColor, a cargo with Colorless.
void Butterflies::SetOff(const BlankDes& cell, int partnerColor)
{
    SpecialBlast blast = Get<SpecialEffects>().BlastOf(cell);
    blast.partnerKind = SpecialKind::Plain;
    blast.partnerColor = partnerColor;
    blast.butterflyFlies = false;
    Get<SpecialEffects>().DoSpecialErase(blast);
}
