#pragma once

#include "platform/AdPluginJni.h"
#include "platform/JavaEvents.h"

#include <functional>
#include <optional>
#include <string>

namespace desktop {

/// What the desktop Java side puts before the player.
class Screens {
public:
    /// Called once: true for watched to the end, or confirmed.
    using Outcome = std::function<void(bool)>;

    virtual ~Screens() = default;
    virtual void ShowVideo(Outcome outcome) = 0;
    virtual void AskToPurchase(Outcome outcome) = 0;
    virtual void ShowLegalPage(LegalPage page) = 0;
    /// True for the player's choice to quit.
    virtual void AskToQuit(Outcome outcome) = 0;
    virtual void Quit() = 0;
};

/// How something that the Java side runs will end.
enum class Course {
    Normal,      ///< the player decides, where there is anything to decide
    Succeeds,    ///< at once, without a card
    Cancelled,   ///< at once, without a card
    Silent,      ///< never
    Unavailable, ///< as Cancelled, and a video is not even offered
};

/// Ways to make the desktop Java side misbehave, or to spare a script its cards.
struct Switches {
    Course video = Course::Normal;
    Course purchase = Course::Normal;
    Course wechat = Course::Normal;
    Course update = Course::Normal;
};

/// Stands in for the Java side where there is no advertising network, no store and no WeChat.
class DesktopJava final : public AdPluginJni {
public:
    /// Hears each call as a line of text, such as "ads 6 0 0".
    using Observer = std::function<void(const std::string&)>;

    /// The saved key that is set once the player has authorised the login, as the phone remembers it.
    static constexpr const char* kAuthorisedKey = "DesktopWechatAuthorised";

    DesktopJava(Screens& screens, std::string avatarUrl);

    void SetSwitches(Switches switches) { m_switches = switches; }
    void SetObserver(Observer observer) { m_observer = std::move(observer); }

    int HandleAdsMessage(int type, int a, int b) override;
    int HandleGooglePlayMessage(int a, int b, int c) override;
    int HandleStatisticMessage(int id, int a, int b, int c) override;
    int HandleTAMessage(int id, int a, int b, int c) override;
    int HandleWeChatMessage(int type, int a, int b) override;
    std::string GetOpenID() override;
    std::string GetUserName() override;
    std::string GetIconAddress() override;

private:
    enum class Purchase { None, Requested, Asking, Paid, Failed };

    /// Accepts a call; the observer hears it.
    int Accept(const char* channel, std::initializer_list<int> arguments) const;

    void AskToQuit();
    void StartVideo();
    int PollVideo();
    void StartPurchase();
    int PollPurchaseOrShowPage(int page);
    int PollUpdate(int what) const;
    bool IsAuthorised();

    Screens& m_screens;
    std::string m_avatarUrl;
    Switches m_switches;
    Observer m_observer;

    VideoAnswer m_video = VideoFailed;
    Purchase m_purchase = Purchase::None;
    bool m_bChannelCentreOpened = false;

    // Seconds of the steady clock.
    double m_purchaseStart = 0;
    double m_updateStart = 0;
    std::optional<double> m_authorisationEnd;
};

} // namespace desktop
