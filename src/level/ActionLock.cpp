/*
 * Keeps the list of nodes that hold the board shut and mirrors it into the shared level state,
 * which other owners read. Take adds a holder, Release removes it, and WatchHolders drops those
 * that have left the layer; whichever of the last two empties the list opens the board. A wrong
 * Take or Release is reported and changes nothing.
 */
#include "level/ActionLock.h"

#include "core/CGameStatusMgr.h"
#include "engine/services/Log.h"
#include "rules/GameRulesInferface.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

using namespace engine;

namespace {

/// The source file from the folder of the sources on, and the line.
std::string Place(const std::source_location& where)
{
    // Cuts after the last "src/", so "/home/src/game/src/level/A.cpp" becomes "level/A.cpp". A
    // path without it stays whole.
    std::string_view file = where.file_name();
    if (const std::size_t sources = file.rfind("src/"); sources != std::string_view::npos)
        file.remove_prefix(sources + 4);
    return fmt::format("{}:{}", file, where.line());
}

} // namespace

void ActionLock::Take(Node& holder, std::source_location where)
{
    if (std::ranges::find(m_vHolders, &holder, [](const Holder& held) { return held.node.Get(); }) !=
        m_vHolders.end()) {
        ReportBreach(fmt::format("The board's lock is taken twice by one holder, at {}", Place(where)));
        return;
    }
    // The place is stored as text, so WatchHolders can still name it once the node is gone.
    m_vHolders.push_back({holder, Place(where)});
    LevelState& state = State();
    state.m_nActionLockCount = static_cast<int>(m_vHolders.size());
    state.m_bInAction = true;
    state.m_bCanOperate = false;
}

void ActionLock::Release(const Node& holder, std::source_location where)
{
    const auto held = std::ranges::find(m_vHolders, &holder, [](const Holder& held) { return held.node.Get(); });
    if (held == m_vHolders.end()) {
        ReportBreach(fmt::format("The board's lock is released by what does not hold it, at {}", Place(where)));
        return;
    }
    m_vHolders.erase(held);
    if (m_vHolders.empty())
        Open();
    else
        State().m_nActionLockCount = static_cast<int>(m_vHolders.size());
}

// The layer itself is the holder here, so pauses do not nest: a second pause is reported as a
// double take, and a single resume ends the first.
void ActionLock::PauseControl(bool pause)
{
    if (pause)
        Take(Layer());
    else
        Release(Layer());
}

void ActionLock::WatchHolders()
{
    const std::size_t before = m_vHolders.size();
    std::erase_if(m_vHolders, [this](const Holder& held) {
        if (held.node.IsChild())
            return false;
        ReportBreach(
            fmt::format("The board's lock is never let go: its holder from {} has left the layer", held.where));
        return true;
    });
    // Without the check on the earlier count, each tick on a board that nobody holds would open it
    // again and run the rules' match check.
    if (m_vHolders.empty() && before > 0)
        Open();
    else
        State().m_nActionLockCount = static_cast<int>(m_vHolders.size());
}

void ActionLock::Open()
{
    LevelState& state = State();
    Rules().CheckErase();
    state.m_bInAction = false;
    state.m_bCanOperate = true;
    state.m_nActionLockCount = 0;
}

void ActionLock::ReportBreach(const std::string& breach) const
{
    if (GameStatus().m_bDeveloperRun)
        LogError("{}", breach);
    else
        LogWarning("{}", breach);
}
