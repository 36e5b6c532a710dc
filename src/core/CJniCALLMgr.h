#pragma once

#include "base/Singleton.h"
#include "platform/JavaEvents.h"

#include <string>

/// The game's one door to the Java side. Every call returns at once: whatever takes time there is started by one
/// event and polled with another.
class CJniCALLMgr : public Singleton<CJniCALLMgr> {
public:
    /// Advertising, purchases and the rest of AdsEvent. Counts a video when its poll answers "finished".
    int SendAdsEvent(int type, int a = 0, int b = 0);
    int SendGooglePlayEvent(int a, int b, int c);
    /// First analytics channel; answers 0 for an event that it drops.
    int SendFireBaseEvent(int id, int a = 0, int b = 0, int c = 0);
    /// Second analytics channel.
    int SendDozaEvent(int id, int a = 0, int b = 0, int c = 0);
    int SendWechatEvent(int type, int a = 0, int b = 0);
    /// One of WechatData; empty until the player has authorised the game.
    std::string GetWechatData(int kind);

    // This store channel has no sign-in, purchase status or price list of its own.
    void SetSignStatus(int /*status*/) {}
    int SendBuyItemMessage(int /*product*/) { return 1; }
    int GetBuyStatus() { return 0; }
    void SetBuyStatus() {}
    void HandleTranstion() {}
    std::string GetProductPrice(int product);
    std::string GetProductDoublePlusPrice(int product, int second);
};
