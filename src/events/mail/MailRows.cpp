/*
 * Lays out one list of mails from the bottom up and keeps its scroll range in step as rows leave.
 * m_vRows holds the rows that still count; a row is taken out of it as soon as it is dismissed,
 * though its node lives on until the slide ends. Lookups and IsEmpty go by m_vRows and so ignore
 * leaving rows.
 */
#include "events/mail/MailRows.h"

#include "engine/Engine.h"
#include "events/mail/MailRules.h"
#include "ui/DragList.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;
using mail::kRowPitch;

namespace {

constexpr int kTagRowMenu = 101;
constexpr float kSlideSeconds = 0.8f;

struct Layout {
    Vec2 windowCenter;
    Size window;
    int rowX;
};

constexpr Layout kGiftLayout{{267, 376}, {418, 400}, 205};
constexpr Layout kAskLayout{{272, 376}, {400, 400}, 200};

} // namespace

MailRows::MailRows(MailKind kind, const MailList& mails, Callback<Button&> onUse) : m_onUse(std::move(onUse))
{
    const Layout& layout = kind == MailKindGift ? kGiftLayout : kAskLayout;
    m_pList =
        ui::AddClip(*this, "Mail/AeraMask.png", layout.windowCenter).Add<ui::DragList>(layout.window).At(-205, -200);
    if (kind == MailKindAsk) {
        ui::AddSprite(*this, "Mail/shadow.png", {232, 320}, 1).Scaled(1.01f);
    }

    int y = 0;
    for (const MailDataDes& mail : mails) {
        Sprite& row = ui::AddSprite(m_pList->Rows(), "Mail/Mailbox_Mail_Background.png", {layout.rowX, y}, 0, mail.ID);
        m_vRows.push_back(&row.Scaled(1.01f));
        if (kind == MailKindGift) {
            FillGiftRow(row, mail);
        } else {
            FillRow(row, "Mail/Mailbox_Mail_Title_3.png", "XXX asked you for Life", "Mail/Mailbox_Btn_Send_1_0.png",
                    "Mail/Mailbox_Btn_Send_1_1.png");
        }
        y += kRowPitch;
    }

    // At the lowest offset the newest row sits at 345 whatever the count: with 6 mails the offset
    // is 442 - 582 = -140 and the top row is at 485.
    m_nLowestOffset = 442 - y;
    // With 6 mails the range is -140 to 45. With 4 both ends are 54, so there is nothing to
    // scroll.
    m_nHighestOffset = std::max(m_nLowestOffset, 45);
    m_pList->SetRange(static_cast<float>(m_nLowestOffset), static_cast<float>(m_nHighestOffset));
}

void MailRows::FillGiftRow(Node& row, const MailDataDes& gift)
{
    const mail::GiftLook look = mail::LookOf(gift);
    FillRow(row, gift.Value != 0 ? "Mail/Mailbox_Mail_Title_1.png" : "Mail/Mailbox_Mail_Title_2.png", look.text,
            look.button, look.pressed);
}

void MailRows::FillRow(Node& row, const char* title, const std::string& text, const std::string& button,
                       const std::string& pressed)
{
    const float middle = row.Height() / 2;
    ui::AddSprite(row, title, {95, 69}).Anchored(anchors::kLeft);
    ui::AddSprite(row, "Mail/Mailbox_Mail_Portrait_SE.png", {59, middle});
    row.Add<TtfLabel>("fonts/sunset-serial-bold.TTF", 16, text)
        .Anchored(anchors::kLeft)
        .At(106, 34)
        .Tinted({168, 129, 76})
        .SetWrapWidth(220);
    // A gift whose look names no button picture gets a row without one, and ButtonOf returns null
    // for it.
    if (!button.empty()) {
        // The button sits in a menu with a fixed tag; ButtonOf goes through that menu to the
        // button, which shares the row's tag.
        ui::AddButton(row,
                      {.pictures = button,
                       .pressed = pressed,
                       .at = {row.Width() - 80, middle},
                       .tag = row.Tag(),
                       .menuTag = kTagRowMenu},
                      m_onUse);
    }
}

Node* MailRows::RowOf(int id) const
{
    const auto row = std::ranges::find(m_vRows, id, &Node::Tag);
    return row == m_vRows.end() ? nullptr : *row;
}

Button* MailRows::ButtonOf(int id) const
{
    const Node* row = RowOf(id);
    const Node* menu = row ? row->ChildByTag(kTagRowMenu) : nullptr;
    return menu ? menu->ChildByTag<Button>(id) : nullptr;
}

// The row must still be in m_vRows, as erase() needs a real position. RowOf gives only such rows.
void MailRows::Dismiss(Node& row, Callback<> onGone)
{
    const auto leaving = std::ranges::find(m_vRows, &row);
    // Older rows come earlier in the vector and lie lower on the board. They wait until the row is
    // out and then rise one pitch; newer rows stay put.
    std::for_each(m_vRows.begin(), leaving, [](Node* older) {
        older->Run(Sequence(Delay(kSlideSeconds), MoveBy(0.2f, {0, kRowPitch})));
    });
    m_vRows.erase(leaving);
    // The callback runs before the node is removed, but the row has already left m_vRows, so
    // IsEmpty is right by then.
    row.Run(Sequence(MoveBy(kSlideSeconds, {700, 0}), Call(std::move(onGone)), RemoveSelf()));

    // The list stays where it is until the next drag.
    m_nHighestOffset = std::ssize(m_vRows) > mail::kRowsInView ? m_nHighestOffset - kRowPitch : m_nLowestOffset;
    const float offset = m_pList->Offset();
    m_pList->SetRange(static_cast<float>(m_nLowestOffset), static_cast<float>(m_nHighestOffset)).Rows().SetY(offset);
}

void MailRows::RaiseAll()
{
    // The lowest offset is the top of the list, where the newest mail shows.
    m_pList->SetOffset(static_cast<float>(m_nLowestOffset));
    for (Node* row : m_vRows) {
        row->Run(MoveBy(0.2f, {0, kRowPitch}));
    }
}
