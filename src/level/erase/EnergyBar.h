#pragma once

#include "level/LevelOwner.h"

#include <optional>

/// The well in the top bar that fired specials fill, and that pays out a special when it is full.
class EnergyBar : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void AddEnergyBar(engine::Node& bar);
    void RemoveWaves();
    /// Sends the energy of an effect, if it gives any, from `from` to the bar.
    void AddPower(int kind, int effect, engine::Vec2 from);

    int Value() const { return m_nPowerValue; }
    /// The award's icon on the screen; nothing once the top bar has gone.
    std::optional<engine::Vec2> IconPoint() const;
    /// The middle of the liquid's surface.
    engine::Vec2 SurfacePoint() const;

private:
    void AddWaves();
    void PowerCallBack(engine::Node& mote);
    void EnergyWaveTimeSheduler();
    int IconOpacity() const;

    int m_nPowerValue = 0;
    engine::Handle<engine::Sprite> m_pPowerAwardIcon;
    engine::Handle<engine::Sprite> m_pPowerNode;
    engine::Handle<engine::Sprite> m_pPowerBackLeft;
    engine::Handle<engine::Sprite> m_pPowerBackRight;
    engine::Handle<engine::Sprite> m_pPowerFrontLeft;
    engine::Handle<engine::Sprite> m_pPowerFrontRight;
};
