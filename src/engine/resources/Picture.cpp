#include "engine/resources/Picture.h"

#include "engine/render/Texture.h"
#include "engine/resources/ResourceCache.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"

#include <fstream>

namespace engine {
namespace {

// A downloaded picture is an avatar, drawn about a hundred points wide: this covers it a few times over on the densest
// screen. It arrives on the game's thread, so one far larger is refused by its header before a row is decoded.
constexpr int kLongestDownloadedSide = 1024;

std::optional<Size> MeasureFile(std::string_view path)
{
    // A PNG tells its size in its first bytes; a JPEG may do so anywhere.
    std::string head(32, '\0');
    if (!std::ifstream(GetFiles().FullPath(path), std::ios::binary).read(head.data(), std::ssize(head))) {
        return std::nullopt;
    }
    const std::optional<Size> size = Image::Measure(head);
    return size ? size : Image::Measure(GetFiles().Read(path).value_or(""));
}

std::shared_ptr<Texture> OpenTexture(std::string_view path)
{
    const std::optional<Size> size = MeasureFile(path);
    if (!size) {
        LogErrorOnce("Cannot read the picture {}", path);
        return nullptr;
    }
    const std::string name(path);
    return Texture::OfFile(name, *size, [name] { return Image::Decode(GetFiles().Read(name).value_or("")); });
}

} // namespace

Picture::Picture(std::string_view path)
    : Picture(path.empty() ? nullptr : ResourceCache::Current().textures.Get(path, OpenTexture))
{
}

Picture::Picture(std::shared_ptr<Texture> texture)
    : m_pTexture(std::move(texture)), m_region({}, m_pTexture ? m_pTexture->GetSize() : Size())
{
}

Picture Picture::Frame(std::string_view name)
{
    const auto& frameAtlases = ResourceCache::Current().frameAtlases;
    if (const auto home = frameAtlases.find(name); home != frameAtlases.end()) {
        if (const std::shared_ptr<const Atlas> atlas = GetAtlas(home->second); atlas && atlas->contains(name)) {
            return atlas->find(name)->second;
        }
    }
    LogErrorOnce("No loaded atlas has the frame {}", name);
    return {};
}

Picture Picture::FromBytes(std::string bytes)
{
    Image image = Image::Decode(bytes, kLongestDownloadedSide);
    if (image.IsEmpty()) {
        return {};
    }
    const Size size(image.width, image.height);
    return Picture(std::make_shared<Texture>("", size, [image = std::move(image)] { return image; }));
}

bool Picture::Exists(std::string_view path)
{
    return ResourceCache::Current().textures.Contains(path) || MeasureFile(path);
}

Picture Picture::Part(Rect region) const
{
    Picture part = *this;
    part.m_region = m_region.Intersection({m_region.Origin() + region.Origin(), region.Extent()});
    return part;
}

Picture Picture::Named(std::string name) const
{
    Picture named = *this;
    named.m_pFrameName = std::make_shared<const std::string>(std::move(name));
    return named;
}

const std::string& Picture::Name() const
{
    static const std::string kNameless;
    if (m_pFrameName) {
        return *m_pFrameName;
    }
    return m_pTexture ? m_pTexture->Name() : kNameless;
}

} // namespace engine
