/*
 * Turns movements into the text that Book stores for an animation. ExportWriter walks each tree of
 * tracks and writes it as a flat list in which a child names its parent by position, while
 * KeysText writes the keys of one channel. Pictures are handed to a callback, which
 * Book::Animation uses to register them as parts and get the path to write, so the parts are
 * requested before the animation itself is added.
 */
#include "kit/Book.h"

#include <fmt/format.h>

#include <filesystem>
#include <functional>

namespace art {
namespace {

// In the order of `Track::Channel` and of `Ease`.
constexpr std::array kChannelNames{"x", "y", "scaleX", "scaleY", "rotation", "opacity"};
constexpr std::array kEaseNames{"linear", "step", "in", "out", "inOut", "back", "anticipate", "elastic", "bounce"};

// Linear is left out, so a reader has to take a missing third entry as linear: a key at 0 with
// value 0 and one at 0.25 with value 1.1 and Ease::Out give [[0,0],[0.25,1.1,"out"]]. Numbers keep
// five significant digits.
std::string KeysText(const Keys& keys)
{
    std::vector<std::string> texts;
    for (const Key& key : keys) {
        const std::string ease = fmt::format(R"(,"{}")", kEaseNames.at(static_cast<std::size_t>(key.ease)));
        texts.push_back(fmt::format("[{:.5g},{:.5g}{}]", key.time, key.value, key.ease == Ease::Linear ? "" : ease));
    }
    return fmt::format("[{}]", fmt::join(texts, ","));
}

} // namespace

/// Flattens the tracks of one movement into the list that the engine reads.
class ExportWriter {
public:
    using PartNamer = std::function<std::string(const Drawing&)>;

    // Does the whole job, so Tracks is complete once this returns, and partPath is called only
    // from here.
    ExportWriter(const Movement& movement, PartNamer partPath)
        : m_fLength(movement.length), m_partPath(std::move(partPath))
    {
        for (const Track& track : movement.tracks) {
            Write(track, -1);
        }
    }

    const std::vector<std::string>& Tracks() const { return m_vecTracks; }

private:
    // Depth first, parent before children, with -1 for a track at the top. A track with two
    // children followed by a second track gives the parents -1, 0, 0, -1.
    void Write(const Track& track, int parent)
    {
        std::vector<std::string> channels;
        for (std::size_t channel = 0; channel < kChannelNames.size(); ++channel) {
            const Keys keys = track.KeysOf(static_cast<Track::Channel>(channel), m_fLength);
            if (!keys.empty()) {
                channels.push_back(fmt::format(R"("{}":{})", kChannelNames[channel], KeysText(keys)));
            }
        }
        // Stays empty for a track that only groups others. Otherwise it ends in a comma, because
        // "parent" follows directly.
        std::string picture;
        if (track.m_picture) {
            picture = fmt::format(R"("picture":"{}","anchor":[{}],"additive":{},"tint":[{},{},{}],)",
                                  m_partPath(*track.m_picture), fmt::join(track.m_anchor, ","), track.m_bAdditive,
                                  track.m_tint.Red(), track.m_tint.Green(), track.m_tint.Blue());
        }
        // Must be read before the push, when the size is still this track's own position.
        const int index = static_cast<int>(m_vecTracks.size());
        m_vecTracks.push_back(
            fmt::format(R"({{{}"parent":{},"keys":{{{}}}}})", picture, parent, fmt::join(channels, ",")));
        for (const Track& child : track.m_vecChildren) {
            Write(child, index);
        }
    }

    double m_fLength;
    PartNamer m_partPath;
    std::vector<std::string> m_vecTracks;
};

void Book::Animation(const std::string& path, double width, double height, const std::vector<Movement>& movements,
                     Where where)
{
    std::vector<std::string> texts;
    for (const Movement& movement : movements) {
        const ExportWriter writer(movement, [&](const Drawing& picture) { return Part(picture, path, where); });
        // A movement without a name is called by its position, counted from 0: the third becomes
        // "2".
        texts.push_back(fmt::format("{{\"name\":\"{}\",\"length\":{},\"loop\":{},\"tracks\":[\n{}]}}",
                                    movement.name.empty() ? std::to_string(texts.size()) : movement.name,
                                    movement.length, movement.loop, fmt::join(writer.Tracks(), ",\n")));
    }
    Add(path,
        Bytes{fmt::format("{{\"name\":\"{}\",\"size\":[{},{}],\"movements\":[\n{}]}}\n",
                          std::filesystem::path(path).stem().string(), width, height, fmt::join(texts, ",\n"))},
        where);
}

} // namespace art
