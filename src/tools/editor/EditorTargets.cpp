/*
 * Fills a paged strip with the kinds of target a level may ask for, and keeps a row of icons in
 * step with the level's own target map. A tap on a strip item stores its tool id in the shared
 * context and asks for a count; AddTarget enters a target with its icon, and a tap on an icon
 * takes both away. The list from ListKinds links tool ids to target keys. AddTargetChoosedShow has
 * to run before the paging callbacks, since it sets the scroll view they move.
 */
#include "tools/editor/EditorTargets.h"

#include "data/CConfigFileMgr.h"
#include "engine/actions/Actions.h"
#include "tools/editor/EditorWidgets.h"
#include "ui/Buttons.h"
#include "ui/Sprites.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace editor {
namespace {

constexpr float kPitch = 84;
constexpr float kPageStep = 400;
// The offset runs from 0 at the strip's start down to this, four steps of kPageStep. It is a fixed
// number and does not follow the number of kinds.
constexpr float kLastPage = -1600;
/// An icon's tag is this much above that of its strip item.
constexpr int kIconTagOffset = 1000;

/// These target keys count on by the special's kind and the statue's id.
constexpr int kSpecialKeyBase = 30;
constexpr int kStatueKeyBase = 50;

Vec2 IconPosition(int place)
{
    return {738 + kPitch * place, 625.2f};
}

} // namespace

EditorTargets::EditorTargets(EditorContext& context, std::function<void()> askCount)
    : m_context(context), m_askCount(std::move(askCount))
{
}

std::vector<EditorTargets::Kind> EditorTargets::ListKinds()
{
    std::vector<Kind> kinds{
        {2001, TargetKey::Score, "GameEditor/ui_Editor_Score.png"},
        {2002, TargetKey::Ice, "GameLayer/ui_SpecialPlay_Ice_1.png"},
    };
    // Each tool id is one above the last entry's, so the first key gets 2003. An entry put in or
    // moved here shifts the ids behind it, up to the statues.
    const auto addNext = [&kinds](int key, std::string picture) {
        kinds.push_back({kinds.back().tool + 1, key, std::move(picture)});
    };
    for (int key = TargetKey::FirstKey; key <= TargetKey::LastKey; ++key)
        addNext(key, fmt::format("GameLayer/ui_Game_Key_{}.png", key));
    for (int color = ElementColor::First; color <= ElementColor::Last; ++color)
        addNext(color, fmt::format("GameEditor/qiu{}.png", color));
    // The key follows the special's kind, but the picture follows the place in this list:
    // ColorBall, the first, takes Special_0_1.png whatever its value.
    for (int number = 0; const int special : {SpecialKind::ColorBall, SpecialKind::SquareBomb,
                                              SpecialKind::TriangleBomb, SpecialKind::Line, SpecialKind::Butterfly})
        addNext(kSpecialKeyBase + special, fmt::format("GameEditor/Special_{}_1.png", number++));

    // Statues do not count on from the last entry, so a gap in their ids shifts nothing: id 5
    // would give tool 2025 and key 55.
    for (const auto& [id, statue] : CConfigFileMgr::instance()->getSpecialCollectData()) {
        // A further statue's key would be the birdhouse's, or another one's.
        if (id >= 0 && kStatueKeyBase + id < TargetKey::Bird)
            kinds.push_back({2020 + id, kStatueKeyBase + id, statue.Icon});
    }
    kinds.push_back({2101, TargetKey::Crystal, "GameLayer/FirstStage/FirstLevel_TargetShow.png"});
    kinds.push_back({2056, TargetKey::Diamond, "GameLayer/Special/MoonGrass_CollectIcon.png"});
    kinds.push_back({2057, TargetKey::Fruit, "GameLayer/Special/Obstacle_DropFruit.png"});
    kinds.push_back({2058, TargetKey::Stone, "GameLayer/Special/SpecialStone.png"});
    kinds.push_back(
        {2070, TargetKey::Bird, "ChooseItemLayer/BirdHouse_CollectIcon.png", "GameEditor/BirdHouse_CollectIcon.png"});
    return kinds;
}

const EditorTargets::Kind* EditorTargets::KindOfKey(int key) const
{
    // A file may hold keys that the strip does not offer; these borrow the icon of a neighbour.
    const int shownKey = key == kSpecialKeyBase + 1 ? kSpecialKeyBase : std::min<int>(key, TargetKey::Crystal);
    // Key 31 is looked up as 30 here, and a key above Crystal as Crystal.
    const auto found = std::ranges::find(m_vecKinds, shownKey, &Kind::key);
    return found == m_vecKinds.end() ? nullptr : &*found;
}

void EditorTargets::AddTargetChoosedShow()
{
    constexpr float kHeight = 72;
    ScrollView& view = AddPagedView(m_context.layer, {688.8f, 733.2f, 531.6f, kHeight},
                                    ScrollView::Direction::Horizontal, {kPitch * m_vecKinds.size(), kHeight});
    Menu& menu = ui::AddMenu(view.Container(), 210);
    for (int place = 0; const Kind& kind : m_vecKinds) {
        Button& item = menu.Add<Button>(kind.picture, kind.picture).At(54 + kPitch * place++, kHeight / 2);
        item.Tagged(kind.tool).Scaled(kIconScale).OnTap([this](Button& tapped) { menuChooseBigStageCallback(tapped); });
    }

    // The menu hears only of touches inside the view, or its hidden items would lie over the board.
    menu.SetTouchEnabled(false);
    view.Container().OnTouch({
        .began = [&](const Touch& touch) { return view.HitTest(touch.location) && menu.TouchBegan(touch); },
        .moved = [&](const Touch& touch) { menu.TouchMoved(touch); },
        .ended = [&](const Touch& touch) { menu.TouchEnded(touch); },
        .cancelled = [&] { menu.TouchCancelled(); },
    });
    m_pTargetScroll = view;
}

void EditorTargets::menuTargetFrontCallback()
{
    PageStrip(kPageStep);
}

void EditorTargets::menuTargetNextCallback()
{
    PageStrip(-kPageStep);
}

void EditorTargets::ShowLevel()
{
    // The place counts on even for a key without an icon, so an icon stands at its target's index
    // in the map. RemoveTarget counts the same way.
    for (int place = 0; const auto& [key, count] : m_context.Level().Target.Value) {
        if (const Kind* kind = KindOfKey(key))
            AddIcon(key, kind->tool, kind->loadedPicture, place);
        ++place;
    }
}

const EntryRange* EditorTargets::CountRange(int tool) const
{
    const auto kind = std::ranges::find(m_vecKinds, tool, &Kind::tool);
    if (kind == m_vecKinds.end())
        return nullptr;
    return kind->key == TargetKey::Score ? &kScoreTargetRange : &kTargetCountRange;
}

bool EditorTargets::AddTarget(int tool, int count)
{
    const auto kind = std::ranges::find(m_vecKinds, tool, &Kind::tool);
    if (kind == m_vecKinds.end())
        return false;
    std::map<int, int>& targets = m_context.Level().Target.Value;
    // Read before the insertion, so the new icon goes behind the last one even if its key sorts
    // earlier; the next RemoveTarget lays the row out by key.
    const int place = static_cast<int>(targets.size());
    // A count that is already there stays as it is and gets no second icon, yet the answer is
    // true. The count is not compared with CountRange here.
    if (targets.try_emplace(kind->key, count).second)
        AddIcon(kind->key, tool, kind->picture, place);
    return true;
}

void EditorTargets::menuChooseBigStageCallback(Button& item)
{
    item.Faded(tools::kTouchedOpacity).Run(FadeTo(0.2f, 255));
    m_context.m_nCurrentTool = item.Tag();
    m_askCount();
}

void EditorTargets::PageStrip(float step)
{
    const Vec2 offset = m_pTargetScroll->ContentOffset();
    // From -1400, a step of -400 gives -1800, which is held at -1600.
    m_pTargetScroll->ScrollTo({std::clamp(offset.x + step, kLastPage, 0.0f), offset.y});
}

void EditorTargets::AddIcon(int key, int tool, const std::string& picture, int place)
{
    Sprite& icon = ui::AddSprite(m_context.layer, picture, IconPosition(place), kControlZ, tool + kIconTagOffset);
    // The target must be in the level's map by now, since at() throws for a missing key.
    AddNumber(icon, m_context.Level().Target.Value.at(key));
    // Key and tag are held by value, because the tap removes the icon itself.
    OnTap(icon, {}, [this, key, tag = icon.Tag()] {
        m_context.m_nCurrentTool = tag;
        RemoveTarget(key);
    });
    m_mapIcons[key] = icon;
}

void EditorTargets::RemoveTarget(int key)
{
    std::map<int, int>& targets = m_context.Level().Target.Value;
    targets.erase(key);
    m_mapIcons[key].Remove();
    m_mapIcons.erase(key);

    // Closes the gap: with keys 1, 30 and 55, removing 30 moves the icon of 55 from place 2 to
    // place 1, from x 906 to 822.
    for (int place = 0; const auto& [other, count] : targets) {
        if (const auto icon = m_mapIcons.find(other); icon != m_mapIcons.end())
            icon->second->SetPosition(IconPosition(place));
        ++place;
    }
}

} // namespace editor
