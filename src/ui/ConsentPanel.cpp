/*
 * Puts a consent dialog over a dimmed screen and keeps the answer in a saved flag that IsGiven
 * reads back. init builds the mask, the board and four buttons; the two document buttons send an
 * event through CJniCALLMgr and leave the panel open, while the other two settle the answer.
 */
#include "ui/ConsentPanel.h"

#include "core/CJniCALLMgr.h"
#include "core/save/SaveKeys.h"
#include "engine/app/Director.h"
#include "ui/Animations.h"
#include "ui/Buttons.h"
#include "ui/Screen.h"
#include "ui/Sprites.h"
#include "ui/Tip.h"

using namespace engine;

namespace ui {
namespace {

constexpr int kMaskZ = 999;
constexpr int kMaskOpacity = 180;
constexpr int kButtonsZ = 30;

} // namespace

bool ConsentPanel::init()
{
    SetZOrder(kMaskZ);
    // The mask takes the touches that miss the buttons, so they do not reach the screen behind.
    AddMask(*this, {.picture = kBlackMask, .tag = kTagTipMask, .fadeIn = kMaskFadeSeconds, .opacity = kMaskOpacity})
        .SwallowTouches();
    Sprite& board = AddSprite(*this, "MainMenuLayer/InfoProtection_Panel.png", Design(320, 530), 1, kTagTip);
    board.Run(Pulse(1.05f, 0.15f, 0.15f));

    Menu& menu = AddMenu(board, kButtonsZ);
    const float middle = board.Width() / 2;
    AddButton(menu, {.pictures = "MainMenuLayer/InfoProtection_User.png", .at = {289, 166}}, menuUserCallback);
    AddButton(menu, {.pictures = "MainMenuLayer/InfoProtection_Privacy.png", .at = {448, 166}}, menuPrivacyCallback);
    AddButton(menu, {.pictures = "MainMenuLayer/InfoProtection_NO_0.png", .at = {middle - 120, 64}},
              [this] { MenuRejectCallBack(); });
    AddButton(menu, {.pictures = "MainMenuLayer/InfoProtection_OK_0.png", .at = {middle + 120, 64}},
              [this] { MenuAgreeCallBack(); });
    return true;
}

bool ConsentPanel::IsGiven()
{
    return keys::kShowPrivacy.Read() != 0;
}

void ConsentPanel::menuUserCallback()
{
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventLegalPage, LegalPageAgreement);
}

void ConsentPanel::menuPrivacyCallback()
{
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventLegalPage, LegalPagePrivacy);
}

void ConsentPanel::MenuAgreeCallBack()
{
    keys::kShowPrivacy.Write(1);
    RemoveFromParent();
    if (m_onAgreed)
        m_onAgreed();
}

void ConsentPanel::MenuRejectCallBack()
{
    // The old count is compared: the first refusal sees 0, raises it to 1 and shows the notice;
    // the second sees 1 and goes on to quit. The count lives in the panel, so a new panel starts
    // again at 0.
    if (m_nRejectCount++ == 0) {
        ShowNotice();
        return;
    }
    // Stored before quitting, so that IsGiven is false at the next start.
    keys::kShowPrivacy.Write(0);
    Director::Current().Quit();
}

void ConsentPanel::ShowNotice()
{
    // On a node of its own, since a tip would take the place of the panel, whose tags it shares.
    ShowTip(Add<Node>(), "MainMenuLayer/InfoProtection_Tips0.png");
}

} // namespace ui
