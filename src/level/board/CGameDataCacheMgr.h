#pragma once

#include "engine/scene/Node.h"

#include <map>
#include <vector>

/// Pools of ready-made nodes: element sprites (whose type is their colour), score labels, stripes and lights.
class CGameDataCacheMgr {
public:
    static constexpr int kScoreLabel = 0;
    static constexpr int kLineStripe = 9;
    static constexpr int kLight = 10;

    CGameDataCacheMgr() { Init(); }

    /// Sets the default pool sizes.
    void Init();
    /// Sets the sizes of the pools that are loaded from now on.
    void Init(const std::map<int, int>& sizes);
    void LoadCacheData(const std::vector<int>& types);

    /// A node as good as new, or null when none is free. Only elements have to be given back; the other types are
    /// reused in turn.
    engine::Ref<engine::Node> UseCacheData(int type);
    void DoneUseCacheData(int type, const engine::Node* object);
    bool CheckDataIsCacheData(int type, const engine::Node* object);
    /// Frees every node.
    void ResetDataStatus();

private:
    struct CacheData {
        bool m_bInUse = false;
        engine::Ref<engine::Node> m_pData;
    };

    CacheData* Find(int type, const engine::Node* object);

    std::map<int, std::vector<CacheData>> m_mapCacheData;
    std::map<int, int> m_mapCacheSize;
};
