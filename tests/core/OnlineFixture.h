/*
 * Puts a recorder in the place of the base fixture's Java side and listens to outgoing HTTP
 * requests, so that tests can compare both as short texts. The base's SetUp runs first and loads
 * the game, so what that load sends to Java is not in the recorder's list.
 */
#pragma once

#include "StateFixture.h"
#include "base/CGamePublic.h"
#include "net/Reply.h"
#include "platform/Settings.h"

#include <fmt/format.h>

/// A game state whose requests and Java calls are written down. Tests hand it the replies.
class OnlineFixture : public StateFixture {
protected:
    struct Recorder : AdPluginJni {
        int HandleAdsMessage(int type, int a, int b) override { return Note("ads", type, a, b) + adsAnswer; }
        int HandleGooglePlayMessage(int a, int b, int c) override { return Note("store", a, b, c); }
        int HandleStatisticMessage(int id, int a, int b, int) override { return Note("firebase", id, a, b); }
        int HandleTAMessage(int id, int a, int b, int) override { return Note("doza", id, a, b); }

        // The 0 returned here makes adsAnswer alone the result of an ad call.
        int Note(const char* channel, int a, int b, int c)
        {
            calls.push_back(fmt::format("{} {} {} {}", channel, a, b, c));
            return 0;
        }

        int adsAnswer = 0;
        std::vector<std::string> calls;
    };

    void SetUp() override
    {
        StateFixture::SetUp();
        platform::SetJavaSide(&recorder);
        // The request is taken by value because bbdd works on the body in place. The key is read
        // from the state that lives at that moment, and a body without an action text is not
        // noted.
        services.GetHttp().SetObserver([this](engine::HttpRequest request) {
            CGamePublic::bbdd(request.body.data(), static_cast<int>(request.body.size()), State().GetEncryKey());
            if (const auto action = Json::Parse(request.body)["action"].Text()) {
                m_actions.push_back(*action);
            }
        });
    }

    static net::Reply Reply(std::string_view text) { return net::Reply::FromPlain(text); }

    // What went out since last asked.
    std::vector<std::string> Actions() { return std::exchange(m_actions, {}); }
    std::vector<std::string> Calls() { return std::exchange(recorder.calls, {}); }

    Recorder recorder;

private:
    std::vector<std::string> m_actions;
};
