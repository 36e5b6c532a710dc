/*
 * Builds the title drawer closed and then works it through paired open and close buttons that
 * share one spot, one of them visible at a time. The settings and link buttons stand in
 * m_vecItems, which opening and closing walk from the bottom up. The two switches write their
 * state to GameStatus() and leave the pictures to ShowSwitches(), which reads it back, so the
 * buttons keep no state of their own.
 */
#include "map/title/TitleDrawer.h"

#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "map/title/MainMenuLayer.h"
#include "platform/JavaEvents.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr Vec2 kHandle{54, 54};
constexpr float kItemSpacing = 80;
constexpr const char* kMusicOn = "MainMenuLayer/Drawer_MusicOn.png";
constexpr const char* kSoundOn = "MainMenuLayer/Drawer_SoundOn.png";

/// A page that the Java side shows.
struct Link {
    const char* picture;
    AdsEvent event;
};

// The tap handlers made in init() keep references to these elements, so the table has to outlive
// the buttons; at namespace scope it does.
constexpr Link kLinks[]{
    {"MainMenuLayer/Drawer_Community.png", AdsEventOpenWebPage},
    {"MainMenuLayer/Drawer_Feedback.png", AdsEventFeedback},
    {"MainMenuLayer/Drawer_Rate.png", AdsEventRateGame},
    {"MainMenuLayer/Drawer_MoreGames.png", AdsEventMoreGames},
};

void SettingDelayCallBack(Node& item)
{
    ui::DoSoftAnimation(item);
    item.Scaled(0.01f).Run(ScaleTo(0.1f, 1));
}

} // namespace

bool TitleDrawer::init()
{
    m_pPanel = ui::AddSprite(*this, "MainMenuLayer/Drawer_Panel.png", kHandle).Anchored(anchors::kBottom).Hidden();
    Menu& menu = ui::AddMenu(*this);
    const auto addButton = [&menu](const char* picture, Vec2 at, Callback<Button&> onTap) -> Button& {
        return ui::AddButton(menu, {.pictures = picture, .at = at, .sound = ui::kSoundClick}, std::move(onTap));
    };
    // The position comes from the number of items already added, so the order of the calls is the
    // order on screen: the first item sits at y = 54 + 80 = 134, the sixth at 54 + 480 = 534.
    const auto addItem = [&](const char* picture, Callback<Button&> onTap) {
        const Vec2 at = kHandle + Vec2(0, kItemSpacing * static_cast<float>(m_vecItems.size() + 1));
        return m_vecItems.emplace_back(addButton(picture, at, std::move(onTap)).Hidden());
    };

    m_pOpenBtn = addButton("MainMenuLayer/Drawer_Open.png", kHandle, [this] { DoOpenSetting(); });
    m_pCloseBtn = addButton("MainMenuLayer/Drawer_Close.png", kHandle, [this] { DoCloseSetting(); }).Hidden();
    m_pMusicBtn = addItem(kMusicOn, [this] { ToggleMusic(); });
    m_pSoundBtn = addItem(kSoundOn, [this] { ToggleSound(); });
    for (const Link& link : kLinks)
        addItem(link.picture, [&link] { CJniCALLMgr::instance()->SendAdsEvent(link.event); });
    // Both switches were built with their "on" pictures; this brings them in line with the stored
    // settings.
    ShowSwitches();
    return true;
}

void TitleDrawer::DoOpenSetting()
{
    m_pOpenBtn->SetVisible(false);
    m_pCloseBtn->SetVisible(true);
    // A closing sequence that is still running ends in Hide() and would make the reopened panel
    // vanish.
    m_pPanel->StopAllActions();
    m_pPanel->Hidden(false).Scaled(0.1f).Run(ScaleTo(0.2f, 1));
    float delay = 0;
    for (const Handle<Button>& item : m_vecItems) {
        // Each item appears 0.01 s after the one below it, the first after 0.01 s.
        delay += 0.01f;
        item->StopAllActions();
        item->Run(Sequence(Delay(delay), Show(), Call([](Node& node) { SettingDelayCallBack(node); })));
    }
}

void TitleDrawer::DoCloseSetting()
{
    m_pOpenBtn->SetVisible(true);
    m_pCloseBtn->SetVisible(false);
    // The panel waits for the items: they are gone after 0.2 s, the panel after 0.15 + 0.1 = 0.25
    // s.
    m_pPanel->Run(Sequence(Delay(0.15f), ScaleTo(0.1f, 0.1f), Hide()));
    for (const Handle<Button>& item : m_vecItems)
        item->Run(Sequence(ScaleTo(0.2f, 0.01f), Hide()));
}

void TitleDrawer::ToggleMusic()
{
    const bool wasOn = GameStatus().GetMusicStatus() != 0;
    GameStatus().SetMusicStatus(wasOn ? 0 : 1);
    if (wasOn)
        CAudioMgr::instance()->StopCurrentBgMusic(false);
    else
        CAudioMgr::instance()->PlayBgMusic(MainMenuLayer::kMusic, true);
    ShowSwitches();
}

void TitleDrawer::ToggleSound()
{
    GameStatus().SetSoundStatus(GameStatus().GetSoundStatus() != 0 ? 0 : 1);
    ShowSwitches();
}

void TitleDrawer::ShowSwitches()
{
    // Any status but 0 counts as on, as in the toggles. The pressed picture is set too, or a touch
    // would still show the old state.
    const Picture music = GameStatus().GetMusicStatus() != 0 ? kMusicOn : "MainMenuLayer/Drawer_MusicOff.png";
    const Picture sound = GameStatus().GetSoundStatus() != 0 ? kSoundOn : "MainMenuLayer/Drawer_SoundOff.png";
    m_pMusicBtn->SetNormalPicture(music).SetPressedPicture(music);
    m_pSoundBtn->SetNormalPicture(sound).SetPressedPicture(sound);
}
