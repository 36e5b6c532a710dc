/*
 * Flies a collected piece from its broken cell to a target in the top bar. Each entry point checks
 * that the target can take a flight, puts a sprite at the cell and launches a sequence that ends
 * in a Land call. Fruit leaves on a curve at once, while stones and diamonds share a longer show
 * of swelling and wobbling before a straight flight.
 */
#include "level/board/obstacles/Collectables.h"

#include "level/LevelNodes.h"
#include "level/board/TargetFlights.h"

using namespace engine;

namespace {

constexpr int kZPiece = 100;
constexpr float kLiftedScale = 1.5f;

/// Three dying swings around the lifted size.
Action Wobble()
{
    struct Step {
        float seconds, x, y;
    };
    // Width and height add up to 3 in each step, so a stretch on one axis is a squeeze on the
    // other. The first swing starts 0.24 off 1.5, the next 0.075 and the last 0.03, and every
    // second step returns to 1.5, the size from which the flight then shrinks.
    constexpr Step kSteps[] = {
        {0.09f, 1.74f, 1.26f},    {0.05f, 1.5f, 1.5f},  {0.05f, 1.35f, 1.65f},    {0.07f, 1.5f, 1.5f},
        {0.045f, 1.575f, 1.425f}, {0.025f, 1.5f, 1.5f}, {0.025f, 1.425f, 1.575f}, {0.035f, 1.5f, 1.5f},
        {0.045f, 1.53f, 1.47f},   {0.025f, 1.5f, 1.5f}, {0.025f, 1.47f, 1.53f},   {0.035f, 1.5f, 1.5f},
    };
    std::vector<Action> steps;
    for (const Step& step : kSteps)
        steps.push_back(ScaleTo(step.seconds, step.x, step.y));
    return Sequence(std::move(steps));
}

} // namespace

void Collectables::HandleMoveFruit(int index)
{
    TargetFlights& flights = Get<TargetFlights>();
    // Fruit alone is also held back once the game is over.
    if (State().m_bGameOver || !flights.CanFlyTo(TargetKey::Fruit))
        return;

    const Vec2 from = PositionOf(Cell(index));
    const Vec2 to = flights.SlotPoint(TargetKey::Fruit);
    flights.Launch(Layer().Add<Sprite>("GameLayer/Special/Obstacle_DropFruit.png").At(from).Z(kZPiece),
                   Sequence(DropZorderCallBack1(),
                            TargetFlights::Curve(TargetFlights::HurriedCurveTime(from.DistanceTo(to)), from, to),
                            Call([this](Node& piece) { MoveFruitFlyToTargetCallBack(piece); })));
}

void Collectables::HandleSpecialMoveFruit(int index)
{
    WobbleAndFly(index, TargetKey::Stone, "GameLayer/Special/SpecialStone.png",
                 Call([this](Node& piece) { SpecialMoveFruitFlyToTargetCallBack(piece); }));
}

void Collectables::HandleCollectDiamond(int index)
{
    WobbleAndFly(index, TargetKey::Diamond, "GameLayer/Special/MoonGrass_CollectIcon.png",
                 Call([this](Node& piece) { DiamondCollectFlyOverCallBack(piece); }));
}

void Collectables::WobbleAndFly(int index, int targetKey, const char* picture, Action arrival)
{
    TargetFlights& flights = Get<TargetFlights>();
    if (!flights.CanFlyTo(targetKey))
        return;

    const Vec2 from = PositionOf(Cell(index));
    const Vec2 to = flights.SlotPoint(targetKey);
    // A distance of 400 takes 0.5 seconds, on top of the 1.82 seconds of delay, swelling and
    // wobble that come first.
    const float seconds = from.DistanceTo(to) / 800;
    flights.Launch(Layer().Add<Sprite>(picture).At(from).Z(kZPiece),
                   Sequence(Delay(0.5f), DropZorderCallBack2(), ScaleTo(0.8f, kLiftedScale), Wobble(),
                            SpecialSondCallBack2(), Parallel(MoveTo(seconds, to), ScaleTo(seconds, 1.0f)),
                            std::move(arrival)));
}

void Collectables::MoveFruitFlyToTargetCallBack(Node& piece)
{
    Get<TargetFlights>().Land(piece, "sound/ReachTarget.mp3", PieceKind::Fruit);
}

void Collectables::SpecialMoveFruitFlyToTargetCallBack(Node& piece)
{
    Get<TargetFlights>().Land(piece, "sound/GetCollect.mp3", PieceKind::Stone);
}

void Collectables::DiamondCollectFlyOverCallBack(Node& piece)
{
    Get<TargetFlights>().Land(piece, "sound/GetCollect.mp3", PieceKind::Diamond, TargetKey::Diamond);
}
