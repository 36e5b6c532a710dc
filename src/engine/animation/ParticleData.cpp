/*
 * Turns a particle file into ParticleData, with fallbacks for several absent keys. Get goes
 * through the current ResourceCache and hands it Load as the way to make an entry. Load gives null
 * when the file cannot be read or names no texture.
 */
#include "engine/animation/ParticleData.h"

#include "engine/resources/PropertyList.h"
#include "engine/resources/ResourceCache.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

constexpr float kMostParticles = 10000;

// The spread has a key of its own: "speed" goes with "speedSpread".
ParticleData::Varied ReadVaried(const PropertyList& plist, const std::string& key, float fallback = 0)
{
    return {plist.Number(key, fallback), plist.Number(key + "Spread")};
}

ParticleData::VariedColor ReadColor(const PropertyList& plist, std::string_view key)
{
    std::vector<float> channels = plist.Numbers(key);
    // Channels left out count as 1, so a colour of three numbers is opaque; numbers past the
    // fourth are dropped.
    channels.resize(4, 1);
    // A single spread is for red, green and blue alike.
    std::vector<float> spreads = plist.Numbers("colorSpread");
    if (spreads.size() == 1) {
        // The braces make a copy, since assign must not be given a reference into the vector that
        // it overwrites.
        spreads.assign(3, float{spreads.front()});
    }
    spreads.resize(4, 0);
    return {
        {{channels[0], spreads[0]}, {channels[1], spreads[1]}, {channels[2], spreads[2]}, {channels[3], spreads[3]}}};
}

std::shared_ptr<const ParticleData> Load(std::string_view path)
{
    const std::optional<PropertyList> plist = PropertyList::Load("particle file", path);
    if (!plist) {
        return nullptr;
    }
    if (!plist->Has("texture")) {
        LogErrorOnce("The particle file {} names no texture", path);
        return nullptr;
    }
    auto data = std::make_shared<ParticleData>();
    data->picture = plist->Text("texture");
    data->blend = plist->Number("additive") != 0 ? Blend::Additive : Blend::Normal;
    data->maxParticles = static_cast<int>(std::clamp(plist->Number("maxParticles", 50), 0.0f, kMostParticles));
    data->duration = plist->Number("duration", -1);
    data->gravity = {plist->Number("gravityX"), plist->Number("gravityY")};
    data->x = {0, plist->Number("spreadX")};
    data->y = {0, plist->Number("spreadY")};
    data->life = ReadVaried(*plist, "life", 1);
    // By default the rate keeps about maxParticles alive: 50 particles with a life of 2 seconds
    // give 25 a second. Both values must therefore be read first.
    data->rate = plist->Number("rate", data->maxParticles / std::max(data->life.middle, 0.01f));
    data->angle = ReadVaried(*plist, "angle", 90);
    data->speed = ReadVaried(*plist, "speed");
    data->radialAcceleration = ReadVaried(*plist, "radialAcceleration");
    // The fallback is the picture's own width, so the picture has to be set before this.
    data->startSize = ReadVaried(*plist, "startSize", data->picture.GetSize().width);
    // A negative middle means that a particle keeps its start size.
    data->endSize = ReadVaried(*plist, "endSize", -1);
    data->startSpin = ReadVaried(*plist, "startSpin");
    data->endSpin = ReadVaried(*plist, "endSpin");
    data->startColor = ReadColor(*plist, "startColor");
    // The end colour is still rolled separately, so with a spread a particle may change colour
    // even without an "endColor".
    data->endColor = ReadColor(*plist, plist->Has("endColor") ? "endColor" : "startColor");
    return data;
}

} // namespace

std::shared_ptr<const ParticleData> ParticleData::Get(std::string_view path)
{
    return ResourceCache::Current().particles.Get(path, Load);
}

} // namespace engine
