/*
 * Tosses a coin every 0.4 seconds to decide whether to launch a firework, and stops its own timer
 * after the sixth launch.
 */
#include "shop/award/Fireworks.h"

#include "base/Random.h"
#include "engine/animation/Particles.h"
#include "engine/scene/Scene.h"

#include <iterator>

using namespace engine;

namespace {

constexpr int kFireworks = 6;
constexpr const char* kFiles[] = {"Award/Fireworks_Blue.plist", "Award/Fireworks_Green.plist",
                                  "Award/Fireworks_Red.plist"};

} // namespace

Fireworks::Fireworks()
{
    Every(0.4f, "launch", [this] { FireBombSheduler(); });
}

void Fireworks::FireBombSheduler()
{
    if (Random().Below(2) == 0) {
        return;
    }
    const char* file = kFiles[Random().Below(std::size(kFiles))];
    // Keeps the burst at least 75 from either side; the window must be wider than 150 and, for the
    // next line, higher than 200.
    const int x = Random().Below(static_cast<int>(WindowSize().width) - 150) + 75;
    const int y = Random().Below(static_cast<int>(WindowSize().height) - 200) + 100;
    Add<Particles>(file).RemoveWhenFinished().At(x, y);
    // Ticks that launched nothing are not counted.
    if (++m_nFireCount == kFireworks) {
        Stop();
    }
}
