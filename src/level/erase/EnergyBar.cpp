/*
 * Keeps the energy count, shows it as a moving liquid and an award icon, and pays out when it
 * reaches the stage's PowerValue. AddEnergyBar builds both views first. AddPower then sends a mote
 * that carries its energy as a tag, and only when the mote lands does PowerCallBack add that
 * energy, pay the award and refresh icon and level. A timer rolls the waves on their own; they
 * hang on m_pPowerNode, so moving that one node raises the liquid. RemoveWaves takes the liquid
 * away while the count and the icon carry on.
 */
#include "level/erase/EnergyBar.h"

#include "core/CGameStatusMgr.h"
#include "data/records/StageInfo.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/erase/EffectRules.h"
#include "level/erase/PowerAwards.h"
#include "level/erase/SpecialLook.h"
#include "level/flow/TopBar.h"
#include "ui/Screen.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kWaveTimer = "EnergyWaveTimeSheduler";
/// The stage that teaches the bar starts with it nearly full.
constexpr int kTutorialStage = 5;
constexpr int kTutorialEnergy = 81;
constexpr float kTutorialRise = 120;
constexpr float kFullRise = 150;
constexpr int kEmptyIconOpacity = 50;
constexpr float kSettleSeconds = 0.3f;
constexpr float kMoteSpeed = 300;
/// Either side of its middle, the round window ends within this.
constexpr float kWindowReach = 80;

Vec2 EmptySurface()
{
    return {ui::ScreenCenter().x, TopBarLine() - 158};
}

/// Moves both halves of a wave; one that has left the window joins the other from behind.
void Roll(Sprite& first, Sprite& second, float step)
{
    // `way` folds both directions into one test. Rolling right with halves 200 wide, a half wraps
    // once past 300, to 199 behind the other, so the two overlap by one unit and show no seam.
    const float way = step < 0 ? -1 : 1;
    first.SetX(first.X() + step);
    second.SetX(second.X() + step);
    for (const auto& [half, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
        if (half->X() * way > half->Width() + 100)
            half->SetX(other->X() - way * (other->Width() - 1));
        // On a wide screen, such as the level editor's, it would come out beside the backdrop.
        const Rect box = half->BoundingBox();
        half->SetVisible(box.x < kWindowReach && box.x + box.width > -kWindowReach);
    }
}

} // namespace

void EnergyBar::AddEnergyBar(Node& bar)
{
    m_pPowerNode = Layer().Add<Sprite>(kPlaceholderPicture).At(EmptySurface());
    AddWaves();
    if (GameStatus().GetCurrentStage() == kTutorialStage) {
        // Node and count are set together by hand, as the level otherwise moves only when a mote
        // lands.
        m_pPowerNode->SetY(m_pPowerNode->Y() + kTutorialRise);
        m_nPowerValue = kTutorialEnergy;
    }
    m_pPowerAwardIcon = bar.Add<Sprite>(PowerAwardPicture(Stage().PowerAward)).At(bar.Width() / 2, 80).Z(11);
    m_pPowerAwardIcon->SetOpacity(IconOpacity());
}

void EnergyBar::AddWaves()
{
    const auto addHalf = [this](const char* picture, Vec2 anchor) -> Sprite& {
        return m_pPowerNode->Add<Sprite>(picture).Anchored(anchor).Z(6);
    };
    constexpr const char* kBack = "GameLayer/ui_GameLayer_Power_Back.png";
    constexpr const char* kFront = "GameLayer/ui_GameLayer_Power_Front.png";
    m_pPowerBackLeft = addHalf(kBack, anchors::kTopLeft);
    const float width = m_pPowerBackLeft->Width();
    m_pPowerBackLeft->SetX(-width);
    m_pPowerBackRight = addHalf(kBack, anchors::kTopLeft).SetFlippedX();
    m_pPowerFrontLeft = addHalf(kFront, anchors::kTop).At(-80 - width, 0);
    m_pPowerFrontRight = addHalf(kFront, anchors::kTop).At(-80, 0).SetFlippedX();
    Layer().Every(0.025f, kWaveTimer, [this] { EnergyWaveTimeSheduler(); });
}

void EnergyBar::RemoveWaves()
{
    // The timer goes first, since its tick uses the four halves unchecked and they leave with
    // their parent node.
    Layer().StopTimer(kWaveTimer);
    m_pPowerNode.Remove();
}

std::optional<Vec2> EnergyBar::IconPoint() const
{
    if (!State().m_pTopUi || !m_pPowerAwardIcon)
        return std::nullopt;
    return State().m_pTopUi->ToWorld(m_pPowerAwardIcon->Position());
}

Vec2 EnergyBar::SurfacePoint() const
{
    const int full = Stage().PowerValue;
    // A full value of zero or less counts as empty, which avoids a division by zero; 40 of 100
    // lifts the surface by 60.
    const float filled = full > 0 ? static_cast<float>(m_nPowerValue) / static_cast<float>(full) : 0;
    return EmptySurface() + Vec2(0, kFullRise * filled);
}

int EnergyBar::IconOpacity() const
{
    // 30 energy gives 110; from 103 on the cap of 255 holds.
    return std::min(kEmptyIconOpacity + 2 * m_nPowerValue, 255);
}

void EnergyBar::AddPower(int kind, int effect, Vec2 from)
{
    const int energy = EnergyOfEffect(kind, effect);
    const std::optional<Vec2> to = IconPoint();
    if (energy == 0 || State().m_bGameOver || !to)
        return;
    Sprite& mote = Layer().Add<Sprite>("MainMenuLayer/Main_Light.png").At(from).Z(kZEffect).Tagged(energy);
    mote.Add<Particles>("GameLayer/actions/PixieGemEnergy.plist").At(mote.Center());
    const Vec2 middle = Lerp(from, *to, 0.5f);
    const Vec2 bend{std::trunc(middle.x + 200), middle.y};
    // Only the height difference sets the time: 600 points take 2 seconds, however far sideways
    // the mote travels.
    const float seconds = std::abs(to->y - from.y) / kMoteSpeed;
    mote.Run(Sequence(BezierTo(seconds, bend, *to, *to), Call([this](Node& node) { PowerCallBack(node); })));
}

void EnergyBar::PowerCallBack(Node& mote)
{
    // The tag is read before the mote is removed, and the energy counts even when the icon has
    // gone, though no award is paid then.
    m_nPowerValue += mote.Tag();
    mote.RemoveFromParent();
    if (!IconPoint())
        return;

    Sprite& icon = *m_pPowerAwardIcon;
    icon.StopAllActions();
    if (m_nPowerValue >= Stage().PowerValue) {
        PlaySound("sound/Gemstone_PixieGem_Create.mp3");
        // The excess carries over: 95 plus 10 against a full value of 100 leaves 5, and the icon
        // fades up from 50 to 60.
        m_nPowerValue -= Stage().PowerValue;
        Get<PowerAwards>().GenerateOneSpecial();
        icon.SetOpacity(kEmptyIconOpacity);
    }
    icon.Run(FadeTo(kSettleSeconds, IconOpacity()));
    PlayEffectOnce(icon, kPixieGemEffects, PixieGem::EnergyArrives).At(icon.Center()).Z(kZGem);
    // Motes still in flight can land after RemoveWaves.
    if (m_pPowerNode) {
        // Moves add up, so two motes in quick succession would overshoot the level.
        m_pPowerNode->StopAllActions();
        m_pPowerNode->Run(MoveTo(kSettleSeconds, SurfacePoint()));
    }
}

void EnergyBar::EnergyWaveTimeSheduler()
{
    Roll(*m_pPowerBackLeft, *m_pPowerBackRight, -3);
    Roll(*m_pPowerFrontLeft, *m_pPowerFrontRight, 5);
}
