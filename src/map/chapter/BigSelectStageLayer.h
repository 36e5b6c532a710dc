#pragma once

#include <memory>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class MapArrival;
class MapChapters;
class MapChests;
class MapFlights;
class MapLevelEntry;
class MapPager;
class MapPages;
class MapSideDoors;
class MapStory;
class MapTopBar;
class MapTouch;

/// The chapter map, the hub between levels. It is the map's one node: each concern is a MapPart that it owns.
class BigSelectStageLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();

    BigSelectStageLayer();
    ~BigSelectStageLayer() override;
    bool init() override;

    /// Returns to the title screen; only the first call counts.
    void Leave();

    MapArrival& Arrival();
    MapChapters& Chapters();
    MapChests& Chests();
    MapFlights& Flights();
    MapLevelEntry& LevelEntry();
    MapPager& Pager();
    MapPages& Pages();
    MapSideDoors& SideDoors();
    MapStory& Story();
    MapTopBar& TopBar();

private:
    struct Parts;

    void StartTimers();
    void Listen();
    bool onKeyReleased1(engine::Key key);
    void HideUiNotification();
    void ShowUiNotification();
    void GetCashOverNotification();

    std::unique_ptr<Parts> m_pParts;
    bool m_bLeaving = false;
};
