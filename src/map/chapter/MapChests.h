#pragma once

#include "engine/nodes/Button.h"
#include "engine/nodes/ProgressBar.h"
#include "map/chapter/MapPart.h"

enum class ChestKind { Level, Star };

/// The two reward chests under the top bar. A chest is never updated, only built anew.
class MapChests : public MapPart {
public:
    static constexpr const char* kAnimation = "Home/actions/HomeChestAnimation.ExportJson";

    using MapPart::MapPart;

    void Build();
    /// Shows the star chest's new count, with a flash.
    void ReceiveStar();

    engine::Button* ButtonOf(ChestKind kind) const;
    engine::Vec2 PlaceOf(ChestKind kind, bool shown) const;
    /// Where flying stars land, in the world.
    engine::Vec2 StarTarget() const;

private:
    void CheckAndShowLevelGift();
    void CheckAndShowStarGift();
    engine::Button& AddOpenChest(ChestKind kind, int count);
    engine::Button& AddClosedChest(ChestKind kind);
    engine::Button& AddChest(ChestKind kind, const char* picture, engine::Callback<engine::Button&> onTap);
    void AddStarProgress(engine::Button& chest, int pendingStars);
    /// In the place that it has now, which may be off the screen.
    void Rebuild(ChestKind kind);

    void menuGetLevelAwardCallback() { Claim(ChestKind::Level); }
    void menuGetStarAwardCallback() { Claim(ChestKind::Star); }
    void menuLevelAwardCallback() { ShowBoard(ChestKind::Level); }
    void menuStarAwardCallback() { ShowBoard(ChestKind::Star); }
    void LevelAwardEndsCallBack() { AwardEnds(ChestKind::Level); }
    void StarAwardEndsCallBack() { AwardEnds(ChestKind::Star); }
    void Claim(ChestKind kind);
    void AwardEnds(ChestKind kind);
    void ShowBoard(ChestKind kind);
    void menuCloseChestCallback();

    engine::Handle<engine::Button> m_pLevelChest;
    engine::Handle<engine::Button> m_pStarChest;
    engine::Handle<engine::ProgressBar> m_pStarChestBar;
    /// Where a chest that is rebuilt had been; both chests share it.
    engine::Vec2 m_chestPos;
    /// Only the map's first build puts the chests in their home places.
    bool m_bFirstChestLayout = true;
};
