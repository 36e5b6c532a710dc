#pragma once

#include "net/Reply.h"
#include "ui/NetworkWait.h"

/// Binds the player id to a WeChat account: waits for the authorisation, logs in if need be, and asks the back-end
/// under the loading overlay. A member of the screen that offers it, which decides what each reply means.
class WeChatBinding {
public:
    struct Hooks {
        engine::Callback<> onLoggedIn{};
        engine::Callback<> onLoginFailed{};
        engine::Callback<const net::Reply&> onBindReply{};
    };

    WeChatBinding(engine::Node& screen, Hooks hooks) : m_screen(screen), m_hooks(std::move(hooks)) {}

    /// Does nothing for a player who is bound.
    void menuBindCallback();

private:
    void DelayCheckNameScheduleSelector();
    void DoBingOpenID();
    void PlayerIDCallBack(bool loggedIn);

    engine::Node& m_screen;
    Hooks m_hooks;
    ui::NetworkWait m_wait;
};
