/*
 * Sends an effect to its cells wave by wave, as bolts, sparks or step flights. Play schedules
 * everything at once: the actions wait out their own delays, and m_fSpecialEraseDelay carries the
 * start of the current wave from Play into PlayWave. Each wave also gets an invisible marker that
 * holds the ActionLock until its time is up. What strikes a cell reports to EffectArrivals, and
 * the marker's callback finds the colour ball's glow by a tag worked out from its own.
 */
#include "level/erase/BoltChain.h"

#include "level/ActionLock.h"
#include "level/LevelNodes.h"
#include "level/board/ElementLook.h"
#include "level/erase/EffectArrivals.h"
#include "level/erase/EffectRules.h"
#include "level/erase/Heading.h"
#include "level/erase/LineRockets.h"
#include "level/erase/SpecialLook.h"
#include "level/erase/SpecialQueue.h"
#include "level/erase/StepFlights.h"
#include "rules/RandomPicks.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kChargeSeconds = 2;
constexpr float kBoltInterval = 0.15f;
constexpr float kSparkSpeed = 600;
constexpr int kZBolt = 10000;

// Both plus the index of the special's cell.
constexpr int kTagEndMarkerBase = 12345678;
constexpr int kTagGlowBase = 10234511;

/// A drawn bolt, which is stretched to the distances from `from` upwards.
struct BoltArt {
    float from;
    float length;
    int movement;
};

// The search takes the first entry whose `from` is not above the distance, so the entries must run
// from far to near, and the one at 0 catches whatever is left. A distance of 350 picks the art of
// length 400 and scales it by 0.875.
constexpr std::array kBolts{
    BoltArt{650, 800, PixieGem::Bolt800},
    BoltArt{300, 400, PixieGem::Bolt400},
    BoltArt{150, 200, PixieGem::Bolt200},
    BoltArt{0, 100, PixieGem::Bolt100},
};

float BoltIntervals(int count)
{
    return kBoltInterval * static_cast<float>(count);
}

// Marks the cell as taken as soon as the effect is scheduled, well before anything reaches it.
void Claim(BlankDes& cell)
{
    cell.m_nStatus = CellState::Erasing;
    cell.m_nStruckFlag = 1;
}

} // namespace

void BoltChain::Play(const SpecialBlast& blast, CellGroups waves)
{
    const BlankDes& source = Cell(blast.cell);
    if (blast.kind == SpecialKind::ColorBall) {
        OpenColourBall(source);
        // Only the first wave is shuffled, in the copy that Play owns. A colour ball must
        // therefore come with at least one wave.
        ShuffleList(waves.front());
    }
    m_fSpecialEraseDelay = 0;
    Vec2 origin = PositionOf(source);
    for (const CellList& wave : waves) {
        // Each wave's marker holds the board from now until the wave has struck, whether or not its last cell is
        // reached: a colour ball's when its last bolt shows, a step erase's when its last star lands.
        const int count = static_cast<int>(wave.size());
        // For a colour ball with ten cells this gives 2 + 1.5 + 0.01 = 3.51 seconds. The last bolt
        // shows at 3.35, and all bolts end at 3.65.
        const float end = blast.kind == SpecialKind::ColorBall
                              ? kChargeSeconds + BoltIntervals(count) + 0.01f
                              : m_fSpecialEraseDelay +
                                    TravelStagger(blast.kind, blast.effect, /*flight=*/true) *
                                        static_cast<float>(std::max(count - 1, 0)) +
                                    StepFlights::kFlightSeconds;
        AddEndMarker(source.m_nIndex, end);
        PlayWave(blast, wave, origin);
        // The start moves on by the full size of the wave, because a skipped cell keeps its place
        // in the timing too. The 0.2 seconds are a pause between waves.
        m_fSpecialEraseDelay +=
            TravelStagger(blast.kind, blast.effect, blast.stepErase) * static_cast<float>(wave.size()) + 0.2f;
    }
}

void BoltChain::OpenColourBall(const BlankDes& ball)
{
    if (ball.HasSprite()) {
        // Slime that holds the ball is still to take the break of the ball's own cell.
        RemoveAllButSlime(*ball.m_pElementSprite);
        // ScaleBy multiplies, so 1.11 and then 0.9 bring the ball back to almost exactly its
        // former size. The pulse starts after 2.5 seconds, when the first bolts are already
        // showing.
        ball.m_pElementSprite->Faded(255).Run(Sequence(Delay(2.5f), ScaleBy(0.2f, 1.11f), ScaleBy(0.3f, 0.9f)));
    }
    State().m_pWordsMask->SetVisible(true);
    PlaySound("sound/New/Gemstone_PixieGem_blast.mp3");

    Armature& glow = Layer().Add<Armature>(kPixieGemEffects).At(PositionOf(ball)).Z(kZGem).Play(PixieGem::Charge);
    // One callback serves all movements of the glow. The end of the charge gives it its tag and
    // starts the hold, so the end marker can find it only from then on. When another movement
    // completes, the mask goes and the glow with it.
    glow.OnComplete([this, tag = kTagGlowBase + ball.m_nIndex](Armature& self) {
        if (self.MovementIndex() == PixieGem::Charge) {
            self.Tagged(tag).Play(PixieGem::Hold);
        } else {
            State().m_pWordsMask->SetVisible(false);
            self.RemoveFromParent();
        }
    });
}

void BoltChain::PlayWave(const SpecialBlast& blast, const CellList& wave, Vec2& origin)
{
    const BlankDes& source = Cell(blast.cell);
    const int count = static_cast<int>(wave.size());
    for (int place = 0; place < count; ++place) {
        BlankDes& cell = Cell(wave[place]);
        if (!cell.Exists() || !cell.HasSprite())
            continue;
        const bool last = place == count - 1;
        const auto start = [&](bool flight) {
            return m_fSpecialEraseDelay + TravelStagger(blast.kind, blast.effect, flight) * static_cast<float>(place);
        };
        // An element that is already claimed gets no bolt or flight of its own, only a spark
        // straight from the special's cell.
        if (IsClaimed(*cell.m_pElementSprite)) {
            AddSpark(cell, PositionOf(source), start(/*flight=*/false), last);
            continue;
        }
        if (blast.kind == SpecialKind::ColorBall)
            AddBolt(cell, origin, place, count);
        else
            Get<StepFlights>().Launch(cell, start(/*flight=*/true), last);
        if (cell.IsSpecial() && cell.IsUncovered())
            Get<SpecialQueue>().AddColorHit(*cell.m_pElementSprite);
        // Skipped cells and sparks do not reach this line, so the next bolt starts from the last
        // cell that was properly struck. As `origin` is a reference, the path also runs on from
        // one wave into the next.
        origin = PositionOf(cell);
    }
}

void BoltChain::AddSpark(BlankDes& cell, Vec2 from, float delay, bool last)
{
    Claim(cell);
    EffectArrivals& arrivals = Get<EffectArrivals>();
    const Vec2 to = PositionOf(cell);
    const Action start = Call([&arrivals](Node& spark) { arrivals.AddParticleOverCallBack(spark); });
    // These calls need the live spark, whose tag is the index of its cell, so they come before
    // RemoveSelf. At 600 units a second, a spark crosses 300 units in half a second.
    const Action arrive = Call([this, &arrivals, last](Node& spark) {
        Get<LineRockets>().LightlingOverCallBack(spark);
        arrivals.NotifyFlyOverCallBack1(spark);
        if (last)
            arrivals.LastMoveOverCallBack1(spark);
    });
    Sprite& spark = Layer().Add<Sprite>(kPlaceholderPicture).At(from).Z(kZTrail).Tagged(cell.m_nIndex).Hidden();
    spark.Run(Sequence(Delay(delay), start, MoveTo(from.DistanceTo(to) / kSparkSpeed, to), arrive, RemoveSelf()));
}

/// The bolts come one by one, and all end together.
void BoltChain::AddBolt(BlankDes& cell, Vec2 from, int place, int count)
{
    Claim(cell);
    const Action wait = Delay(kChargeSeconds + BoltIntervals(place));
    // A bolt that shows later stays for less time. With five cells, the first shows at 2.0 and
    // stays 0.9 seconds, the last shows at 2.6 and stays 0.3, and both end at 2.9.
    const Action stay = Delay(BoltIntervals(count - place + 1));

    Sprite& element = *cell.m_pElementSprite;
    Armature& crackle = element.Add<Armature>(kPixieGemEffects).At(element.Center()).Z(kZTrail).Hidden();
    crackle.Play(PixieGem::Struck).Run(Sequence(wait, Show(), stay, RemoveSelf()));
    // The board may settle before the last bolts strike; while its sprite has an action, the claimed cell is not
    // settled, and no fall takes its element from under the bolt.
    element.Run(Sequence(wait, stay, Delay(kBoltInterval)));

    const Vec2 to = PositionOf(cell);
    const float distance = from.DistanceTo(to);
    const BoltArt& art =
        *std::ranges::find_if(kBolts, [distance](const BoltArt& bolt) { return distance >= bolt.from; });
    // The carrier sits halfway between the two cells, turned along the line and scaled by the
    // distance, so that the centred art reaches from one to the other.
    Sprite& carrier = Layer().Add<Sprite>(kPlaceholderPicture).At(Lerp(from, to, 0.5f)).Z(kZBolt).Hidden();
    carrier.Tagged(cell.m_nIndex).Rotated(CalculateAngel(from, to)).Scaled(distance / art.length);
    carrier.Add<Armature>(kPixieGemEffects).At(carrier.Center()).Z(kZTrail).Play(art.movement);

    EffectArrivals& arrivals = Get<EffectArrivals>();
    const Action strike = Call([&arrivals](Node& bolt) { arrivals.AddParticleOverCallBack(bolt); });
    const Action end = arrivals.Land([&arrivals, last = place == count - 1](Node& bolt) {
        arrivals.NotifyFlyOverCallBack(bolt);
        if (last)
            arrivals.LastMoveOverCallBack(bolt);
    });
    carrier.Run(Sequence(wait, strike, stay, end));
}

void BoltChain::AddEndMarker(int specialIndex, float delay)
{
    Sprite& marker = Layer().Add<Sprite>(kPlaceholderPicture).Tagged(kTagEndMarkerBase + specialIndex);
    Get<ActionLock>().Take(marker);
    marker.Run(Sequence(Delay(delay), Call([this](Node& node) { LastColorBallOverCallBack(node); })));
}

// Swapping one tag base for the other leads from the marker to the glow on the same cell: for cell
// 7, 12345685 becomes 10234518. A step erase opens no glow, so for it only the lock is released.
void BoltChain::LastColorBallOverCallBack(Node& marker)
{
    if (Armature* glow = Layer().ChildByTag<Armature>(marker.Tag() - kTagEndMarkerBase + kTagGlowBase))
        glow->Play(PixieGem::Discharge);
    Get<ActionLock>().Release(marker);
    marker.RemoveFromParent();
}
