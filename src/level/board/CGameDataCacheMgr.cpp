/*
 * Keeps one pool of nodes per type, so that play reuses nodes instead of making them. Sizes must
 * be set before a pool is loaded, and a type must be loaded before a node can be taken from it.
 * Taking a node resets it and moves it to the back of its pool, while giving it back merely clears
 * its mark. The pools hold a reference to each node throughout.
 */
#include "level/board/CGameDataCacheMgr.h"

#include "core/CGameStatusMgr.h"
#include "engine/Engine.h"
#include "level/board/ElementLook.h"

#include <algorithm>

using namespace engine;

namespace {

/// Null for a type that no pool holds.
Ref<Node> MakeObject(int type)
{
    if (IsMatchColor(type))
        return Make<Sprite>(ElementPicture(SpecialKind::Plain, type));
    switch (type) {
    case CGameDataCacheMgr::kScoreLabel: return Make<BitmapLabel>("GameLayer/Game_BlastScore.fnt");
    case CGameDataCacheMgr::kLineStripe: return Make<Sprite>("GameLayer/GameLayer_LineStripe.png");
    case CGameDataCacheMgr::kLight: return Make<Sprite>("MainMenuLayer/Main_Light.png");
    default: return nullptr;
    }
}

void ResetObject(Node& object, int type)
{
    // The parent, position, Z order and tag are not touched here, so whoever takes the node sets
    // those it needs.
    object.StopAllActions();
    object.RemoveAllChildren();
    object.Hidden(false).Faded(255).Rotated(0).Scaled(CGameRunningDataMgr::instance()->GetBlankTypeFlag() ? 1 : 0.889f);
    if (IsMatchColor(type))
        static_cast<Sprite&>(object).SetPicture(ElementPicture(SpecialKind::Plain, type));
}

} // namespace

void CGameDataCacheMgr::Init()
{
    Init({{kScoreLabel, 81}, {kLineStripe, 40}, {kLight, 81}});
    for (int color = ElementColor::First; color <= ElementColor::Last; ++color)
        m_mapCacheSize[color] = 40;
}

void CGameDataCacheMgr::Init(const std::map<int, int>& sizes)
{
    // Types missing from `sizes` keep the size they had.
    for (const auto& [type, size] : sizes)
        m_mapCacheSize[type] = size;
}

void CGameDataCacheMgr::LoadCacheData(const std::vector<int>& types)
{
    CGameStatusMgr::instance()->LoadSpriteFrameFromFile("New_GameElement.plist");
    for (const int type : types) {
        // A pool is filled only the first time its type is loaded; a later call leaves it alone,
        // even if the size has changed since. A type without a size gets an empty pool.
        const auto [pool, isNew] = m_mapCacheData.try_emplace(type);
        for (int i = 0; isNew && i < m_mapCacheSize[type]; ++i) {
            if (Ref<Node> object = MakeObject(type))
                pool->second.push_back({false, std::move(object)});
        }
    }
}

Ref<Node> CGameDataCacheMgr::UseCacheData(int type)
{
    const auto found = m_mapCacheData.find(type);
    if (found == m_mapCacheData.end())
        return nullptr;
    std::vector<CacheData>& pool = found->second;
    const auto free = std::ranges::find(pool, false, &CacheData::m_bInUse);
    if (free == pool.end())
        return nullptr;

    // The node handed out goes last, so A B C becomes B C A and the next search starts at B.
    // Labels, stripes and lights stay marked free, so they come round again after a full turn,
    // even if still on show.
    std::rotate(free, free + 1, pool.end());
    CacheData& entry = pool.back();
    entry.m_bInUse = IsMatchColor(type);
    ResetObject(*entry.m_pData, type);
    return entry.m_pData;
}

void CGameDataCacheMgr::DoneUseCacheData(int type, const Node* object)
{
    if (CacheData* entry = Find(type, object))
        entry->m_bInUse = false;
}

bool CGameDataCacheMgr::CheckDataIsCacheData(int type, const Node* object)
{
    return Find(type, object) != nullptr;
}

void CGameDataCacheMgr::ResetDataStatus()
{
    // Only the marks change: a node that is still on show can be handed out again.
    for (auto& [type, pool] : m_mapCacheData) {
        for (CacheData& entry : pool)
            entry.m_bInUse = false;
    }
}

// The pointer is for immediate use, as UseCacheData shuffles the entries of a pool.
CGameDataCacheMgr::CacheData* CGameDataCacheMgr::Find(int type, const Node* object)
{
    const auto pool = m_mapCacheData.find(type);
    if (pool == m_mapCacheData.end())
        return nullptr;
    const auto entry =
        std::ranges::find(pool->second, object, [](const CacheData& data) { return data.m_pData.get(); });
    return entry == pool->second.end() ? nullptr : &*entry;
}
