/*
 * Launches three rockets from a block, each aimed at the cell the rules rate most effective. The
 * target's index is kept as the rocket's tag, which Land and the final callback use to find the
 * cell again. A rocket that finds no target flies one loop, tries once more and then either
 * attacks or vanishes. m_nFireworksNum goes up at launch and down at each of these ends, and the
 * end bonus depends on it reaching zero.
 */
#include "level/board/obstacles/TripleRockets.h"

#include "base/Random.h"
#include "level/LevelNodes.h"
#include "level/erase/ElementBreak.h"
#include "level/erase/FlySprite.h"
#include "level/erase/Heading.h"
#include "level/erase/MatchPass.h"
#include "level/erase/ShockWave.h"
#include "level/flow/EndBonus.h"
#include "rules/GameRulesInferface.h"

using namespace engine;

namespace {

constexpr const char* kAnimation = "GameLayer/actions/TripleRocketAnimation.ExportJson";
constexpr int kMovementLaunch = 6;
constexpr int kMovementExplosion = 7;
constexpr int kZBurst = 1000;

/// A curve that bulges to a random side; going down, it first rears up.
Action CurveTo(Vec2 from, Vec2 to)
{
    const int bulge = Random().Between(50, 149);
    const int side = Random().Below(2) == 1 ? 1 : -1;
    Vec2 first = from;
    Vec2 second = Lerp(from, to, 0.5f);
    // A mostly horizontal path bends up or down, any other bends sideways, so the bulge lies
    // across the flight.
    if (std::abs(to.x - from.x) > std::abs(to.y - from.y)) {
        second += {0, side * bulge};
    } else {
        second += {side * bulge, 0};
        if (from.y > to.y)
            first += {side * 100, 100};
    }
    // A bulge of 100 and a distance of 390 give 1 + sqrt(10 + 390) / 40 = 1.5 s.
    const float seconds = 1 + std::sqrt(std::sqrt(static_cast<float>(bulge)) + from.DistanceTo(to)) / 40;
    return BezierTo(seconds, first, second, to);
}

/// A loop towards the middle of the screen, flown while there is nothing to hit.
Action WaitingLoop(Vec2 from)
{
    // From (500, 200) the loop goes left and up, with (-100, 200) as its first offset.
    const int x = from.x > 320 ? -1 : 1;
    const int y = from.y > 480 ? -1 : 1;
    return SplineBy(2.5f, {{0, 0}, {100 * x, 200 * y}, {200 * x, 225 * y}, {150 * x, 150 * y}});
}

} // namespace

void TripleRockets::HanldeFireworks(int index)
{
    PlaySound("sound/New/Obstacle_TripleRocket_Blast.mp3");
    // The rockets aim one after another, and each marks its target before the next one asks the
    // rules.
    for (int rocket = 0; rocket < 3; ++rocket)
        HandleFireworksFly(index);
    PlayEffectOnce(Layer(), kAnimation, kMovementLaunch).At(PositionOf(Cell(index))).Z(kZBurst);
}

void TripleRockets::HandleFireworksFly(int index)
{
    ++State().m_nFireworksNum;
    // Colours count from 1 and flight movements from 0: colour 3 plays movement 2, and colour 7 is
    // held at 5, just below the launch movement.
    const Ref<Armature> look = Make<Armature>(kAnimation);
    // There are rockets of the first six colours only.
    look->Play(std::clamp(Cell(index).m_nColor - 1, 0, kMovementLaunch - 1));

    const Vec2 from = PositionOf(Cell(index));
    Node& rocket = Layer().Add(FlySprite::createArmature(look), State().m_bInGuide ? 100000001 : 101).At(from);
    if (const BlankDes* target = Aim(rocket)) {
        rocket.Run(Sequence(CurveTo(from, PositionOf(*target)), Land()));
    } else {
        rocket.Run(Sequence(WaitingLoop(from), Call([this](Node& node) { FireworksFlyCircleOverCallBack(node); })));
    }
}

const BlankDes* TripleRockets::Aim(Node& rocket)
{
    std::vector<int> cells;
    Rules().GetMostEffctivedBlanks(1, cells);
    if (cells.empty())
        return nullptr;
    rocket.SetTag(cells.front());
    BlankDes& target = Cell(cells.front());
    // Marks the cell as awaited; FireworksActionOverCallBack takes the mark off again.
    target.m_nStatus = CellState::Targeted;
    return &target;
}

void TripleRockets::FireworksFlyCircleOverCallBack(Node& rocket)
{
    const BlankDes* target = Aim(rocket);
    if (!target) {
        // A rocket that gives up must be counted too, or the end bonus would wait for it forever.
        CountOff();
        rocket.RemoveFromParent();
        return;
    }
    const Vec2 from = rocket.Position();
    const Vec2 to = PositionOf(*target);
    // Turns first, then flies straight at 500 units per second.
    rocket.Run(Sequence(RotateTo(0.2f, CalculateAngel(from, to) + 90),
                        Parallel(MoveTo(from.DistanceTo(to) / 500, to), ScaleBy(0.2f, 0.85f)), Land()));
}

/// Like a butterfly, a rocket waits above a cell that has not settled: a fall would cancel the break it brings, and a
/// break that is due takes the element first.
Action TripleRockets::Land()
{
    return Await([this](const Node& rocket) { return Cell(rocket.Tag()).IsSettling(); },
                 [this](Node& rocket) {
                     // The rocket is removed last, as the callback still reads its tag and hands
                     // it on to the break.
                     FireworksActionOverCallBack(rocket);
                     rocket.RemoveFromParent();
                 });
}

void TripleRockets::FireworksActionOverCallBack(Node& rocket)
{
    CountOff();
    BlankDes& target = Cell(rocket.Tag());
    // Lifts only the rocket's own reservation. If something else has changed the status since,
    // that status stands.
    if (target.m_nStatus == CellState::Targeted)
        target.m_nStatus = CellState::AtRest;

    PlaySound("sound/New/Obstacle_TripleRocket_Boom.mp3");
    PlayEffectOnce(Layer(), kAnimation, kMovementExplosion).At(PositionOf(target)).Z(kZBurst);
    const BlankIndexDes at = Board().CellOf(rocket.Tag());
    Get<ShockWave>().DoBombEffectShow(at.m_nRow, at.m_nCol, 3, 6.0f, 2.0f, false);
    Get<MatchPass>().CheckAndHandleArround({CellList{at}});
    Get<ElementBreak>().actionCallBack(rocket);
}

/// The end bonus waits for the last rocket.
void TripleRockets::CountOff()
{
    // With two blocks launched together, the count goes from 6 to 0 and only the sixth rocket can
    // start the bonus, provided the game is over by then.
    if (--State().m_nFireworksNum == 0 && State().m_bGameOver)
        Get<EndBonus>().HandleGameOverSpecialItems();
}
