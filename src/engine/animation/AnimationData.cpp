/*
 * Reads keyframe animations from JSON and answers what a channel's value is at a given time.
 * AnimationData::Get passes Load to the resource cache; Load parses the text and builds movements,
 * their tracks and the sorted keys of each channel. The parsing helpers treat an absent member as
 * a default but throw through Require on one of the wrong type, and Load turns that into a log
 * entry and a null result. Channel::At relies on the order of keys that ParseTrack sets up.
 */
#include "engine/animation/AnimationData.h"

#include "engine/actions/Curves.h"
#include "engine/resources/ResourceCache.h"
#include "engine/services/Log.h"

#include <rapidjson/document.h>

#include <stdexcept>

namespace engine {
namespace {

using Json = rapidjson::Value;

struct NamedEase {
    std::string_view name;
    float (*curve)(float);
};

// The names a key may give as its third field. "step" stays at 0, so the old value holds until the
// key's own time and then jumps.
constexpr NamedEase kEases[] = {
    {"linear", [](float t) { return t; }},
    {"step", [](float) { return 0.0f; }},
    {"in", curves::Quadratic},
    {"out", [](float t) { return curves::Out(curves::Quadratic, t); }},
    {"inOut", [](float t) { return curves::InOut(curves::Quadratic, t); }},
    {"back", [](float t) { return curves::Out(curves::Back, t); }},
    {"anticipate", curves::Back},
    {"elastic", [](float t) { return 1 - curves::Elastic(1 - t, 0.3f); }},
    {"bounce", [](float t) { return curves::Out(curves::Bounce, t); }},
};

// Pairs each JSON name with its Track member, so that one loop can fill all the channels.
constexpr std::pair<const char*, Channel Track::*> kChannels[] = {
    {"x", &Track::x},
    {"y", &Track::y},
    {"scaleX", &Track::scaleX},
    {"scaleY", &Track::scaleY},
    {"rotation", &Track::rotation},
    {"opacity", &Track::opacity},
};

// Throws the one type of exception that Load catches, so a single failed check rejects the whole
// animation.
void Require(bool holds, const char* complaint)
{
    if (!holds) {
        throw std::runtime_error(complaint);
    }
}

// Null means the member is absent, which the helpers below accept. The pointer leads into the
// parsed document and is good only while that lives.
const Json* Member(const Json& object, const char* name)
{
    Require(object.IsObject(), "an object is expected");
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

/// The elements of an array; none if it is absent.
std::span<const Json> Elements(const Json* array)
{
    Require(!array || array->IsArray(), "an array is expected");
    return array ? std::span(array->Begin(), array->Size()) : std::span<const Json>();
}

float NumberOf(const Json* value, float fallback = 0)
{
    Require(!value || value->IsNumber(), "a number is expected");
    return value ? value->GetFloat() : fallback;
}

// An array that is absent or too short gives the fallback, so trailing elements may be left out.
float NumberAt(const Json* array, std::size_t index, float fallback)
{
    const std::span<const Json> elements = Elements(array);
    return index < elements.size() ? NumberOf(&elements[index]) : fallback;
}

std::string TextOf(const Json* value)
{
    Require(!value || value->IsString(), "a text is expected");
    return value ? value->GetString() : "";
}

// More lenient than its neighbours: anything but a literal true counts as false and nothing is
// thrown.
bool IsTrue(const Json* value)
{
    return value && value->IsTrue();
}

Channel::Key ParseKey(const Json& json)
{
    const std::span<const Json> fields = Elements(&json);
    Require(fields.size() >= 2, "a key needs a time and a value");
    // The name looked for is a temporary that lasts just for this search; the result points into
    // the static table and may be kept.
    const auto ease = std::ranges::find(kEases, fields.size() > 2 ? TextOf(&fields[2]) : "linear", &NamedEase::name);
    Require(ease != std::end(kEases), "a key has an unknown ease");
    return {NumberOf(&fields[0]), NumberOf(&fields[1]), ease->curve};
}

Track ParseTrack(const Json& json, std::size_t index)
{
    Track track;
    track.picture = TextOf(Member(json, "picture"));
    const Json* anchor = Member(json, "anchor");
    track.anchor = {NumberAt(anchor, 0, 0.5f), NumberAt(anchor, 1, 0.5f)};
    track.blend = IsTrue(Member(json, "additive")) ? Blend::Additive : Blend::Normal;
    const auto tint = [&json](int i) {
        // Clamped before the cast, as converting a float beyond the range of int is undefined. A
        // missing component counts as 255, so no tint at all means white.
        return static_cast<int>(std::clamp(NumberAt(Member(json, "tint"), i, 255), 0.0f, 255.0f));
    };
    track.tint = {tint(0), tint(1), tint(2)};

    // Without a parent the value is -1. Track 2 may name track 0 or 1, but neither itself nor a
    // later one.
    const float parent = NumberOf(Member(json, "parent"), -1);
    Require(parent >= -1 && parent < static_cast<float>(index), "a track's parent must come before it");
    track.parent = static_cast<int>(parent);

    if (const Json* channels = Member(json, "keys")) {
        for (const auto& [name, member] : kChannels) {
            std::vector<Channel::Key>& keys = (track.*member).keys;
            std::ranges::transform(Elements(Member(*channels, name)), std::back_inserter(keys), ParseKey);
            // At needs the keys in order of time. The sort is stable so that keys of equal time
            // keep their order in the file, where the last one wins.
            std::ranges::stable_sort(keys, {}, &Channel::Key::time);
        }
    }
    return track;
}

Movement ParseMovement(const Json& json)
{
    Movement movement{TextOf(Member(json, "name")), NumberOf(Member(json, "length")), IsTrue(Member(json, "loop")), {}};
    for (const Json& track : Elements(Member(json, "tracks"))) {
        // The size is taken before the new track is added, so it is that track's own index.
        movement.tracks.push_back(ParseTrack(track, movement.tracks.size()));
    }
    return movement;
}

std::shared_ptr<const AnimationData> Load(std::string_view path)
{
    const std::optional<std::string> text = ReadResource("animation", path);
    if (!text) {
        return nullptr;
    }
    try {
        rapidjson::Document json;
        // The iterative parser keeps its own stack, so deeply nested input cannot exhaust the call
        // stack.
        Require(!json.Parse<rapidjson::kParseIterativeFlag>(*text).HasParseError(), "it is no JSON");
        auto data = std::make_shared<AnimationData>();
        data->name = TextOf(Member(json, "name"));
        data->size = {NumberAt(Member(json, "size"), 0, 0), NumberAt(Member(json, "size"), 1, 0)};
        std::ranges::transform(Elements(Member(json, "movements")), std::back_inserter(data->movements), ParseMovement);
        Require(!data->movements.empty(), "it has no movements");
        // Everything needed has been copied out by now, since the document is destroyed on return.
        return data;
    } catch (const std::runtime_error& fault) {
        LogErrorOnce("The animation {} is broken: {}", path, fault.what());
        return nullptr;
    }
}

} // namespace

float Channel::At(float time) const
{
    if (keys.empty()) {
        return neutral;
    }
    // The first key after `time`. Most channels have a few keys, which a scan finds sooner than a binary search.
    constexpr std::size_t kMostScanned = 8;
    const auto after = [time](const Key& key) { return time < key.time; };
    // Both searches find the same key, the first whose time is later than `time`; a key exactly at
    // `time` counts as passed.
    const auto next = keys.size() <= kMostScanned ? std::ranges::find_if(keys, after)
                                                  : std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        // Before the first key its value holds, just as the last one does after the end.
        return next->value;
    }
    const Key& previous = next[-1];
    if (next == keys.end()) {
        return previous.value;
    }
    // The ease belongs to the key being approached, so that of the first key is never used. From 0
    // at time 0 to 10 at time 2, time 0.5 gives progress 0.25: 2.5 with "linear", 0.625 with "in".
    // The divisor is above 0, as previous.time <= time < next->time.
    return std::lerp(previous.value, next->value, next->ease((time - previous.time) / (next->time - previous.time)));
}

std::shared_ptr<const AnimationData> AnimationData::Get(std::string_view path)
{
    return ResourceCache::Current().animations.Get(path, Load);
}

// The first of several movements with the same name wins. The pointer leads into this object's own
// list, so the caller must keep the data alive while using it.
const Movement* AnimationData::Find(std::string_view movementName) const
{
    const auto found = std::ranges::find(movements, movementName, &Movement::name);
    return found == movements.end() ? nullptr : &*found;
}

} // namespace engine
