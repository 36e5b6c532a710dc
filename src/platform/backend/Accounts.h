#pragma once

#include "platform/backend/Database.h"

#include <optional>

namespace backend {

struct Player {
    int id = 0;
    int loginDays = 0;
    int lastLoginTime = 0;
    int videos = 0;
    int maxLevel = 0;
    int cents = 0;
};

struct Order {
    int id = 0;
    int degree = 0;
    int cents = 0;
    int createTime = 0;
    int payTime = 0; ///< in the future while the order is in review
};

/// What the local back-end remembers about its players.
class Accounts {
public:
    explicit Accounts(const std::filesystem::path& file);

    void Transact(const std::function<void()>& work) { m_database.Transact(work); }

    Player NewPlayer();
    std::optional<Player> FindPlayer(int id);
    /// Adds the player when the id is new.
    void Save(const Player& player);

    /// The player whom a WeChat account is bound to.
    std::optional<int> OwnerOf(const std::string& openID);
    void Bind(const std::string& openID, int player);

    /// Newest first.
    std::vector<Order> OrdersOf(int player);
    /// Answers the new order's id.
    int AddOrder(int player, const Order& order);

    // Each can be had once per player: false the second time.
    bool ClaimEnvelope(int player, int level);
    bool ClaimGift(int player, const std::string& code);

private:
    Database m_database;
};

} // namespace backend
