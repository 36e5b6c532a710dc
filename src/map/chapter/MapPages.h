#pragma once

#include <vector>

#include "engine/nodes/Menu.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "map/chapter/MapLayout.h"
#include "map/chapter/MapPart.h"

class CloudField;
struct SelectStageInfo;

/// The scrolling strip of pages with its stage buttons, bubbles and arrow, and the clouds in front of it.
class MapPages : public MapPart {
public:
    using MapPart::MapPart;

    void AddMoveCloud();
    void InitSelectStageScroll();
    /// Slides the arrow on to a newly reached stage, if there is one.
    void StartLvMove();

    /// Moves the clouds three times as far as `dy` and, if `apply`, the map by `dy`.
    void setScorllOffect(float dy, bool apply);
    void RemoveBubble(int mapStage);
    /// Fires the first bubble or stage button under the finger.
    void ForwardTap(const engine::Touch& touch);

    engine::ScrollView& View() const { return *m_pMapView; }
    float LowestOffset() const;
    /// The menus that get taps, counted from 0; null when there is no such one on the map.
    engine::Menu* TapMenu(int index) const;

private:
    /// Something a page high in the strip.
    struct Sheet {
        engine::Handle<engine::Node> node;
        float y;
    };

    void AddView();
    void AddPage(const SelectStageInfo& info, int page);
    void AddClosingPage(int page);
    engine::Node& AddSheet(const std::string& picture, float y, int z);
    static void AddMirrorsBeside(engine::Sprite& sheet);
    void AddStage(engine::Menu& menu, const SelectStageInfo& info, int page, engine::Vec2 at);
    engine::Button& AddStageButton(engine::Menu& menu, const SelectStageInfo& info, StageLook look, bool numbered);
    void AddArrow(engine::Button& button, int page);
    void AddBubble(engine::Button& button);
    void ArrowMoveOverCallBack();
    void ShowSheetsInView();

    MapGeometry m_geometry;
    int m_nReachMapStage = 1;
    int m_nStagesBuilt = 0;
    float m_fStartOffset = kHighestStartOffset;
    float m_fCloudAnchor = 0; ///< Decides which clouds the map opens on.

    engine::Handle<engine::ScrollView> m_pMapView;
    engine::Handle<CloudField> m_pCloudView;
    engine::Handle<engine::Node> m_pSky;
    std::vector<Sheet> m_vecSheets;
    std::vector<engine::Handle<engine::Menu>> m_vecTapMenus;

    engine::Handle<engine::Node> m_pArrow;
    engine::Handle<engine::Button> m_pPrevNowBtn;
    engine::Handle<engine::Button> m_pPrevPassedBtn;
    engine::Handle<engine::Button> m_pNewLockBtn;
    engine::Handle<engine::Button> m_pNewNowBtn;
};
