/*
 * Reads resources for the caches of the current Director. GetAtlas answers from the cache and
 * calls ReadAtlas only on a miss, which cuts the sheet's picture into named frames.
 */
#include "engine/resources/ResourceCache.h"

#include "engine/app/Director.h"
#include "engine/resources/PropertyList.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

std::shared_ptr<const Atlas> ReadAtlas(std::string_view path)
{
    const std::optional<PropertyList> plist = PropertyList::Load("atlas", path);
    if (!plist) {
        return nullptr;
    }
    if (!plist->Has("frames") || !plist->Has("texture")) {
        LogErrorOnce("The atlas {} lacks its frames or its texture", path);
        return nullptr;
    }
    // The sheet's path in the file is relative to the property list, not to the working directory.
    const Picture sheet(PathBeside(path, plist->Text("texture")));
    auto atlas = std::make_shared<Atlas>();
    for (const PropertyList& frame : plist->Find("frames")->entries) {
        const Rect region(frame.Number("x"), frame.Number("y"), frame.Number("width"), frame.Number("height"));
        // Part clips the region to the sheet, and a number missing from the frame counts as 0. All
        // frames share the sheet's one texture.
        atlas->emplace(frame.key, sheet.Part(region).Named(frame.key));
    }
    return atlas;
}

} // namespace

ResourceCache& ResourceCache::Current()
{
    return Director::Current().GetResources();
}

std::optional<std::string> ReadResource(std::string_view kind, std::string_view path)
{
    std::optional<std::string> bytes = GetFiles().Read(path);
    if (!bytes) {
        LogErrorOnce("Cannot read the {} {}", kind, path);
    }
    return bytes;
}

std::shared_ptr<const Atlas> GetAtlas(std::string_view plistPath)
{
    return ResourceCache::Current().atlases.Get(plistPath, ReadAtlas);
}

std::string PathBeside(std::string_view path, std::string_view name)
{
    // For example, "ui/a.plist" and "../img/b.png" give "img/b.png". Normalizing lets different
    // spellings of a path share one cache entry.
    return (std::filesystem::path(path).parent_path() / name).lexically_normal().string();
}

} // namespace engine
