#pragma once

#include "base/Json.h"
#include "platform/backend/Accounts.h"

#include <map>

namespace backend {

using Form = std::multimap<std::string, std::string>;

/// The local back-end's rules: the plain reply to each plain request. Not for two threads at once.
class Service {
public:
    explicit Service(const std::filesystem::path& accountsFile) : m_accounts(accountsFile) {}

    /// A malformed request gets an "ec" and changes nothing. `now` is the server's time.
    std::string Answer(const Json& request, int now);
    std::string Answer(const Form& request);

private:
    JsonObject Dispatch(const Json& request);
    JsonObject Login(const Json& request);

    JsonObject PlayerData(const Json& request, Player& player);
    JsonObject UpdatePlayerData(const Json& request, Player& player);
    JsonObject WithdrawRecord(const Json& request, Player& player);
    JsonObject BindOpenID(const Json& request, Player& player);
    JsonObject Withdraw(const Json& request, Player& player);
    JsonObject WithdrawStatus(const Json& request, Player& player);
    JsonObject OpenLevelEnvelope(const Json& request, Player& player);

    JsonObject WithdrawTier(Player& player, int degree);
    JsonObject WithdrawByOrder(Player& player, int degree);
    int PayOut(Player& player, int degree, int payTime);
    std::optional<Order> OrderOfDegree(const Player& player, int degree);
    int StatusOf(const Order& order) const;

    JsonObject RedeemGift(const Form& request);

    Accounts m_accounts;
    int m_now = 0;
};

} // namespace backend
