#pragma once

#include "engine/nodes/Button.h"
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
    /// In the place that it has now, which may be off the screen.
    void Rebuild(ChestKind kind);

    void Claim(ChestKind kind);
    void ShowBoard(ChestKind kind);
    void menuCloseChestCallback();

    engine::Handle<engine::Button> m_pLevelChest;
    engine::Handle<engine::Button> m_pStarChest;
};
