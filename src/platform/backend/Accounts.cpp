/*
 * Stores players and their claims as rows, one SQL statement per step. Results come back as
 * integers by position, so the column lists, bound values and struct fields must keep the same
 * order. No method here opens a transaction of its own; a caller groups several through Transact.
 */
#include "platform/backend/Accounts.h"

namespace backend {
namespace {

constexpr int kFirstPlayerID = 100001;

constexpr Database::Table kTables[] = {
    {"players", "id INTEGER PRIMARY KEY, login_days, last_login, videos, max_level, cents", "iiiiii"},
    {"bindings", "open_id TEXT PRIMARY KEY, player", "ti"},
    {"orders", "id INTEGER PRIMARY KEY, player, degree, cents, create_time, pay_time", "iiiiii"},
    {"envelopes", "player, level, PRIMARY KEY (player, level)", "ii"},
    {"gifts", "player, code, PRIMARY KEY (player, code)", "it"},
};

} // namespace

Accounts::Accounts(const std::filesystem::path& file) : m_database(file, kTables) {}

Player Accounts::NewPlayer()
{
    Player player{.id = kFirstPlayerID};
    // Takes the lowest free id from the first on: with 100001 and 100002 stored, the new player
    // gets 100003.
    while (FindPlayer(player.id)) {
        ++player.id;
    }
    Save(player);
    return player;
}

std::optional<Player> Accounts::FindPlayer(int id)
{
    const auto rows =
        m_database.Run("SELECT login_days, last_login, videos, max_level, cents FROM players WHERE id = ?", {id});
    if (rows.empty()) {
        return std::nullopt;
    }
    const Database::Row& row = rows.front();
    // A null that a salvage left in a column reads as 0.
    return Player{id, row[0], row[1], row[2], row[3], row[4]};
}

void Accounts::Save(const Player& player)
{
    // Replaces the whole row, so a field left at its default overwrites the stored value.
    m_database.Run("INSERT OR REPLACE INTO players VALUES (?, ?, ?, ?, ?, ?)",
                   {player.id, player.loginDays, player.lastLoginTime, player.videos, player.maxLevel, player.cents});
}

std::optional<int> Accounts::OwnerOf(const std::string& openID)
{
    const auto rows = m_database.Run("SELECT player FROM bindings WHERE open_id = ?", {openID});
    return rows.empty() ? std::nullopt : std::optional(rows.front().front());
}

void Accounts::Bind(const std::string& openID, int player)
{
    // A plain INSERT: an openID that is already bound breaks the primary key, and Run throws.
    m_database.Run("INSERT INTO bindings VALUES (?, ?)", {openID, player});
}

std::vector<Order> Accounts::OrdersOf(int player)
{
    std::vector<Order> orders;
    const char* sql = "SELECT id, degree, cents, create_time, pay_time FROM orders WHERE player = ? ORDER BY id DESC";
    for (const Database::Row& row : m_database.Run(sql, {player})) {
        orders.push_back({row[0], row[1], row[2], row[3], row[4]});
    }
    return orders;
}

int Accounts::AddOrder(int player, const Order& order)
{
    // The NULL lets SQLite choose the id; order.id is ignored.
    const auto rows = m_database.Run("INSERT INTO orders VALUES (NULL, ?, ?, ?, ?, ?) RETURNING id",
                                     {player, order.degree, order.cents, order.createTime, order.payTime});
    return rows.front().front();
}

bool Accounts::ClaimEnvelope(int player, int level)
{
    // A repeat hits the primary key, is ignored and returns no row: the same player claiming level
    // 3 twice gets true, then false.
    return !m_database.Run("INSERT OR IGNORE INTO envelopes VALUES (?, ?) RETURNING 1", {player, level}).empty();
}

bool Accounts::ClaimGift(int player, const std::string& code)
{
    return !m_database.Run("INSERT OR IGNORE INTO gifts VALUES (?, ?) RETURNING 1", {player, code}).empty();
}

} // namespace backend
