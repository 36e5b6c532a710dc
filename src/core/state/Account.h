#pragma once

namespace net {
class Reply;
}

/// Who the player is to the back-end.
class Account {
public:
    static constexpr int kNoPlayerID = -1;

    /// The key that requests are scrambled with.
    int GetEncryKey() const;

    /// Asks for an id while the player has none. True when it had to, so that the caller's own request must wait.
    bool LoginIfNeeded();
    /// Takes and stores an id that the back-end handed out.
    void AdoptPlayerID(int id);

    /// Logs in as a new player.
    void DoRequestPlayID();
    /// Logs in with the known id, or as a new player without one.
    void UpdateUseLoginInfo();
    /// Logs in again after the WeChat binding brought back an older account.
    void ReLoadAnotherPlayerID();

    void PlayerIDCallBack(const net::Reply& reply);
    void UpdateCallBack(const net::Reply& reply);
    void ReloginOkCallBack(const net::Reply& reply);

    int m_nPlayerID = 0; ///< loading sets kNoPlayerID; the developer modes keep 0 and so never log in by themselves
};
