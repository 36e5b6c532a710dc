/*
 * Pages the map sideways by one page width at a time and keeps a strip of numbers in step with it.
 * The two buttons work out the new offset and the new page index, and TurnTo then scrolls the map,
 * frees the buttons after a short wait and moves the strip. The page index lives in MapChapters
 * and counts from 1, with one value past the last chapter for a closing page.
 */
#include "map/chapter/MapPager.h"

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "map/chapter/MapChapters.h"
#include "map/chapter/MapPages.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kNumbers = 6;
constexpr int kDots = 2; ///< On either side of the numbers.
constexpr int kItemSpacing = 50;

int PageCount()
{
    return static_cast<int>(CConfigFileMgr::instance()->getSelectStageShowInfo().size());
}

Node& AddStripItem(Node& strip, int number)
{
    // Numbers outside 1 to 6 stand for the dots, which give the first and the last number two
    // neighbours on both sides.
    if (number < 1 || number > kNumbers)
        return strip.Add<Sprite>("SelectStage/ui_SelectStage_Point_1.png").Scaled(0.5f);
    return ui::AddLabel(strip, {.font = "SelectStage/Select_PageNumFont.fnt", .kerning = -3}, number).Scaled(0.7f);
}

} // namespace

void MapPager::AddPageUpDownButton()
{
    Menu& menu = ui::AddMenu(Map(), 100);
    ui::AddButton(menu, {.pictures = "SelectStage/Select_PageLeft", .at = ui::Design(169, 83)}, [this] {
        menuPageUpCallback();
    }).Anchored(anchors::kRight);
    ui::AddButton(menu, {.pictures = "SelectStage/Select_PageRight", .at = ui::Design(461, 83)}, [this] {
        menuPageDownCallback();
    }).Anchored(anchors::kLeft);
}

void MapPager::AddStageNumNotice()
{
    ScrollView& view = Map().Add<ScrollView>(Size(250, 60), ScrollView::Direction::Horizontal);
    view.At(ui::Design(200, 55)).Z(10).SetTouchEnabled(false);
    view.Container().SetContentSize({500, 60});
    // Item 0 gets number -1 and item 2 gets number 1, so a page's item is its index plus one. The
    // initial offset below relies on this too.
    for (int item = 0; item < kNumbers + 2 * kDots; ++item)
        m_vecPageNumItems.emplace_back(
            AddStripItem(view.Container(), item - kDots + 1).At(117 + item * kItemSpacing, 35).Z(1000));
    view.SetContentOffset({-static_cast<float>(PageIndex() + 1) * kItemSpacing, 0});
    m_pPageNumView = view;
}

void MapPager::menuPageDownCallback()
{
    if (std::exchange(m_bPageTurning, true))
        return;
    const float x = Map().Pages().View().ContentOffset().x - kPageWidth;
    // One page width beyond the last chapter, which leaves room for the closing page. With 6
    // chapters the limit is -3840, while chapter 6 itself lies at -3200.
    const auto lastX = static_cast<float>(-kPageWidth * PageCount());
    if (x >= lastX && PageIndex() < PageCount()) {
        ++PageIndex();
        GameStatus().SetJumpFlag(0);
        GameStatus().SetMoveFlag(0);
        GameStatus().SetAddStarFlag(0);
    } else if (x >= lastX) {
        PageIndex() = PageCount() + 1;
    }
    TurnTo(std::max(x, lastX));
}

void MapPager::menuPageUpCallback()
{
    if (m_bPageTurning)
        return;
    const float x = Map().Pages().View().ContentOffset().x + kPageWidth;
    // At the first page the sum is above zero, so the index stays and the offset is held at 0.
    if (x <= 0)
        --PageIndex();
    TurnTo(std::min(x, 0.0f));
}

void MapPager::TurnTo(float x)
{
    ScrollView& map = Map().Pages().View();
    map.ScrollTo({x, map.ContentOffset().y});
    Map().After(0.2f, "ScorllTimeSheduler", [this] { m_bPageTurning = false; });
    if (!m_pPageNumView)
        return;

    // On the closing page the strip stays where the last chapter left it: with 6 chapters, index 6
    // and index 7 both give item 7.
    const int item = PageIndex() <= PageCount() ? PageIndex() + 1 : PageIndex();
    m_pPageNumView->ScrollTo({-static_cast<float>(item) * kItemSpacing, m_pPageNumView->ContentOffset().y});
    AddStageNumMoveShow();
}

void MapPager::AddStageNumMoveShow()
{
    // By distance from the current page's item.
    constexpr int kOpacities[]{255, 240, 235};
    const int current = std::min(PageIndex(), kNumbers) + 1;
    int item = 0;
    for (const Handle<Node>& node : m_vecPageNumItems) {
        const int distance = std::abs(item++ - current);
        // Items more than two places away keep the size and opacity they have.
        if (distance < std::ssize(kOpacities))
            node->Run(Parallel(ScaleTo(0.15f, distance == 0 ? 0.98f : 0.7f), FadeTo(0.15f, kOpacities[distance])));
    }
}

// A reference into MapChapters, so that counting it up or down here changes the index other parts
// read.
int& MapPager::PageIndex() const
{
    return Map().Chapters().m_nPageIndex;
}
