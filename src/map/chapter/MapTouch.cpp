/*
 * Feeds touches on a hidden, screen-centred mask to MapScroller and carries out the steps it
 * returns on the map's pages. A touch stops any glide, its moves drag the map, and its end may
 * start the glide timer or pass a tap on to the pages. The offset is read from the scroll view
 * each time, so no second copy has to be kept in step.
 */
#include "map/chapter/MapTouch.h"

#include "map/chapter/MapPages.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kMaskZ = 20;
constexpr const char* kGlideTimer = "MoveScorllTimeSheduler";

} // namespace

void MapTouch::Listen()
{
    // Takes the lowest offset once, so the pages must be built before this is called.
    m_scroller = MapScroller(Map().Pages().LowestOffset());

    // Only its box matters: a hidden node still hears touches, and costs no drawing.
    Sprite& mask = ui::AddSprite(Map(), "SelectStage/ui_MengBan.png", ui::ScreenCenter(), kMaskZ).Hidden();
    mask.OnTouch({
        .began = [this, &mask](const Touch& touch) { return TouchBegan(mask, touch); },
        .moved = [this, &mask](const Touch& touch) { TouchMoved(mask, touch); },
        .ended = [this](const Touch& touch) { TouchEnded(touch); },
    });
}

bool MapTouch::TouchBegan(const Node& mask, const Touch& touch)
{
    // Done before the hit test, so even a touch that misses the mask stops the glide and brings
    // the UI back.
    Map().StopTimer(kGlideTimer);
    Post(ui::notify::kShowUiOver);
    m_touchPos = mask.ToLocal(touch.location);
    m_scroller.Press();
    return mask.HitTest(touch.location);
}

void MapTouch::TouchMoved(const Node& mask, const Touch& touch)
{
    const Vec2 position = mask.ToLocal(touch.location);
    Apply(m_scroller.Drag(Offset(), position.y - m_touchPos.y));
    // Each move is measured from the one before, not from where the touch began.
    m_touchPos = position;
}

void MapTouch::TouchEnded(const Touch& touch)
{
    const MapScroller::Step step = m_scroller.Release(Offset());
    // A release moves the map by 0; this call matters for showing the UI.
    Apply(step);
    if (step.glides)
        Map().Every(0.01f, kGlideTimer, [this] { MoveScorllTimeSheduler(); });
    if (step.isTap)
        Map().Pages().ForwardTap(touch);
}

void MapTouch::MoveScorllTimeSheduler()
{
    const MapScroller::Step step = m_scroller.Glide(Offset());
    Apply(step);
    // The glide's last move has already been applied when the timer stops.
    if (!step.glides)
        Map().StopTimer(kGlideTimer);
}

void MapTouch::Apply(const MapScroller::Step& step)
{
    Map().Pages().setScorllOffect(step.move, true);
    if (step.hidesUi)
        Post(ui::notify::kCloseUiOver);
    if (step.showsUi)
        Post(ui::notify::kShowUiOver);
}

float MapTouch::Offset() const
{
    return Map().Pages().View().ContentOffset().y;
}
