/*
 * Places the stage's statues under their covers and sends each one to its target slot once it is
 * bare. AddStatues resolves the configured look and the cells a statue occupies;
 * CheckSpecialCollectFinish then tests those cells for covers. A found statue leaves the list at
 * once, while its sprite wobbles, stands upright and flies on by itself. From then on the flight's
 * callback needs only the collect id.
 */
#include "level/board/obstacles/Statues.h"

#include "data/CConfigFileMgr.h"
#include "level/LevelNodes.h"
#include "level/board/TargetFlights.h"

#include <algorithm>

using namespace engine;

namespace {

/// The element scale for which the configured offsets were measured.
constexpr float kOffsetScale = 0.889f;

// Seven swells, 1.336 s in all, ending at 1.2 times the given scale.
Action Wobble(float scale)
{
    std::vector<Action> steps;
    for (const float swell : {1.2f, 1.6f, 1.1f, 1.5f, 1.2f, 1.3f})
        steps.push_back(ScaleTo(0.167f, swell * scale));
    steps.push_back(ScaleTo(0.334f, 1.2f * scale));
    return Sequence(std::move(steps));
}

} // namespace

void Statues::AddStatues()
{
    const SpecialCollectTable& kinds = CConfigFileMgr::instance()->getSpecialCollectData();
    for (const StageSpecialCollectData& place : Stage().SpecialCollectData) {
        // Statues alone count their rows from 1.
        const BlankIndexDes anchor{place.m_nRow - 1, place.m_nCol};
        // An unknown id yields an empty table and so a null look. The statue keeps this pointer,
        // so the configuration must outlive it.
        const SpecialCollectInfo* look = FindRecord(FindOrEmpty(kinds, place.m_nCollectId).Types, place.m_nCollectType);
        if (!look || !Board().OnBoard(anchor))
            continue;

        Statue statue{place, look, {}, nullptr};
        // Parts of the shape that lie off the board are left out, so IsCovered looks only at real
        // cells.
        for (const GlimmixPointDes& offset : look->Scope) {
            if (const BlankIndexDes at = anchor + BlankIndexDes{offset.Row, offset.Col}; Board().OnBoard(at))
                statue.m_vecCells.push_back(Board().IndexOf(at));
        }
        // At an element scale of 0.889 the offset applies as configured; at half that scale it is
        // halved.
        const Vec2 offset = Vec2(look->offset.Num1, look->offset.Num2) * GetResScale() / kOffsetScale;
        statue.m_pStatueSprite = Layer()
                                     .Add<Sprite>(look->Source)
                                     .At(PositionOf(Cell(anchor)) + offset)
                                     .Scaled(GetResScale() * look->Scale)
                                     .Rotated(static_cast<float>(look->Rotation))
                                     .Z(5);
        m_vecSpecialCollectData.push_back(std::move(statue));
    }
}

void Statues::CheckSpecialCollectFinish()
{
    for (auto statue = m_vecSpecialCollectData.begin(); statue != m_vecSpecialCollectData.end();) {
        if (IsCovered(*statue)) {
            ++statue;
            continue;
        }
        PlaySound("sound/New/Obstacle_StoneStatue.mp3");
        // Must come before the erase, as it reads the statue's sprite and look.
        HandleSpecialCollectFound(*statue);
        // Erasing yields the next statue, so the iterator advances by itself only past covered
        // ones.
        statue = m_vecSpecialCollectData.erase(statue);
    }
}

bool Statues::IsCovered(const Statue& statue) const
{
    // One cover of either type on one cell is enough to hide the statue. A statue without cells
    // counts as uncovered.
    return std::ranges::any_of(statue.m_vecCells, [this](int index) {
        return Cell(index).HasBlock(BlockType::StatueCover) || Cell(index).HasBlock(BlockType::DoubleStatueCover);
    });
}

void Statues::HandleSpecialCollectFound(const Statue& statue)
{
    const int collectId = statue.m_Place.m_nCollectId;
    // Collect ids count from 1, so id 1 gives Statue1 itself.
    const int targetKey = TargetKey::Statue1 - 1 + collectId;
    TargetFlights& flights = Get<TargetFlights>();
    if (!flights.CanFlyTo(targetKey))
        return;

    Sprite& sprite = *statue.m_pStatueSprite;
    const float scale = statue.m_pLook->Scale;
    const Vec2 to = flights.SlotPoint(targetKey);
    // A distance of 700 takes 1 s; the added 200 keeps short flights from being abrupt.
    const float seconds = (sprite.Position().DistanceTo(to) + 200) / 900;
    const Action standUp = RotateBy(0.5f, static_cast<float>(-statue.m_pLook->Rotation));
    // The three shares add up to the whole flight, so the statue reaches the icon's width just as
    // it arrives.
    const Action swellAndShrink =
        Sequence(ScaleTo(seconds * 0.083f, 1.1f * scale), ScaleTo(seconds * 0.417f, 1.5f * scale),
                 ScaleTo(seconds * 0.5f, flights.IconWidth(targetKey) / sprite.Width()));
    // The callback captures the id by value, because the statue's record is erased right after
    // this returns.
    flights.Launch(sprite,
                   Sequence(Delay(0.3f), DropZorderCallBack2(), Parallel(Wobble(scale), standUp),
                            SpecialSondCallBack2(), Parallel(MoveTo(seconds, to), swellAndShrink),
                            Call([this, collectId](Node& node) { SpecialCollectFlyOverCallBack(node, collectId); })));
}

void Statues::SpecialCollectFlyOverCallBack(Node& statue, int collectId)
{
    Get<TargetFlights>().Land(statue, "sound/GetCollect.mp3", PieceKind::Statue, collectId);
}
