#pragma once

#include "engine/scene/Layer.h"
#include "ui/Sounds.h"
#include "ui/Sprites.h"

namespace ui {

/// How a board arrives.
struct BoardEntry {
    float fromY = 1380; ///< Where a dropping board starts, in the design area.
    int z = 1;
    int tag = kTagBoard;
    const char* sound = kSoundPanelOut; ///< "" for none.
    engine::Callback<> onArrived{};
};

/// The frame of every panel: a layer that keeps all touches from what lies behind it, with a mask, a board that drops
/// or pops in, one way out, and a place to wait while another panel is open. A screen calls these from its `init`.
class ModalPanel : public engine::Chainable<ModalPanel, engine::Layer> {
public:
    static constexpr engine::Vec2 ParkPosition{-20000, -20000};
    /// Where a panel waits for a reward panel that it has opened.
    static constexpr engine::Vec2 kNearParkPosition{-2000, -2000};

    ModalPanel();

    engine::Sprite& Dim(const MaskStyle& style = {});

    /// Drops the board from above the screen to `restY` of the design area.
    engine::Sprite& DropIn(engine::Picture picture, float restY, const BoardEntry& entry = {});
    /// Pops the board in at `y` of the design area.
    engine::Sprite& PopIn(engine::Picture picture, float y = 480, const BoardEntry& entry = {});
    /// Only places the board, for a panel with an entrance of its own.
    engine::Sprite& AddBoard(engine::Picture picture, engine::Vec2 at, const BoardEntry& entry = {});

    /// The board that one of the three above has made.
    engine::Sprite& Board() const { return *m_board; }
    bool HasBoard() const { return m_board.IsChild(); }

    // The ways out. Each stops the buttons, and in the end calls `then` and removes the panel.
    // Only the first counts: a later one does nothing and returns false.

    bool CloseNow(engine::Callback<> then = {});
    /// The board swings up to `toY` of the design area.
    bool SlideOut(engine::Callback<> then = {}, float toY = 1440);
    /// The board shrinks to 0.7 while the mask fades, in 0.1 s.
    bool ShrinkOut(engine::Callback<> then = {});
    /// The board runs an exit of the panel's own.
    bool CloseAfter(engine::Action boardExit, engine::Callback<> then = {});
    bool IsClosing() const { return m_bClosing; }

    /// Moves the panel out of sight, where it takes no touches unless SetSwallowsWhileParked says so.
    void Park(engine::Vec2 position = ParkPosition);
    /// Parks until the notification is posted. The panel goes on observing it, always with the first `onBack`.
    void ParkUntil(std::string_view notification, engine::Callback<> onBack = {});
    void Unpark();
    bool IsParked() const { return m_bParked; }
    /// For a panel that is the only blocker of the one that it opens.
    void SetSwallowsWhileParked(bool swallows) { m_bSwallowsWhileParked = swallows; }

protected:
    /// A touch that none of the panel's children took has ended.
    virtual void OnTouchEnded(const engine::Touch& /*touch*/) {}

private:
    bool BeginClosing();

    engine::Handle<engine::Sprite> m_mask;
    engine::Handle<engine::Sprite> m_board;
    bool m_bClosing = false;
    bool m_bParked = false;
    bool m_bSwallowsWhileParked = false;
};

} // namespace ui
