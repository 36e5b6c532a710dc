#pragma once

#include "engine/geometry/Color.h"
#include "engine/render/Vertex.h"
#include "engine/resources/Picture.h"

#include <vector>

namespace engine {

/// One animated number of a track.
struct Channel {
    struct Key {
        float time;
        float value;
        float (*ease)(float); ///< Shapes the way to this key.
    };

    float neutral = 0;
    std::vector<Key> keys{};

    float At(float time) const;
};

/// A picture, or a bare pivot, and how it moves.
struct Track {
    Picture picture;
    Vec2 anchor{0.5f, 0.5f};
    Blend blend = Blend::Normal;
    Color tint;
    int parent = -1; ///< An earlier track.
    Channel x;
    Channel y;
    Channel scaleX{1};
    Channel scaleY{1};
    Channel rotation;
    Channel opacity{1};
};

struct Movement {
    std::string name;
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
};

/// The contents of an animation export; docs/formats.md describes the file.
struct AnimationData {
    std::string name;
    Size size;
    std::vector<Movement> movements;

    /// From the cache or the file. Null, and logged once, if that is missing or broken.
    static std::shared_ptr<const AnimationData> Get(std::string_view path);

    const Movement* Find(std::string_view movementName) const;
};

} // namespace engine
