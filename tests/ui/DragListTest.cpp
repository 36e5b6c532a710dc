/*
 * Drags and taps a list of buttons by screen position and checks which rows fire and where the
 * offset ends. A row's height on screen is 300 + 100 + 200 * row + offset, which is what ties the
 * tapped points to rows.
 */
#include "ui/DragList.h"
#include "support/ScreenTest.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

/// Ten rows, 200 apart, behind a window from y 300 to 700. Row 9 starts at its top.
class DragListTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        m_list = RunningScene().Add<ui::DragList>(Size{400, 400}).At(100, 300).SetRange(-1600, 0);
        for (int row = 0; row < 10; ++row) {
            Node& holder = m_list->Rows().Add<Node>().At(200, 100 + 200 * row);
            ui::AddButton(holder, {.pictures = ui::kRewardCoinPicture}, [this, row] { m_vecFired.push_back(row); });
        }
    }

    Handle<ui::DragList> m_list;
    std::vector<int> m_vecFired;
};

TEST_F(DragListTest, ButtonsFireOnlyOnATapInsideTheWindow)
{
    // At offset -1600 row 9 is at 600 and fires. Row 7 is at 200, below the window, and does not.
    // Dragging by 200 fires nothing but moves row 7 to 400, where the last tap hits it.
    Tap({300, 600});
    Tap({300, 200});
    m_game.Drag({300, 400}, {300, 600});
    Tap({300, 400});
    EXPECT_THAT(m_vecFired, testing::ElementsAre(9, 7));
}

TEST_F(DragListTest, StopsAtItsEndsAndGlidesOnlyIfAsked)
{
    m_game.Drag({300, 600}, {300, 100});
    EXPECT_EQ(m_list->Offset(), -1600);

    m_game.Drag({300, 400}, {300, 700});
    m_game.Wait(1);
    EXPECT_NEAR(m_list->Offset(), -1300, 1);

    m_list->SetGlides();
    m_game.Drag({300, 400}, {300, 700});
    m_game.Wait(1);
    // The finger alone brings -1300 to -1000; anything beyond that is glide.
    EXPECT_GT(m_list->Offset(), -800);

    m_game.Drag({300, 100}, {300, 900});
    m_game.Wait(1);
    EXPECT_EQ(m_list->Offset(), 0);
}

} // namespace
