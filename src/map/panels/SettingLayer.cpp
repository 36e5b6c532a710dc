/*
 * Builds the settings board and keeps it in step with the shared game status. The sound and music
 * handlers write the status first and then let ShowSwitches redraw from it, so the layer holds no
 * copy of its own. The language board and the gift-code panel are opened with this panel parked.
 * The language board ends in LanguageCloseCallBack, which unparks, while the gift-code panel is
 * waited for by its closing notice. Closing posts kShowUiOver, the counterpart of the kCloseUiOver
 * that init posts.
 */
#include "map/panels/SettingLayer.h"

#include "cash/code/CodeCheckLayer.h"
#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "level/flow/LevelMath.h"
#include "level/flow/SettingsRow.h"
#include "platform/Settings.h"
#include "ui/Ui.h"
#include "ui/routes/MapRoutes.h"

#include <fmt/core.h>

#include <array>

using namespace engine;

namespace {

constexpr int kWordVersion = 186;
constexpr int kWordPlayerId = 187;

constexpr int kTagCloseButton = 5;
constexpr int kTagLanguageMark = 101;
constexpr int kTagCodePanel = 102;
constexpr int kTagLanguageBoard = 3015;
constexpr int kTagLanguageMask = 3016;
constexpr int kLanguageBoardZ = 1000000;

constexpr int kOff = 0;
constexpr int kOn = 1;
constexpr const char* kSoundSwitchOff = "sound/New/ButtonClick2.mp3";
constexpr const char* kCloseButton = "SettingLayer/Settings_Close";

/// x is from the middle of the language board.
constexpr std::array<Vec2, 8> kLanguagePlaces{
    {{-110, 427}, {108, 427}, {-110, 338}, {108, 338}, {-110, 246}, {108, 247}, {-110, 157}, {108, 158}}};

// A player without an id gets four spaces, so the caption still shows its word with a blank after
// it; an id of 1234 gives "1234".
std::string PlayerIdText()
{
    const int id = GameStatus().m_nPlayerID;
    return id == Account::kNoPlayerID ? "    " : std::to_string(id);
}

} // namespace

Ref<Scene> SettingLayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    // The handle is overwritten by each call, so it refers to the layer made last.
    p_sGameLayer = scene->Add<SettingLayer>();
    return scene;
}

bool SettingLayer::init()
{
    SetSwallowsWhileParked(true);
    // ShowNotification looks this mask up again by kTagAltMask, so the tag must stay the same in
    // both places.
    Dim({.tag = ui::kTagAltMask, .fadeIn = ui::kMaskFadeSeconds});
    Sprite& board = PopIn("SettingLayer/Settings_Board.png");
    ui::AddButton(board, {.pictures = kCloseButton, .at = {483, 635}, .tag = kTagCloseButton, .sound = ui::kSoundClose},
                  [this] { CloseCallBack(); });

    Menu& menu = ui::AddMenu(board);
    AddEntries(menu);
    AddSwitches(menu);
    AddCaption(kWordPlayerId, PlayerIdText(), 28, 500, 66);
    AddCaption(kWordVersion, Settings::instance()->VersionName(), 24, 200, 602);

    Post(ui::notify::kCloseUiOver);
    return true;
}

void SettingLayer::AddEntries(Node& menu)
{
    // The entries share the middle of the board and differ only in height, in steps of 99: 549,
    // 450, 351, 252.
    const auto add = [&](const char* pictures, float y, Callback<> onTap) {
        ui::AddButton(menu, {.pictures = pictures, .at = {Board().Width() / 2, y}, .sound = ui::kSoundClick},
                      std::move(onTap));
    };
    add("SettingLayer/Settings_Btn_Fb", 549, [this] { ShowNeedUnlock(); });
    add("SettingLayer/Settings_Btn_Rate", 450, [this] { ShowNeedUnlock(); });
    add("SettingLayer/Settings_Btn_Lauguage", 351, [this] { ShowLanguage(); });
    add("SettingLayer/Settings_Btn_GiftCode", 252, [this] { CodeCheckCallBack(); });
}

void SettingLayer::AddSwitches(Node& menu)
{
    // Here x is an offset from the middle of the board. The two buttons of a pair get the same
    // offset, -110 for music and 0 for sound, and so lie on top of each other until ShowSwitches
    // hides one.
    const auto add = [&](const char* pictures, float x, const char* sound, Callback<Button&> onTap) -> Button& {
        return ui::AddButton(menu, {.pictures = pictures, .at = {Board().Width() / 2 + x, 131}, .sound = sound},
                             std::move(onTap));
    };
    m_pMusicOnBtn = add("SettingLayer/Settings_Btn_MusicOn", -110, kSoundSwitchOff, [this] { MusicOnCallBack(); });
    m_pMusicOffBtn = add("SettingLayer/Settings_Btn_MusicOff", -110, ui::kSoundClick, [this] { MusicOffCallBack(); });
    m_pSoundOnBtn = add("SettingLayer/Settings_Btn_SoundOn", 0, kSoundSwitchOff, [this] { SoundOnCallBack(); });
    m_pSoundOffBtn = add("SettingLayer/Settings_Btn_SoundOff", 0, ui::kSoundClick, [this] { SoundOffCallBack(); });
    // This reads all four handles, so it has to come after the four buttons are made.
    ShowSwitches();

    Button& speed = add("SettingLayer/SpeedUp_SettingsBtn", 110, ui::kSoundClick, SpeedCallBack);
    SettingsRow::UpdateNumberToButton(speed, SettingsRow::SpeedButton::Settings);
}

void SettingLayer::AddCaption(int wordId, const std::string& value, float size, float lineWidth, float y)
{
    const WordInfo* word = FindRecord(CConfigFileMgr::instance()->getWordInfo(), wordId);
    // Without a record there is neither text nor colour, so this caption is left out and the rest
    // of the panel is still built.
    if (!word) {
        return;
    }
    const auto [red, green, blue] = word->ContentColor;
    Board()
        .Add<TtfLabel>("fonts/sunset-serial-bold.TTF", size, word->Value + value)
        .SetWrapWidth(lineWidth)
        .SetAlign(Align::Center)
        .Tinted({static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)})
        .At(Board().Width() / 2, y);
}

// Leaves one button of each pair visible. A status other than kOn counts as off: with a sound
// status of 0, the "off" button shows and the "on" button is hidden.
void SettingLayer::ShowSwitches()
{
    const bool sound = GameStatus().GetSoundStatus() == kOn;
    m_pSoundOnBtn->SetVisible(sound);
    m_pSoundOffBtn->SetVisible(!sound);
    const bool music = GameStatus().GetMusicStatus() == kOn;
    m_pMusicOnBtn->SetVisible(music);
    m_pMusicOffBtn->SetVisible(!music);
}

// A switch's handler is named after the button that was showing, so "on" turns it off.

void SettingLayer::SoundOnCallBack()
{
    // The status is written before ShowSwitches runs, because that reads it back; the other way
    // round the old button would stay up.
    GameStatus().SetSoundStatus(kOff);
    ShowSwitches();
}

void SettingLayer::SoundOffCallBack()
{
    GameStatus().SetSoundStatus(kOn);
    ShowSwitches();
}

void SettingLayer::MusicOnCallBack()
{
    GameStatus().SetMusicStatus(kOff);
    // Besides storing the switch, the track that is playing has to be stopped. This handler leaves
    // m_szBgMusic alone, since MusicOffCallBack reads it to know what to play.
    CAudioMgr::instance()->StopCurrentBgMusic(false);
    ShowSwitches();
}

void SettingLayer::MusicOffCallBack()
{
    GameStatus().SetMusicStatus(kOn);
    CAudioMgr::instance()->PlayBgMusic(GameStatus().m_szBgMusic, true);
    ShowSwitches();
}

void SettingLayer::SpeedCallBack(Node& button)
{
    // Only stored: the next level applies it.
    GameStatus().SaveGameSpeedTime(NextGameSpeed(GameStatus().GetGameSpeedTime()));
    // Neither update is handed the new speed, only the button, so the speed has to be saved before
    // they run.
    SettingsRow::UpdateNumberToButton(button, SettingsRow::SpeedButton::Settings);
    SettingsRow::UpdateSpeedNotice(button);
}

void SettingLayer::ShowNeedUnlock()
{
    ui::ShowTip(*this, "SettingLayer/Settings_Tips_NewFeature.png");
}

void SettingLayer::CodeCheckCallBack()
{
    // Parking comes before opening, so the wait for kCodeCheckClose is in place by the time the
    // code panel exists. That panel goes into the running scene, one z above this one, and so does
    // not share the offset of the parked layer.
    ParkUntil(ui::notify::kCodeCheckClose);
    ui::Open<CodeCheckLayer>(RunningScene(), ZOrder() + 1, kTagCodePanel);
}

void SettingLayer::ShowNotification()
{
    ChildByTag(ui::kTagAltMask)->SetOpacity(255);
    Unpark();
}

void SettingLayer::CloseCallBack()
{
    // The callback captures nothing, so it does not depend on this panel still existing when it
    // runs.
    ShrinkOut([] { Post(ui::notify::kShowUiOver); });
}

void SettingLayer::HomeCallBack()
{
    ui::PlayClick();
    // The value has to be set before the title is built: MainMenuMidBgLayer, for one, leaves out
    // its islands when it is 1.
    GameStatus().m_nTitleBackground = 0;
    routes::GoToTitle();
}

void SettingLayer::ShowLanguage()
{
    // Parking shifts this layer by ParkPosition, and the mask and the language board are its
    // children. Each therefore gets ParkPosition subtracted from its place: a child at p -
    // ParkPosition appears at p on the screen.
    Park();
    Sprite& mask = ui::AddMask(*this, {.picture = ui::kBlackMask,
                                       .tag = kTagLanguageMask,
                                       .z = kLanguageBoardZ - 1,
                                       .fadeIn = ui::kMaskFadeSeconds,
                                       .opacity = 180});
    mask.At(mask.Position() - ParkPosition).SwallowTouches();

    Sprite& board = ui::AddSprite(*this, "SettingLayer/Match/Settings_Language_Board.png",
                                  ui::ScreenCenter({0, 50}) - ParkPosition, kLanguageBoardZ, kTagLanguageBoard);
    board.Run(ui::Pulse(1.05f, 0.15f, 0.15f));
    ui::AddButton(board, {.pictures = kCloseButton, .at = {484, 514}, .tag = kTagCloseButton, .sound = ui::kSoundClick},
                  [this] { LanguageCloseCallBack(); });
    AddLanguages(board);
}

void SettingLayer::AddLanguages(Node& board)
{
    Menu& menu = ui::AddMenu(board);
    const auto add = [&](std::size_t index, Callback<Button&> onTap) -> Button& {
        // The index counts from 0 but the pictures from 1: index 2 takes Settings_Language_Btn_3
        // and stands 110 left of the board's middle at height 338.
        const ui::ButtonStyle style{.pictures = fmt::format("SettingLayer/Match/Settings_Language_Btn_{}", index + 1),
                                    .at = kLanguagePlaces[index] + Vec2(board.Width() / 2, 0),
                                    .sound = ui::kSoundClick};
        return ui::AddButton(menu, style, std::move(onTap));
    };

    // Only the first language can be chosen.
    Button& chosen = add(0, ChangeLanguageCallBack);
    ui::AddSprite(chosen, "SettingLayer/Match/Settings_Language_Selected.png", chosen.Center(), 1, kTagLanguageMark);
    // Plays the mark's settling once as the board opens. The mark must already hang on the button,
    // because the handler looks it up there by its tag.
    ChangeLanguageCallBack(chosen);
    for (std::size_t index = 1; index < kLanguagePlaces.size(); ++index) {
        add(index, [this] { CannotChangeLanguageCallBack(); });
    }
}

// Only shrinks the mark from 1.5 to its normal size again; no language is stored. The button
// passed in must carry a child tagged kTagLanguageMark.
void SettingLayer::ChangeLanguageCallBack(Node& button)
{
    button.ChildByTag(kTagLanguageMark)->Scaled(1.5f).Run(ScaleTo(0.3f, 1));
}

void SettingLayer::CannotChangeLanguageCallBack()
{
    ShowNeedUnlock();
}

void SettingLayer::LanguageCloseCallBack()
{
    // The board and its mask are placed for a parked layer, so they go before Unpark; left in
    // place, they would be shifted off their spot.
    ui::RemoveTagged(*this, {kTagLanguageBoard, kTagLanguageMask});
    Unpark();
}
