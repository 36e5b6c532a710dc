#pragma once

#include "engine/nodes/Menu.h"
#include "engine/nodes/ScrollView.h"
#include "tools/editor/EditorContext.h"
#include "tools/editor/EntryRange.h"

namespace editor {

/// The strip of target kinds, and the icons of the targets that the level has.
class EditorTargets {
public:
    /// `askCount` opens the count window.
    EditorTargets(EditorContext& context, std::function<void()> askCount);

    void AddTargetChoosedShow();
    void menuTargetFrontCallback();
    void menuTargetNextCallback();

    void ShowLevel();
    /// What the count of this strip item's target may be; none if the tool is not of the strip.
    const EntryRange* CountRange(int tool) const;
    /// Gives the level the target of this strip item, unless it has it. False if the tool is not of the strip.
    bool AddTarget(int tool, int count);

private:
    struct Kind {
        int tool;
        int key;
        std::string picture;
        std::string loadedPicture = picture;
    };

    static std::vector<Kind> ListKinds();
    const Kind* KindOfKey(int key) const;
    void menuChooseBigStageCallback(engine::Button& item);
    void PageStrip(float step);
    void AddIcon(int key, int tool, const std::string& picture, int place);
    void RemoveTarget(int key);

    EditorContext& m_context;
    std::function<void()> m_askCount;
    std::vector<Kind> m_vecKinds = ListKinds();
    engine::Handle<engine::ScrollView> m_pTargetScroll;
    std::map<int, engine::Handle<engine::Node>> m_mapIcons; ///< By target key.
};

} // namespace editor
