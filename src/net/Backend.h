#pragma once

#include "engine/resources/Picture.h"
#include "net/Messages.h"
#include "net/Reply.h"

#include <functional>
#include <memory>
#include <string>

// Requests to the endpoints of the settings. Each handler is called exactly once, on a later frame; a request that
// fails gives it an unreadable reply.
namespace net {

using ReplyHandler = std::function<void(const Reply&)>;
using PictureHandler = std::function<void(const engine::Picture&)>;
/// Kept alive until the handler has run: the screen that asks. Null for what outlives every request.
using Receiver = std::shared_ptr<void>;

/// Sends one of net::messages.
void Send(const std::string& message, ReplyHandler handler, Receiver receiver = {});
/// Read the answer with Reply::ServerTime.
void RequestTime(ReplyHandler handler, Receiver receiver = {});
/// The gift-code screen's sign-up; read the answer with Reply::PlayerID("account").
void RequestSignUp(ReplyHandler handler, Receiver receiver = {});
void RequestGift(int account, const std::string& code, ReplyHandler handler, Receiver receiver = {});
/// Fetches a picture, such as the avatar, and tells PictureRetries what became of it; the picture is empty when that
/// fails.
void DownloadPicture(const std::string& url, PictureHandler handler, Receiver receiver = {});

} // namespace net
