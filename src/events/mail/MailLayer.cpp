/*
 * Shows one of two mail lists at a time and carries out what its buttons ask. ShowList rebuilds
 * the rows from the stored list on each tab change, so m_kind and m_pRows always describe the same
 * tab. A tap arrives in UseCallBack with the mail's id as its tag; a gift must be accepted by the
 * mail rules before Dismiss deletes the mail and slides its row out. Accept All feeds its picks
 * through that same path, one delayed call for each.
 */
#include "events/mail/MailLayer.h"

#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "data/CConfigFileMgr.h"
#include "engine/Engine.h"
#include "events/WordsLayer.h"
#include "events/mail/MailRows.h"
#include "events/mail/MailRules.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kTagEmptyBox = 99;
constexpr float kNoticeSeconds = 2.3f;
constexpr const char* kSoundRefused = "sound/New/ChooseUnlockedIsland.mp3";

const MailList& MailsOf(MailKind kind)
{
    return kind == MailKindGift ? CConfigFileMgr::instance()->MailGiftList : CConfigFileMgr::instance()->MailAskList;
}

} // namespace

Ref<MailLayer> MailLayer::create()
{
    return Make<MailLayer>();
}

Ref<Scene> MailLayer::createScene()
{
    return MakeScene<MailLayer>();
}

bool MailLayer::init()
{
    Dim({.picture = ui::kBlackMask, .tag = ui::kTagAltMask, .fadeIn = ui::kMaskFadeSeconds});
    // The buttons come before the first list, because ShowList uses the highlight and the foot
    // button of both tabs.
    AddButtons(PopIn("Mail/Mailbox_Background.png"));
    ShowGift();
    return true;
}

void MailLayer::AddButtons(Node& board)
{
    constexpr Vec2 kGiftTab{20, 485};
    constexpr Vec2 kAskTab{20, 375};
    ui::AddButton(board, {.pictures = "Mail/Mailbox_Btn_Gift_1.0.png", .at = kGiftTab, .sound = ui::kSoundClick},
                  [this] { ShowGift(); });
    ui::AddButton(board, {.pictures = "Mail/Mailbox_Btn_Ask_1.0.png", .at = kAskTab, .sound = ui::kSoundClick},
                  [this] { ShowAsk(); });
    m_giftTab.highlight = ui::AddSprite(board, "Mail/Mailbox_Btn_Gift_1.1.png", kGiftTab, ui::kButtonZ + 1);
    m_askTab.highlight = ui::AddSprite(board, "Mail/Mailbox_Btn_Ask_1.1.png", kAskTab, ui::kButtonZ + 1);

    ui::AddButton(board,
                  {.pictures = "Mail/Mailbox_Btn_Close_1.0.png",
                   .pressed = "Mail/Mailbox_Btn_Close_1.1.png",
                   .at = {503, 624},
                   .sound = ui::kSoundClose},
                  [this] { CloseCallBack(); });

    // There is nobody to send lives to, so Send All only clicks.
    const Vec2 foot{board.Width() / 2, 118};
    m_askTab.allButton =
        ui::AddButton(board, {.pictures = "Mail/Mailbox_Btn_Send_All_1", .at = foot, .sound = ui::kSoundClick}, {});
    // Both foot buttons stand in the same place; ShowList leaves only the one of the current tab
    // visible.
    m_giftTab.allButton =
        ui::AddButton(board, {.pictures = "Mail/Mailbox_Btn_Aceept_All_1", .at = foot, .sound = ui::kSoundClick},
                      [this] { AcceptAllCallBack(); });
}

void MailLayer::ShowList(MailKind kind)
{
    m_kind = kind;
    const Tab* shown = kind == MailKindGift ? &m_giftTab : &m_askTab;
    for (const Tab* tab : {&m_giftTab, &m_askTab}) {
        tab->highlight->SetVisible(tab == shown);
        tab->allButton->SetVisible(tab == shown);
    }
    // The old rows go first, and an empty list adds none. m_pRows is then null, which the methods
    // below have to allow for.
    m_pRows.Remove();
    if (!MailsOf(kind).empty()) {
        m_pRows = Board().Add<MailRows>(kind, MailsOf(kind), [this](Button& sender) { UseCallBack(sender); }).Z(100);
    }
    ShowEmptyBoxIfEmpty();
}

// Removes the picture before deciding, so repeated calls never stack two of them. It also runs
// when a dismissed row has finished sliding out.
void MailLayer::ShowEmptyBoxIfEmpty()
{
    Board().RemoveChildByTag(kTagEmptyBox);
    if (!m_pRows || m_pRows->IsEmpty()) {
        ui::AddSprite(Board(), "Mail/Mailbox_Tips_2.png", Board().Center() + Vec2{0, 37}, 10, kTagEmptyBox);
    }
}

void MailLayer::UseCallBack(const Button& sender)
{
    if (m_kind == MailKindGift) {
        // The tag is the mail's id and not its position, so it still fits after other mails have
        // gone.
        UseGift(sender.Tag());
    } else if (Node* row = m_pRows->RowOf(sender.Tag())) {
        Dismiss(*row);
    }
}

void MailLayer::UseGift(int id)
{
    const MailList& gifts = MailsOf(MailKindGift);
    const auto gift = std::ranges::find(gifts, id, &MailDataDes::ID);
    Node* row = m_pRows->RowOf(id);
    // Accept credits the player, so it has to be the last test. A row that is already leaving has
    // no RowOf, and a second tap on it is refused before anything is credited twice.
    if (gift == gifts.end() || !row || !mail::Accept(*gift)) {
        ui::PlaySound(kSoundRefused);
        ShowNoticeOrAward();
        return;
    }
    // The picture hangs on the layer, not on the row, so it rises while the row slides away. It
    // has to be made before Dismiss, which deletes the mail that `gift` refers to.
    ui::AddSprite(*this, mail::FlyingPicture(*gift), row->WorldPosition(), 1000000)
        .Scaled(0.5f)
        .Faded(200)
        .Run(Sequence(Parallel(MoveBy(1, {0, 100}), FadeTo(1, 10)), RemoveSelf()));
    Dismiss(*row);
}

void MailLayer::Dismiss(Node& row)
{
    ui::PlaySound("sound/New/MailAddLife.mp3");
    // Deletes from the list of the current tab, so `row` must be one of m_pRows.
    GameStatus().DeleteMail(m_kind, row.Tag());
    m_pRows->Dismiss(row, [this] { ShowEmptyBoxIfEmpty(); });
}

void MailLayer::AcceptAllCallBack()
{
    const int room = mail::RoomForLives(GameStatus(), GameTime());
    // Room alone is not enough: lives may be missing while an unlimited period runs, and
    // AcceptLife would refuse each mail then.
    if (room == 0 || mail::UnlimitedLivesRun(GameStatus(), GameTime())) {
        ui::PlaySound(kSoundRefused);
        ui::OpenOver<WordsLayer>(*this).ShowHealthFull();
        return;
    }
    if (!m_pRows) {
        return;
    }
    for (const mail::Pick& pick : mail::PickLives(MailsOf(MailKindGift), room, m_pRows->LowestOffset())) {
        if (Button* button = m_pRows->ButtonOf(pick.id)) {
            // The delay runs on the button itself, and each pick is checked again by Accept when
            // its turn comes. A pick that no longer fits is refused and its mail stays.
            button->Run(Sequence(Delay(pick.delay), Call([this, button] { UseCallBack(*button); })));
        }
    }
}

void MailLayer::ShowNoticeOrAward()
{
    // Several refusals in quick succession share the one notice, and the first sets when it goes.
    if (!ui::HasTip(*this)) {
        ui::ShowTip(*this, "Mail/Mailbox_Tips_1.png").Run(Sequence(Delay(kNoticeSeconds), Call([this] {
                                                                       ui::RemoveTip(*this);
                                                                   })));
    }
}

void MailLayer::ShowNeedUnlock()
{
    ui::ShowTip(*this, "SettingLayer/Settings_Tips_NewFeature.png");
}

void MailLayer::LastDeleteCallBack()
{
    if (m_pRows) {
        m_pRows->RaiseAll();
    }
}

void MailLayer::CloseCallBack()
{
    // Posted from the callback given to ShrinkOut; it captures nothing, so it does not need the
    // layer to be alive.
    ShrinkOut([] { Post(ui::notify::kShowUiOver, 1); });
}
