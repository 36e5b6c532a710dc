/*
 * Shows the state of the running game to whoever works on a script, as a screenshot in the output
 * folder or as a printed tree of the visible nodes.
 */
#include "drive/Commands.h"
#include "engine/app/Director.h"
#include "harness/NodeSearch.h"

namespace drive {
namespace {

void Shot(Session& session, Arguments& arguments)
{
    const std::filesystem::path file = session.outputFolder / arguments.Text();
    // A failure here needs no report of its own, since saving the screenshot then fails below.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!engine::Director::Current().SaveScreenshot(file))
        throw Failure("cannot write {}", file.string());
}

void PrintNode(const engine::Node& node, int depth)
{
    const std::string shows = node.Describe();
    const engine::Rect box = node.WorldBox();
    // An empty text padded to twice the depth makes the indent, so depth 3 gives six spaces.
    fmt::print("{:{}}{}", "", depth * 2, dev::ClassName(node));
    if (!shows.empty())
        fmt::print(" \"{}\"", shows);
    if (node.Tag() != engine::kNoTag)
        fmt::print(" #{}", node.Tag());
    fmt::print(" z {} [{:.0f} {:.0f} {:.0f}x{:.0f}]\n", node.ZOrder(), box.x, box.y, box.width, box.height);
}

const Commands kCommands{
    {"shot", "FILE.png: take a screenshot", When::WhileRunning, Shot},
    {"tree", ": print the visible nodes: class, picture or text, tag, z, [left bottom size]", When::WhileRunning,
     [](Session&, Arguments&) { dev::ForEachShown(PrintNode); }},
};

} // namespace
} // namespace drive
