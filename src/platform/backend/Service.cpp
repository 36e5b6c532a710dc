/*
 * Turns each request into a JSON reply that starts with an "ec" code, and keeps balances, orders
 * and claims in the accounts store. JSON requests set the current time and run through Dispatch
 * inside one transaction; form requests, for registration and gift codes, take a separate path
 * without either. Dispatch looks up the player and hands it to a handler, which has to save it for
 * a change to last. Withdrawals meet in PayOut, and an order's status is worked out from the time
 * rather than stored. Balances are whole cents inside, and some replies turn them into yuan.
 */
#include "platform/backend/Service.h"

#include "base/Saturate.h"
#include "platform/BackendCodes.h"
#include "platform/backend/Catalogue.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cmath>

namespace backend {
namespace {

constexpr int kSecondsPerDay = 86400;
// Amounts up to this become at most 1,000,000,000 cents, which fits a 32-bit int.
constexpr double kMaxYuan = 1e7;

JsonObject Result(int code = ReplyOk)
{
    return JsonObject().Add("ec", code);
}

double Yuan(int cents)
{
    return cents / 100.0;
}

// Degrees count from 1, so degree 1 is the tier at index 0. A degree out of range throws, which is
// why Withdraw checks it first.
const Tier& TierOf(int degree)
{
    return kTiers.at(static_cast<std::size_t>(degree - 1));
}

// In UTC, with the milliseconds fixed: 0 gives "1970-01-01T00:00:00.000Z".
std::string IsoTime(int time)
{
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.000Z", fmt::gmtime(std::time_t{time}));
}

// A missing field reads the same as an empty one.
std::string Field(const Form& form, const std::string& name)
{
    const auto found = form.find(name);
    return found == form.end() ? "" : found->second;
}

JsonObject WithdrawConfig()
{
    JsonObject degrees;
    int degree = 0;
    for (const Tier& tier : kTiers) {
        // Keys are the degrees as text, "1" for the first tier, matching what Withdraw accepts as
        // "degree".
        degrees.Add(std::to_string(++degree), JsonObject()
                                                  .Add("cash", tier.cents)
                                                  .Add("logindaylimit", tier.loginDays)
                                                  .Add("videonumlimiit", tier.videos)
                                                  .Add("levellimit", tier.level));
    }
    return Result().Add("withdrawConfig", degrees.Text());
}

/// The defaults, and the asker's own version as the latest: there is never an update to fetch from here.
JsonObject OnlineConfig(const Json& request)
{
    // The version arrives as text with a number in it, such as "12", so it is parsed a second
    // time. Text that yields no number is malformed.
    const auto version = Json::Parse(request["version"].Text().value_or("")).Int();
    if (!version) {
        return Result(ReplyMalformed);
    }
    JsonObject ads;
    for (const char* placement : {"LaunchAd", "BannerAd", "PopupAd", "VideoAd"}) {
        ads.Add(placement, JsonObject().Add("OrderType", 1).Add("Toutiao", 10).Add("Iqiyi", 5));
    }
    const JsonObject versions = JsonObject().Add("StableVersion", *version).Add("CurrentVersion", *version);
    return Result().Add("data", JsonObject().Add("Ads", ads.Text()).Add("LatestVersion", versions).Text());
}

// The first unmet condition decides: a player short of both videos and money is told about the
// videos. Earlier withdrawals are not considered here; WithdrawTier looks at those beforehand.
TierStatus JudgeTier(const Player& player, const Tier& tier)
{
    if (player.videos < tier.videos) {
        return TierTooFewVideos;
    }
    if (player.loginDays < tier.loginDays) {
        return TierTooFewDays;
    }
    if (player.maxLevel < tier.level) {
        return TierLevelTooLow;
    }
    return player.cents < tier.cents ? TierBalanceTooLow : TierPaid;
}

} // namespace

std::string Service::Answer(const Json& request, int now)
{
    // Set before the dispatch, since handlers read it for login days, order times and statuses.
    // One request thus sees a single time throughout.
    m_now = now;
    JsonObject reply;
    m_accounts.Transact([&] { reply = Dispatch(request); });
    return reply.Text();
}

// Leaves m_now as it was, so nothing reached from here may depend on the current time.
std::string Service::Answer(const Form& request)
{
    const std::string action = Field(request, "action");
    if (action == "reg") {
        return Result().Add("account", m_accounts.NewPlayer().id).Text();
    }
    return (action == "gift" ? RedeemGift(request) : Result(ReplyMalformed)).Text();
}

JsonObject Service::Dispatch(const Json& request)
{
    using Handler = JsonObject (Service::*)(const Json&, Player&);
    // All handlers share one signature to fit the table, which is why some take a request that
    // they do not read.
    static const std::map<std::string, Handler> kPlayerActions{
        {"getplayerdata", &Service::PlayerData},
        {"updateplayerdata", &Service::UpdatePlayerData},
        {"withdrawrecord", &Service::WithdrawRecord},
        {"bindopenid", &Service::BindOpenID},
        {"withdraw", &Service::Withdraw},
        {"withdrawstatus", &Service::WithdrawStatus},
        {"openlevelredbag", &Service::OpenLevelEnvelope},
    };

    const std::string action = request["action"].Text().value_or("");
    // These three are answered before the lookup below because they need no player on file.
    if (action == "login") {
        return Login(request);
    }
    if (action == "getConfig") {
        return OnlineConfig(request);
    }
    if (action == "getWithdrawConfig") {
        return WithdrawConfig();
    }
    const auto handler = kPlayerActions.find(action);
    const auto id = request["playerid"].Int();
    if (handler == kPlayerActions.end() || !id) {
        return Result(ReplyMalformed);
    }
    // Handlers work on this local player, so one that changes it without saving loses the change.
    auto player = m_accounts.FindPlayer(*id);
    return player ? (this->*handler->second)(request, *player) : Result(ReplyUnknownPlayer);
}

JsonObject Service::Login(const Json& request)
{
    // A missing id becomes -1 and is refused, while 0 asks for a new player.
    const int id = request["playerid"].Int().value_or(-1);
    if (id < 0) {
        return Result(ReplyMalformed);
    }
    // An id that is not on file starts afresh, so that a save outlives the loss of the accounts file.
    Player player = id == 0 ? m_accounts.NewPlayer() : m_accounts.FindPlayer(id).value_or(Player{.id = id});
    // Compares day numbers, not elapsed time: 86399 is in day 0 and 86400 in day 1, so logins one
    // second apart can count as two days. A second login on the same day writes nothing, and a
    // clock that went back adds no day.
    if (player.loginDays == 0 || m_now / kSecondsPerDay > player.lastLoginTime / kSecondsPerDay) {
        ++player.loginDays;
        player.lastLoginTime = m_now;
        m_accounts.Save(player);
    }
    return Result().Add("playerid", player.id);
}

JsonObject Service::PlayerData(const Json& /*request*/, Player& player)
{
    std::vector<std::string> withdrawn;
    // One entry for each degree in order, so an order for degree 2 alone gives "0", "1" and then
    // zeros. An order still in review counts as withdrawn.
    for (int degree = 1; degree <= std::ssize(kTiers); ++degree) {
        withdrawn.emplace_back(OrderOfDegree(player, degree) ? "1" : "0");
    }
    return Result().Add("data", JsonObject()
                                    .Add("totalcash", Yuan(player.cents))
                                    .Add("videonum", player.videos)
                                    .Add("withdrawalrecord", JsonObject().AddArray("cash", withdrawn))
                                    .Add("loginday", player.loginDays));
}

JsonObject Service::UpdatePlayerData(const Json& request, Player& player)
{
    // "info" and "event" are independent and may come together. The save waits until both have
    // passed, so a bad event also drops the level and balance that came with it.
    if (request["info"].Exists()) {
        const Json info = request["info"].Embedded();
        const auto level = info["maxlevel"].Int();
        const auto yuan = info["totalcash"].Float();
        if (!level || !yuan || *yuan < 0 || *yuan > kMaxYuan) {
            return Result(ReplyMalformed);
        }
        player.maxLevel = *level;
        // Rounded, because 0.29 * 100 comes out just under 29 and a plain cast would give 28
        // cents.
        player.cents = static_cast<int>(std::lround(*yuan * 100.0));
    }
    if (request["event"].Exists()) {
        if (request["event"].Text() != "videonum") {
            return Result(ReplyMalformed);
        }
        player.videos = SaturatingAdd(player.videos, 1);
    }
    m_accounts.Save(player);
    return Result();
}

JsonObject Service::WithdrawRecord(const Json& /*request*/, Player& player)
{
    std::vector<std::string> records;
    for (const Order& order : m_accounts.OrdersOf(player.id)) {
        // Local time here, unlike the UTC times of WithdrawStatus.
        const std::string time = fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::time_t{order.createTime}));
        records.push_back(
            JsonObject().Add("insertTime", time).Add("cash", Yuan(order.cents)).Add("status", StatusOf(order)).Text());
    }
    return Result().AddArray("data", records);
}

JsonObject Service::BindOpenID(const Json& request, Player& player)
{
    const std::string openID = request["openid"].Text().value_or("");
    if (openID.empty()) {
        return Result(ReplyMalformed);
    }
    // An open id that has an owner keeps it. The reply is still a success and names that owner,
    // even when it is the asking player.
    if (const auto owner = m_accounts.OwnerOf(openID)) {
        return Result().Add("oldplayerid", *owner);
    }
    m_accounts.Bind(openID, player.id);
    return Result();
}

JsonObject Service::Withdraw(const Json& request, Player& player)
{
    const int degree = request["degree"].Int().value_or(0);
    if (degree < 1 || degree > std::ssize(kTiers)) {
        return Result(ReplyMalformed);
    }
    // An open id without an owner compares unequal to any player id, so it is refused here too.
    if (m_accounts.OwnerOf(request["openid"].Text().value_or("")) != player.id) {
        return Result(WithdrawNotBound);
    }
    // The mere presence of "type" picks the path; its value is not read.
    return request["type"].Exists() ? WithdrawTier(player, degree) : WithdrawByOrder(player, degree);
}

JsonObject Service::WithdrawTier(Player& player, int degree)
{
    // An earlier order for the degree outranks every other reason, whatever its status.
    const TierStatus status = OrderOfDegree(player, degree) ? TierAlreadyWithdrawn : JudgeTier(player, TierOf(degree));
    if (status == TierPaid) {
        // Paying at the current time makes the order count as paid at once, with no review. A
        // refusal also gets a successful "ec": the reason is in "status".
        PayOut(player, degree, m_now);
    }
    return Result().Add("status", status).Add("totalcash", Yuan(player.cents));
}

// Only the balance and an earlier order count here; videos, login days and level are not checked.
// The order is left in review until its pay time.
JsonObject Service::WithdrawByOrder(Player& player, int degree)
{
    if (const auto earlier = OrderOfDegree(player, degree)) {
        return Result(StatusOf(*earlier) == OrderPaid ? WithdrawAlreadyPaid : WithdrawInProcess);
    }
    if (player.cents < TierOf(degree).cents) {
        return Result(WithdrawBalanceTooLow);
    }
    return Result().Add("orderid", PayOut(player, degree, SaturatingAdd(m_now, kReviewSeconds)));
}

// The caller has to check the balance first, or it would go negative. The debit and the order
// belong together, and the transaction around Dispatch covers both.
int Service::PayOut(Player& player, int degree, int payTime)
{
    const int cents = TierOf(degree).cents;
    player.cents -= cents;
    m_accounts.Save(player);
    return m_accounts.AddOrder(player.id, {.degree = degree, .cents = cents, .createTime = m_now, .payTime = payTime});
}

std::optional<Order> Service::OrderOfDegree(const Player& player, int degree)
{
    const auto orders = m_accounts.OrdersOf(player.id);
    const auto found = std::ranges::find(orders, degree, &Order::degree);
    // Returns a copy, because the list it was found in ends with this function.
    return found == orders.end() ? std::nullopt : std::optional(*found);
}

int Service::StatusOf(const Order& order) const
{
    // With a pay time of 500 an order is in review at 499 and paid at 500, without anything being
    // written.
    return m_now >= order.payTime ? OrderPaid : OrderInReview;
}

JsonObject Service::WithdrawStatus(const Json& request, Player& player)
{
    const auto orders = m_accounts.OrdersOf(player.id);
    // Searches the player's own orders only, so the id of someone else's order is answered as
    // malformed.
    const auto order = std::ranges::find(orders, request["orderid"].Int().value_or(0), &Order::id);
    if (order == orders.end()) {
        return Result(ReplyMalformed);
    }
    const int status = StatusOf(*order);
    return Result()
        .Add("status", status)
        .Add("createtime", IsoTime(order->createTime))
        .Add("paytime", status == OrderPaid ? IsoTime(order->payTime) : "null");
}

JsonObject Service::OpenLevelEnvelope(const Json& request, Player& player)
{
    const auto level = request["level"].Int();
    if (!level) {
        return Result(ReplyMalformed);
    }
    // The claim decides whether money is added, so opening the same level again leaves the balance
    // alone but still reports the envelope's amount.
    const bool fresh = m_accounts.ClaimEnvelope(player.id, *level);
    if (fresh) {
        player.cents = SaturatingAdd(player.cents, kLevelEnvelopeCents);
        m_accounts.Save(player);
    }
    // Both amounts are in cents here, whereas PlayerData gives "totalcash" in yuan.
    return Result(fresh ? int{ReplyOk} : EnvelopeAlreadyOpened)
        .Add("cash", kLevelEnvelopeCents)
        .Add("totalcash", player.cents);
}

JsonObject Service::RedeemGift(const Form& request)
{
    // Any number is an account here: the gift-code test mode uses one that never logged in.
    const auto account = Json::Parse(Field(request, "account")).Int();
    if (!account) {
        return Result(GiftUnknownAccount);
    }
    // The canonical form serves for both the lookup and the claim, so two spellings of one code
    // cannot be claimed separately. An unknown code is refused before any claim is made.
    const std::string code = CanonicalGiftCode(Field(request, "code"));
    const auto* gift = std::ranges::find(kGifts, code, &Gift::code);
    if (gift == kGifts.end()) {
        return Result(GiftUnknownCode);
    }
    // A repeated claim still says what the code gave: the first answer may never have arrived.
    const bool fresh = m_accounts.ClaimGift(*account, code);
    return Result(fresh ? int{ReplyOk} : GiftAlreadyClaimed).Add("gift", gift->rewards);
}

} // namespace backend
