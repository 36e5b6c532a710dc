/*
 * Puts textures on the GPU when they are first placed: small pictures together on shared pages,
 * large ones and canvases as singles. A slot refers weakly to its GPU texture, so dropping a page
 * or single makes the slot expire, and the next Place() fills it again. Pixels of files can be
 * found by name and reused without decoding. Collect() decides what is dropped, so slots obtained
 * before it must be asked for again.
 */
#include "engine/render/TextureStore.h"

#include "engine/services/Log.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kPageSide = 2048;
constexpr float kLongestPackedSide = 1024;
constexpr float kLargestPackedArea = 400 * 400;
/// Of singles that nobody draws any more: about as much as a level's effects use.
constexpr float kMostDroppedPixels = 1024 * 1024;

// Both limits count: 1024 by 100 is small, but 1024 by 200 exceeds the area.
bool IsSmall(Size size)
{
    return std::max(size.width, size.height) <= kLongestPackedSide && size.width * size.height <= kLargestPackedArea;
}

/// Answers whether every pixel is opaque.
bool Premultiply(Image& image)
{
    bool opaque = true;
    for (Color& pixel : image.pixels) {
        if (const unsigned alpha = pixel.a; alpha != 255) {
            // Adding 127 rounds to the nearest value: 1 at an alpha of 128 becomes 1 and not 0.
            pixel.r = static_cast<std::uint8_t>((pixel.r * alpha + 127) / 255);
            pixel.g = static_cast<std::uint8_t>((pixel.g * alpha + 127) / 255);
            pixel.b = static_cast<std::uint8_t>((pixel.b * alpha + 127) / 255);
            opaque = false;
        }
    }
    return opaque;
}

/// Repeats the outermost pixels once more, so that filtering never reaches a neighbour on the page.
Image WithBorder(const Image& image)
{
    // A picture of 2 by 1 becomes 4 by 3. It must not be empty, as the clamp needs at least one
    // row.
    Image bordered{image.width + 2, image.height + 2};
    bordered.pixels.reserve(static_cast<std::size_t>(bordered.width) * bordered.height);
    for (int y = -1; y <= image.height; ++y) {
        const auto row = image.pixels.begin() + std::clamp(y, 0, image.height - 1) * image.width;
        bordered.pixels.push_back(row[0]);
        bordered.pixels.insert(bordered.pixels.end(), row, row + image.width);
        bordered.pixels.push_back(row[image.width - 1]);
    }
    return bordered;
}

} // namespace

const Texture::Slot* TextureStore::Place(Texture& texture, bool alone)
{
    // A texture has separate slots for packed and alone, so it may be on the GPU in both ways at
    // once.
    const bool packs = !alone && !texture.m_pContent && IsSmall(texture.m_size);
    Texture::Slot& slot = packs ? texture.m_packed : texture.m_alone;
    if (!slot.life.expired()) {
        return &slot;
    }
    if (texture.m_pContent) {
        slot = AddSingle(texture, texture.m_size);
        // The slot is handed out before it has any pixels; whoever takes the paintings must fill
        // it before it is sampled.
        m_vecPaintings.push_back({slot.gpu, texture.m_pContent});
        return &slot;
    }

    if (const std::optional<Texture::Slot> kept = FindKept(texture, packs)) {
        slot = *kept;
        return &slot;
    }

    Image image = texture.m_decode ? texture.m_decode() : Image();
    if (image.IsEmpty()) {
        // Dropping the decoder keeps a failed picture from being decoded again at every call.
        if (std::exchange(texture.m_decode, nullptr)) {
            LogErrorOnce("Cannot decode the picture {}", texture.Name());
        }
        return nullptr;
    }
    const bool opaque = Premultiply(image);
    // The decoded size may differ from the announced one, so it is tested again before packing.
    if (packs && IsSmall({image.width, image.height})) {
        slot = Pack(image);
        if (texture.m_bFromFile) {
            m_mapPackedByName.insert_or_assign(texture.m_strName, slot);
        }
    } else {
        slot = AddSingle(texture, {image.width, image.height});
        slot.gpu->Write(image, 0, 0);
        slot.gpu->SetOpaque(opaque);
    }
    return &slot;
}

// White from the page already in use lets plain fills share a texture with the pictures around
// them. The reference lasts only until pages are added or cleared.
const Texture::Slot& TextureStore::White(const GpuTexture* preferred)
{
    for (const Page& page : m_vecPages) {
        if (page.gpu.get() == preferred) {
            return page.white;
        }
    }
    return m_vecPages.empty() ? AddPage().white : m_vecPages.front().white;
}

void TextureStore::Collect(bool sceneChanged)
{
    KeepDroppedSingles();

    // Room on a page is never given back. Starting afresh brings what is in use now together again.
    if (m_vecPages.size() > m_nPageLimit) {
        // Clearing the pages expires their slots, so pictures still in use are decoded or found
        // again when next placed.
        m_vecPages.clear();
        ++m_nPageLimit; // The scene may really need that many.
    } else if (sceneChanged && m_vecPages.size() > 1) {
        m_vecPages.clear();
    }
    if (m_vecPages.empty()) {
        // With no page left, each slot in the map has expired.
        m_mapPackedByName.clear();
    }
}

TextureStore::Page& TextureStore::AddPage()
{
    Page& page = m_vecPages.emplace_back(
        Page{std::make_shared<GpuTexture>(Size(kPageSide, kPageSide)), ShelfPacker(kPageSide), {}});
    // Only small pictures are packed (see IsSmall), and any of them fits an empty page.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    page.white = *PackInto(page, WithBorder({1, 1, {colors::kWhite}}));
    // Shrunk to the centre of a white pixel with a white border, so that filtering meets nothing
    // but white.
    page.white.uv = {page.white.uv.Center(), Size()};
    return page;
}

Texture::Slot TextureStore::Pack(const Image& image)
{
    const Image bordered = WithBorder(image);
    for (Page& page : m_vecPages) {
        if (const std::optional<Texture::Slot> slot = PackInto(page, bordered)) {
            return *slot;
        }
    }
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): as above, a new page takes it.
    return *PackInto(AddPage(), bordered);
}

std::optional<Texture::Slot> TextureStore::PackInto(Page& page, const Image& bordered)
{
    const std::optional<Vec2> corner = page.packer.Take({bordered.width, bordered.height});
    if (!corner) {
        return std::nullopt;
    }
    page.gpu->Write(bordered, static_cast<int>(corner->x), static_cast<int>(corner->y));
    // Leaves out the border: a picture of 100 by 50 at the corner (0, 0) starts at 1 / 2048 and is
    // 100 / 2048 wide.
    const Rect uv((*corner + Vec2(1, 1)) / kPageSide, Size(bordered.width - 2, bordered.height - 2) * (1 / kPageSide));
    return Texture::Slot{page.gpu.get(), page.gpu, uv};
}

Texture::Slot TextureStore::AddSingle(const Texture& user, Size size)
{
    // The empty name marks pixels that no later texture can ask for, so they are not kept once
    // their user is gone.
    const Single& single = m_vecSingles.emplace_back(
        Single{std::make_shared<GpuTexture>(size), user.m_pLife, user.m_bFromFile ? user.m_strName : ""});
    return {single.gpu.get(), single.gpu, {0, 0, 1, 1}};
}

/// Where the pixels of a file that an earlier texture had placed still are.
std::optional<Texture::Slot> TextureStore::FindKept(const Texture& texture, bool packs)
{
    if (!texture.m_bFromFile) {
        return std::nullopt;
    }
    if (const auto kept = m_mapPackedByName.find(texture.m_strName);
        packs && kept != m_mapPackedByName.end() && !kept->second.life.expired()) {
        return kept->second;
    }
    const auto kept = std::ranges::find(m_vecDroppedSingles, texture.m_strName, &Single::name);
    if (kept == m_vecDroppedSingles.end()) {
        return std::nullopt;
    }
    // The pixels pass from the dropped singles to the new user, whose life now decides how long
    // they stay.
    const Single& single = m_vecSingles.emplace_back(Single{kept->gpu, texture.m_pLife, texture.m_strName});
    m_vecDroppedSingles.erase(kept);
    return Texture::Slot{single.gpu.get(), single.gpu, {0, 0, 1, 1}};
}

/// Frees the singles that nobody uses, but for the files' most recent ones.
void TextureStore::KeepDroppedSingles()
{
    for (Single& single : m_vecSingles) {
        if (single.user.expired() && !single.name.empty()) {
            m_vecDroppedSingles.push_back(std::move(single));
        }
    }
    // Also removes the singles just moved from, since moving leaves their weak pointer empty and
    // thus expired.
    std::erase_if(m_vecSingles, [](const Single& single) { return single.user.expired(); });

    float pixels = 0;
    // Adds up sizes from the newest back. The single that exceeds the limit goes, with all older
    // ones: after a newest of 1000 by 1000, one of 300 by 300 makes 1,090,000 pixels and is freed.
    // If the limit is not exceeded, the range to erase is empty.
    const auto newest =
        std::ranges::find_if(m_vecDroppedSingles.rbegin(), m_vecDroppedSingles.rend(), [&](const Single& single) {
            pixels += single.gpu->GetSize().width * single.gpu->GetSize().height;
            return pixels > kMostDroppedPixels;
        });
    m_vecDroppedSingles.erase(m_vecDroppedSingles.begin(), newest.base());
}

} // namespace engine
