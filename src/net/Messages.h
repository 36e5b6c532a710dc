#pragma once

#include <optional>
#include <string>

/// The JSON text of every scrambled message to the back-end, to be sent with net::Send.
namespace net::messages {

/// The id with which a new player logs in.
inline constexpr int kNewPlayer = 0;

/// What the device tells the back-end about the player.
struct Progress {
    int reachStage = 0;
    float cash = 0;
};

std::string Login(int playerID);
std::string GetConfig();
std::string GetWithdrawConfig(int playerID);
std::string GetPlayerData(int playerID);
std::string WithdrawRecord(int playerID);
std::string ReportVideo(int playerID);
std::string ReportProgress(int playerID, Progress progress);
std::string ReportProgressAndVideo(int playerID, Progress progress);
std::string OpenLevelRedBag(int playerID, int level);
std::string BindOpenID(int playerID, const std::string& openID);
/// The wallet's withdrawal of a tier.
std::string WithdrawTier(int playerID, const std::string& openID, int degree);
/// The WeChat screen's withdrawal, which makes an order; a retry names the order that failed.
std::string WithdrawOrder(int playerID, const std::string& openID, int degree, std::optional<int> orderID);
std::string WithdrawStatus(int playerID, const std::string& openID, int orderID);

} // namespace net::messages
