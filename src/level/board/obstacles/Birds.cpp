/*
 * Flies a bird from a birdhouse cell along a curve to the bird slot of the top bar. The target
 * check comes before any node or sound is made, so a refused bird leaves no trace; on arrival the
 * callback hands the node to TargetFlights::Land.
 */
#include "level/board/obstacles/Birds.h"

#include "level/LevelNodes.h"
#include "level/board/TargetFlights.h"

using namespace engine;

void Birds::GenerateBirds(int row, int col)
{
    TargetFlights& flights = Get<TargetFlights>();
    if (!flights.CanFlyTo(TargetKey::Bird))
        return;

    const Vec2 from = PositionOf(Cell({row, col}));
    const Vec2 to = flights.SlotPoint(TargetKey::Bird);
    Armature& bird = Layer().Add<Armature>("GameLayer/actions/BirdHouseAnimation.ExportJson").At(from).Z(50000).Play(0);
    PlaySound("sound/StartMove.mp3");
    flights.Launch(bird, Sequence(TargetFlights::Curve(TargetFlights::HurriedCurveTime(from.DistanceTo(to)), from, to),
                                  Call([this](Node& node) { BirdsFlyOverCallBack(node); })));
}

void Birds::BirdsFlyOverCallBack(Node& bird)
{
    Get<TargetFlights>().Land(bird, "sound/ReachTarget.mp3", PieceKind::Bird);
}
