/*
 * Builds the pause button and a row of hidden buttons for music, sound, speed and leaving, and
 * handles their taps. ShowPauseBtn has to run first, as the other methods work on the handles it
 * fills. Settings are kept in the game status; the buttons are brought into line after each change
 * and read it again when the row opens or closes. There are two ways to the pause panel:
 * SettingOnCallBack just opens it, while menuCloseCallback also pauses the layer and the music
 * until NotifyResume.
 */
#include "level/flow/SettingsRow.h"

#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "level/flow/LevelExit.h"
#include "level/flow/LevelMath.h"
#include "level/flow/LevelPanels.h"
#include "level/flow/TopBar.h"
#include "ui/Ui.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kTagSpeedButton = 101;
constexpr int kTagSpeedText = 1001;
constexpr int kTagSpeedNotice = 1002;
constexpr int kTagPausePanel = 101;

float RowY()
{
    constexpr float kBannerHeight = 90;
    // With no safe border the row stands at 35, or at 125 above a banner. A border of 10.6 with a
    // banner gives 100 after cutting, and so 135.
    return std::trunc(ui::SafeBorder().x + (GameStatus().CheckCanShowAds() ? kBannerHeight : 0)) + 35;
}

/// The number that ends the names of the present speed's pictures.
int SpeedPictureNumber()
{
    // Speed index 0 uses the pictures that end in 1.
    return SpeedIndex(GameStatus().GetGameSpeedTime()) + 1;
}

} // namespace

void ApplyGameSpeed()
{
    Director::Current().SetTimeScale(GameStatus().GetGameSpeedTime());
}

void SettingsRow::Switch::Show(int status) const
{
    // Any status other than 1 counts as off.
    on->SetVisible(status == 1);
    off->SetVisible(status != 1);
}

void SettingsRow::ShowPauseBtn()
{
    constexpr const char* kPause = "PauseLayer/Game_Btn_Pause_1.png";
    constexpr const char* kPausePressed = "PauseLayer/Game_Btn_Pause_2.png";
    m_pMenu = ui::AddMenu(Layer(), 100);
    m_pPauseBtn = m_pMenu->Add<Button>(kPause, kPausePressed, [this] { SettingOnCallBack(); });
    m_pPauseBtn->At(24, TopBarLine() - 140).Scaled(0.01f).Hidden();
    // Hidden for the first 0.6 seconds, during which OnBackKey finds no visible button and does
    // nothing.
    m_pPauseBtn->Run(Sequence(Delay(0.6f), Show(), ScaleTo(0.1f, 1), ui::Jelly()));
    m_pSettingOffBtn = m_pMenu->Add<Button>(kPause, kPausePressed, [this] { SettingOffCallBack(); });
    m_pSettingOffBtn->At(48, RowY()).Hidden();

    // Each switch is two buttons in one place. The picture tells the present state and the tap
    // asks for the other, so the "on" button passes 0.
    m_Music.on = AddRowButton("PauseLayer/Game_Pause_MusicOpen", 118, [this] { SwitchMusic(0); });
    m_Music.off = AddRowButton("PauseLayer/Game_Pause_MusicClose", 118, [this] { SwitchMusic(1); });
    m_Sound.on = AddRowButton("PauseLayer/Game_Pause_SoundOpen", 188, [this] { SwitchSound(0); });
    m_Sound.off = AddRowButton("PauseLayer/Game_Pause_SoundClose", 188, [this] { SwitchSound(1); });
    m_pSpeedUpBtn =
        AddRowButton("SettingLayer/SpeedUp_PauseBtn", 258, [this](Button& button) { SettingSpeedUpCallBack(button); });
    UpdateNumberToButton(m_pSpeedUpBtn->Tagged(kTagSpeedButton), SpeedButton::Row);
    m_pLeaveBtn = AddRowButton("PauseLayer/Game_Pause_Leave", 328, [this] { Get<LevelExit>().BackMainMenuCallBack(); });

    // The picture is the pause panel's, and is squeezed into the row.
    constexpr Size kRow{350, 96};
    // The anchor lies about 31 units from the left edge (28 / 319 of 350), so the board grows out
    // of that end and reaches from about 14 to 364, behind the whole row.
    m_pSettingBoard = Layer().Add<Node>().Sized(kRow).Anchored(28 / 319.0f, 0.5f).At(45, RowY()).Z(99).Hidden();
    Sprite& board = ui::AddSprite(*m_pSettingBoard, "PauseLayer/Game_Pause_Board.png", kRow.Center());
    board.SetScale(kRow.width / board.Width(), kRow.height / board.Height());
}

Button& SettingsRow::AddRowButton(const char* pictures, float x, Callback<Button&> onTap)
{
    return ui::AddButton(*m_pMenu, {.pictures = pictures, .at = {x, RowY()}}, std::move(onTap)).Hidden();
}

std::vector<Button*> SettingsRow::RowButtons() const
{
    // Picks one button of each switch by the saved status, so opening the row leaves the other one
    // hidden. The order is that of the row, from left to right.
    return {&m_Music.Shown(GameStatus().GetMusicStatus()), &m_Sound.Shown(GameStatus().GetSoundStatus()),
            m_pSpeedUpBtn.Get(), m_pLeaveBtn.Get()};
}

void SettingsRow::Remove()
{
    m_pMenu.Remove();
    m_pSettingBoard.Remove();
}

void SettingsRow::OnBackKey()
{
    // Remove empties this handle, and the buttons go with their menu, so the key has nothing left
    // to act on.
    if (!m_pMenu)
        return;
    if (m_pPauseBtn->IsVisible())
        SettingOnCallBack();
    else if (m_pSettingOffBtn->IsVisible())
        SettingOffCallBack();
}

void SettingsRow::SettingOnCallBack()
{
    // A board judged stuck ends the attempt itself, at no cost, and its tip takes the back key.
    if (State().m_bBoardSealed)
        return;
    ui::PlayClick();
    OpenPausePanel(Layer());
}

void SettingsRow::SettingOffCallBack()
{
    ui::PlayClick();
    DoCloseSetting();
}

void SettingsRow::menuCloseCallback()
{
    ui::PlayClick();
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventInterstitial);
    // Layer and music are stopped before the panel opens. NotifyResume is the counterpart and has
    // to follow, or both stay paused.
    Layer().Pause();
    CAudioMgr::instance()->PauseBgMusic();
    OpenPausePanel(Layer(), kTagPausePanel);
}

void SettingsRow::NotifyResume()
{
    CAudioMgr::instance()->ResumeBgMusic();
    Layer().Resume();
}

void SettingsRow::DoOpenSetting()
{
    m_pPauseBtn->SetVisible(false);
    m_pSettingOffBtn->SetVisible(true);
    // A closing animation that is still running would otherwise hide the board after it has been
    // opened again.
    m_pSettingBoard->StopAllActions();
    m_pSettingBoard->Hidden(false).Scaled(0.1f).Run(ScaleTo(0.2f, 1));
    float delay = 0;
    for (Button* button : RowButtons()) {
        // The buttons pop up 0.01 seconds apart, the last of the four after 0.04.
        delay += 0.01f;
        button->StopAllActions();
        button->Run(Sequence(Delay(delay), Show(), ui::Jelly()));
    }
}

void SettingsRow::DoCloseSetting()
{
    m_pPauseBtn->SetVisible(true);
    m_pSettingOffBtn->SetVisible(false);
    m_pSettingBoard->Run(Sequence(Delay(0.15f), ScaleTo(0.1f, 0.1f), Hide()));
    m_pSpeedUpBtn->RemoveChildByTag(kTagSpeedNotice);
    for (Button* button : RowButtons()) {
        button->StopAllActions();
        // The size goes back to 1 after hiding, because DoOpenSetting shows the buttons without
        // scaling them up.
        button->Run(Sequence(ScaleTo(0.2f, 0.01f), Hide(), ScaleTo(0, 1)));
    }
}

void SettingsRow::SwitchSound(int status)
{
    ui::PlayClick();
    GameStatus().SetSoundStatus(status);
    m_Sound.Show(status);
}

void SettingsRow::SwitchMusic(int status)
{
    ui::PlayClick();
    GameStatus().SetMusicStatus(status);
    // Turning music on starts the track remembered in the game status from here, as the row does
    // not know which one the level uses.
    if (status == 1)
        CAudioMgr::instance()->PlayBgMusic(GameStatus().m_szBgMusic, true);
    else
        CAudioMgr::instance()->StopCurrentBgMusic(false);
    m_Music.Show(status);
}

void SettingsRow::SettingSpeedUpCallBack(Node& button)
{
    ui::PlayClick();
    // Saved first, since ApplyGameSpeed and both pictures below read the speed back from the game
    // status.
    GameStatus().SaveGameSpeedTime(NextGameSpeed(GameStatus().GetGameSpeedTime()));
    ApplyGameSpeed();
    UpdateNumberToButton(button, SpeedButton::Row);
    UpdateSpeedNotice(button);
}

void SettingsRow::UpdateNumberToButton(Node& button, SpeedButton kind)
{
    // The number is a picture of its own, so the old one has to go or the two would lie on top of
    // each other.
    button.RemoveChildByTag(kTagSpeedText);
    const int number = SpeedPictureNumber();
    if (kind != SpeedButton::Tutorial)
        ui::AddSprite(button, fmt::format("SettingLayer/SpeedUp_SettingsBtnTxt_{}.png", number),
                      button.Center() + Vec2(0, kind == SpeedButton::Row ? 3 : 2), 1, kTagSpeedText);
    else
        ui::AddSprite(button, fmt::format("Guide/SpeedUp_TutorialBtnTxt_{}.png", number), button.Center() + Vec2(25, 1),
                      1, kTagSpeedText)
            .Anchored(anchors::kLeft);
}

void SettingsRow::UpdateSpeedNotice(Node& button)
{
    // A quick second tap replaces the notice and starts its 2.2 seconds anew. DoCloseSetting
    // removes it by the same tag.
    button.RemoveChildByTag(kTagSpeedNotice);
    Sprite& board = ui::AddSprite(button, "SettingLayer/SpeedUp_SpeedBoard.png",
                                  {button.Width() / 2, button.Height() + 5}, 2, kTagSpeedNotice);
    board.Anchored(anchors::kBottom).Scaled(0.3f).Run(Sequence(ScaleTo(0.2f, 1), Delay(2), RemoveSelf()));
    ui::AddSprite(board, fmt::format("SettingLayer/SpeedUp_SpeedBoardTxt_{}.png", SpeedPictureNumber()),
                  board.Center() + Vec2(10, 5), 1)
        .Anchored(anchors::kLeft);
}
