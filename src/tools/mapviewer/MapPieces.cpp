/*
 * Turns a map record into a node of the kind its type asks for, and keeps resting armatures
 * lively. The idle loop alternates between one timer and one movement handler: the timer plays a
 * random candidate, and the end of that movement brings back the base movement and sets the timer
 * again.
 */
#include "tools/mapviewer/MapPieces.h"

#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "engine/Engine.h"
#include "tools/viewers/SkeletonLoop.h"
#include "ui/Animations.h"

using namespace engine;

namespace {

constexpr int kResFromFile = 1;
constexpr float kDefaultIdleDelay = 5;
constexpr const char* kIdleTimer = "DelayRandomCallBack";

struct IdleLoop {
    int baseMovement;
    std::vector<int> candidates;
    int restSeconds;
};

Picture PictureOf(const MapPieceView& piece)
{
    if (piece.ResFrom == kResFromFile)
        return piece.Res;
    // The frame is looked up by name, so the file that defines it has to be loaded first.
    GameStatus().LoadSpriteFrameFromFile(piece.ExportJson);
    return Picture::Frame(piece.Res);
}

Node& AddNode(Node& parent, const MapPieceView& piece)
{
    switch (piece.Type) {
    case MapPiecePicture: return parent.Add<Sprite>(PictureOf(piece));
    case MapPieceArmature: return ui::AddArmature(parent, piece.ExportJson, piece.Index, {});
    case MapPieceSkeleton:
        return parent.Add<Skeleton>(piece.ExportJson).Play(piece.Armature, SkeletonLoop(piece.Index));
    default: return parent.Add<Particles>(piece.ExportJson);
    }
}

void DelayRandomCallBack(Armature& armature, const IdleLoop& loop)
{
    armature.Play(loop.candidates[Random().Below(static_cast<int>(loop.candidates.size()))]);
    OnMovementEnd(armature, [loop](Armature& idler) {
        // Without clearing the handler, each end of the base movement would set the rest timer
        // again.
        idler.OnMovement(nullptr).Play(loop.baseMovement);
        idler.After(static_cast<float>(loop.restSeconds), kIdleTimer,
                    [&idler, loop] { DelayRandomCallBack(idler, loop); });
    });
}

} // namespace

Node& AddMapPiece(Node& parent, const MapPieceView& piece, Vec2 at)
{
    return AddNode(parent, piece).At(at).Z(piece.Zorder);
}

void OnMovementEnd(Armature& armature, Callback<Armature&> callback)
{
    armature.OnMovement([callback = std::move(callback)](Armature& player, MovementEvent event) {
        if (event != MovementEvent::Start)
            callback(player);
    });
}

void StartIdleLoop(Armature& armature, const StageActionInfo& piece, float delay)
{
    // A looping armature can come here at each end of its movement; while the first delay is
    // pending, further calls change nothing.
    if (piece.RandomRange.empty() || armature.HasTimer(kIdleTimer))
        return;
    if (delay < 0)
        delay = kDefaultIdleDelay;
    // The rest loses its fraction twice: the default delay of 5 gives 1 second, 9.5 gives 2, and
    // anything under 4 gives 0.
    const IdleLoop loop{piece.Index, piece.RandomRange, static_cast<int>(delay) / 4};
    armature.After(delay, kIdleTimer, [&armature, loop] { DelayRandomCallBack(armature, loop); });
}
