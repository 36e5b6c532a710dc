#pragma once

#include "engine/nodes/Button.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "ui/ModalPanel.h"

namespace net {
class Reply;
}

/// Offers a newer version. Its button tests the network, has the Java side ask for permission, and then follows the
/// download; a failure of the first two shows a notice and the buttons again.
class CheckUpdateLayer : public ui::ModalPanel {
public:
    static inline engine::Handle<CheckUpdateLayer> p_sGameLayer;

    static engine::Ref<engine::Scene> createScene();

    bool init() override;

    /// Tests the network without touching the board.
    void DoCheckNetwork();
    static void PlayGoBackCallBack();
    /// Credits, as diamonds, the first item of the shop entry that the button's tag names.
    static void GetItemCallBack(const engine::Node& button);

private:
    enum class NetState { Failed = -1, Usable = 0, Awaited = 2 };

    /// The download button's; its sound is the panel's closing one.
    void DownloadCallBack();
    void CheckNetWork();
    void TimeCallBack(const net::Reply& reply);
    void LoadingRequestTimeSheduler();
    void DelayCheckNetTimeSheduler();

    void CheckPermission();
    void StartCheckPermissionAndDownload();
    void CheckPermisionTimeSheduler();
    void ShowProgress();
    void CheckProgressTimeSheduler();

    void ShowWaiting(int movement);
    void ShowNoNetwork();
    void ShowNoPermission();
    void ShowNotice(const char* picture);
    /// The place that the download button, the waiting animation and the bar share.
    engine::Vec2 Footer() const;
    void CloseCallBack();
    void DeleteAllCallBack();

    engine::Handle<engine::Menu> m_pButtons;
    engine::Handle<engine::Button> m_pCloseBtn;
    engine::Handle<engine::Button> m_pDownloadBtn;
    engine::Handle<engine::Node> m_pProgressBg;
    engine::Handle<engine::ProgressBar> m_pProgressBar;
    engine::Handle<engine::Label> m_pPercentLabel;
    NetState m_iNetState = NetState::Awaited;
};
