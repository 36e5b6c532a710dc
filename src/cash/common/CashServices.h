#pragma once

#include "engine/scene/Node.h"
#include "net/Backend.h"
#include "platform/JavaEvents.h"

#include <optional>

/// What all the cash screens ask of the back-end and the Java side.
namespace cash {

/// Keeps `screen` alive until the reply, which may come after it has closed: a handler then still books the outcome,
/// and skips only what it would show.
void Send(engine::Node& screen, const std::string& message, net::ReplyHandler handler);

/// Asks for a player id and stores it. The handler hears whether there is one now.
void DoRequestPlayID(engine::Node& screen, std::function<void(bool loggedIn)> handler);

bool HasPlayerID();
bool IsBound();
/// The "totalcash" of a reply, in its own unit; none when it is missing or could be no balance.
std::optional<float> TotalOf(const net::Reply& reply);
/// Empty until the player has authorised the game.
std::string OpenID();
std::string Nickname();

void ReportStep(CashStep step);

/// The first levels are spared.
void AskForInterstitial(InterstitialPlace place);

} // namespace cash
