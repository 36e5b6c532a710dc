// Commands that give the next launch other content than the baked one.
#include "data/xml/PackedXml.h"
#include "drive/Commands.h"
#include "engine/services/Files.h"

namespace drive {
namespace {

// The path is the resource's name, kept below the overlay folder.
void WriteOverlay(Session& session, const std::string& path, std::string_view bytes)
{
    if (!engine::WriteFile(session.game.OverlayFolder() / path, bytes))
        throw Failure("cannot write {}", path);
}

void Replace(Session& session, Arguments& arguments)
{
    const std::string path = arguments.Text();
    // Raw text is written as it stands, even for an .xml resource, so a script can supply content
    // that is not packed.
    if (arguments.Accept("raw"))
        return WriteOverlay(session, path, arguments.Text());
    const std::string source = arguments.Text();
    const auto bytes = engine::ReadFile(session.scriptFolder / source);
    if (!bytes)
        throw Failure("cannot read {}", source);
    // The resource's name decides on packing, not the source file's: `replace a.xml b.txt` packs
    // the text of b.txt.
    WriteOverlay(session, path, path.ends_with(".xml") ? PackXml(*bytes) : *bytes);
}

void Patch(Session& session, Arguments& arguments)
{
    const std::string path = arguments.Text();
    const std::string before = arguments.Text();
    auto text = UnpackXml(engine::GetFiles().Read(path).value_or(""));
    const std::size_t at = text ? text->find(before) : std::string::npos;
    // Nothing is written unless the old text is found, so a patch that no longer matches its
    // resource fails instead of passing unnoticed.
    if (!text || at == std::string::npos)
        throw Failure("{} does not hold \"{}\"", path, before);
    // Only the first match changes, and the new text may differ in length; the whole file is then
    // packed again.
    WriteOverlay(session, path, PackXml(text->replace(at, before.size(), arguments.Text())));
}

const Commands kCommands{
    {"replace", "RESOURCE FILE | RESOURCE raw TEXT: use a file (XML is packed) or these bytes in its place",
     When::Always, Replace},
    {"patch", "RESOURCE OLD NEW: change the first such text in a configuration file", When::Always, Patch},
};

} // namespace
} // namespace drive
