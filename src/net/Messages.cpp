/*
 * Composes the back-end's messages as JSON text; sending is left to the caller. Those about a
 * player start from About(), which lays down the action and the player id, and the others add
 * their members to it. Version, channel and package name are read from Settings at each call.
 */
#include "net/Messages.h"

#include "base/Json.h"
#include "platform/Settings.h"

namespace net::messages {
namespace {

const Settings& Build()
{
    return *Settings::instance();
}

JsonObject About(int playerID, std::string_view action)
{
    return JsonObject().Add("action", action).Add("playerid", playerID);
}

// The progress is made into text first, so "info" is a string that holds JSON, not a nested
// object. The message is returned unfinished so that ReportProgressAndVideo() can still add its
// event.
JsonObject Replacement(int playerID, Progress progress)
{
    const std::string info = JsonObject().Add("maxlevel", progress.reachStage).Add("totalcash", progress.cash).Text();
    return About(playerID, "updateplayerdata").Add("type", "replace").Add("info", info);
}

} // namespace

std::string Login(int playerID)
{
    return About(playerID, "login").Add("version", Build().VersionCodeText()).Add("channel", Build().m_channel).Text();
}

std::string GetConfig()
{
    // Starts from a bare object, not from About(), because this request names no player.
    return JsonObject()
        .Add("action", "getConfig")
        .Add("version", Build().VersionCodeText())
        .Add("channel", Build().m_channel)
        .Text();
}

std::string GetWithdrawConfig(int playerID)
{
    return About(playerID, "getWithdrawConfig").Add("packagename", Build().m_packageName).Text();
}

std::string GetPlayerData(int playerID)
{
    // AddRaw puts the list in as a JSON array; Add would make it one quoted string.
    return About(playerID, "getplayerdata")
        .AddRaw("info", R"(["totalcash","videonum","withdrawalrecord","loginday"])")
        .Text();
}

std::string WithdrawRecord(int playerID)
{
    return About(playerID, "withdrawrecord").Text();
}

// Shares its action with ReportProgress() but has no "type" or "info", so it counts a video
// without touching the progress.
std::string ReportVideo(int playerID)
{
    return About(playerID, "updateplayerdata").Add("event", "videonum").Text();
}

std::string ReportProgress(int playerID, Progress progress)
{
    return Replacement(playerID, progress).Text();
}

// Carries both reports in one message, where calling the two functions above would take two
// requests.
std::string ReportProgressAndVideo(int playerID, Progress progress)
{
    return Replacement(playerID, progress).Add("event", "videonum").Text();
}

std::string OpenLevelRedBag(int playerID, int level)
{
    return About(playerID, "openlevelredbag").Add("version", Build().VersionCodeText()).Add("level", level).Text();
}

std::string BindOpenID(int playerID, const std::string& openID)
{
    return About(playerID, "bindopenid").Add("openid", openID).Text();
}

std::string WithdrawTier(int playerID, const std::string& openID, int degree)
{
    return About(playerID, "withdraw")
        .Add("type", "cash")
        .Add("openid", openID)
        .Add("degree", degree)
        .Add("packagename", Build().m_packageName)
        .Text();
}

// Uses the same action as WithdrawTier(), but without "type" and "packagename"; a change to one
// does not carry over to the other.
std::string WithdrawOrder(int playerID, const std::string& openID, int degree, std::optional<int> orderID)
{
    JsonObject message = About(playerID, "withdraw").Add("openid", openID).Add("degree", degree);
    // Tests whether there is an id, not its value: an order id of 0 would still be sent, while a
    // first attempt has no "orderid" member at all.
    if (orderID) {
        message.Add("orderid", *orderID);
    }
    return message.Text();
}

std::string WithdrawStatus(int playerID, const std::string& openID, int orderID)
{
    return About(playerID, "withdrawstatus").Add("openid", openID).Add("orderid", orderID).Text();
}

} // namespace net::messages
