/*
 * Gives both wallet pages their panel, close button and scrolling list. ShowRows and ShowEmptyList
 * replace each other's content by tag, and m_pScrollView tells whether there is a list to work on.
 * Closing runs the shrink animation before the page's own handler.
 */
#include "cash/wallet/WalletPage.h"

#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kTagList = 100313;
constexpr int kTagEmptyList = 99;
constexpr Size kListWindow{520, 395};

} // namespace

void WalletPage::AddPanel()
{
    Dim({.picture = ui::kBlackMask, .tag = ui::kTagAltMask, .fadeIn = ui::kMaskFadeSeconds});
    ui::AddButton(PopIn(m_layout.panel),
                  {.pictures = "NewRedEnvelope/Wallet_Close", .at = m_layout.closeAt, .sound = ui::kSoundClose},
                  [this] { CloseCallBack(); });
}

void WalletPage::CloseCallBack()
{
    ShrinkOut([this] { CloseLayerCallBack(); });
}

std::vector<Sprite*> WalletPage::ShowRows(int count)
{
    // Five rows with a pitch of 103 are 515 high, so a listTop of 425 gives a starting offset of
    // 425 - 515 = -90.
    const float height = m_layout.rowPitch * static_cast<float>(count);
    const float topOffset = m_layout.listTop - height;
    const bool keepsPlace = m_pScrollView && count == m_nLastRowCount;
    // The old offset must be read before the old list is removed below.
    const float offset = keepsPlace ? m_pScrollView->Offset() : topOffset;
    m_nLastRowCount = count;

    ui::RemoveTagged(Board(), {kTagList, kTagEmptyList});
    Node& window = ui::AddClip(Board(), m_layout.listMask, m_layout.listAt).Z(100).Tagged(kTagList);
    m_pScrollView = window.Add<ui::DragList>(kListWindow).At(-256, -200);
    m_pScrollView->SetRange(topOffset, m_layout.scrollEnd).SetOffset(offset);

    std::vector<Sprite*> rows;
    // Positions count upwards from the bottom, so starting with count - 1 yields the top row
    // first.
    for (int below = count - 1; below >= 0; --below) {
        const Vec2 at{255, m_layout.rowPitch * static_cast<float>(below)};
        rows.push_back(&ui::AddSprite(m_pScrollView->Rows(), m_layout.row, at).Scaled(1.01f));
    }
    return rows;
}

void WalletPage::ShowEmptyList(const char* picture)
{
    const Node* shown = Board().ChildByTag(kTagEmptyList);
    if (shown && shown->Describe() == picture) {
        return;
    }
    ui::RemoveTagged(Board(), {kTagList, kTagEmptyList});
    // Clearing the handle makes the next list start at its top, even with the same row count.
    m_pScrollView.Reset();
    ui::AddSprite(Board(), picture, Board().Center() + Vec2{0, 37}, 10, kTagEmptyList);
}

void WalletPage::DeleteCallBack(Node& row)
{
    row.RemoveFromParent();
    if (m_pScrollView && m_pScrollView->Rows().ChildCount() == 0) {
        ShowEmptyList("Mail/Mailbox_Tips_2.png");
    }
}
