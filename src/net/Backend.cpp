/*
 * Turns each request into an HttpHelper call, and the raw response into what the caller's handler
 * takes. Send() goes out scrambled and has its answer unscrambled; the time, sign-up and gift
 * requests are plain in both directions. DownloadPicture() decodes the bytes itself and keeps
 * PictureRetries informed before and after the transfer. The receiver is only passed along, for
 * HttpHelper to hold.
 */
#include "net/Backend.h"

#include "engine/services/Clock.h"
#include "net/HttpHelper.h"
#include "net/PictureRetry.h"
#include "platform/Settings.h"

namespace net {
namespace {

using Method = HttpHelper::Method;

// A failed transfer arrives here as empty text, which is no JSON, so the handler gets an
// unreadable Reply and needs no separate error path.
engine::Http::Callback Plain(ReplyHandler handler)
{
    return [handler = std::move(handler)](const engine::HttpResponse& response) {
        handler(Reply::FromPlain(HttpHelper::translateDataToSrting(response)));
    };
}

} // namespace

void Send(const std::string& message, ReplyHandler handler, Receiver receiver)
{
    auto decode = [handler = std::move(handler)](const engine::HttpResponse& response) {
        handler(Reply::FromScrambled(HttpHelper::translateDataToSrting(response)));
    };
    HttpHelper::RegisterHttpMsgEncryped(std::move(receiver), std::move(decode),
                                        Settings::instance()->m_backendUrl.value_or(""), message, Method::Post);
}

void RequestTime(ReplyHandler handler, Receiver receiver)
{
    HttpHelper::RegisterHttpMsg(std::move(receiver), Plain(std::move(handler)), Settings::instance()->TimeRequestUrl(),
                                {}, Method::Get);
}

void RequestSignUp(ReplyHandler handler, Receiver receiver)
{
    const Settings& settings = *Settings::instance();
    const HttpHelper::Form form{
        {"action", "reg"},
        {"channel", settings.m_channel},
        {"version", settings.VersionCodeText()},
    };
    HttpHelper::RegisterHttpMsg(std::move(receiver), Plain(std::move(handler)), settings.m_backendUrl.value_or(""),
                                form, Method::Post);
}

void RequestGift(int account, const std::string& code, ReplyHandler handler, Receiver receiver)
{
    const Settings& settings = *Settings::instance();
    const HttpHelper::Form form{
        {"account", std::to_string(account)},    {"action", "gift"}, {"channel", settings.m_channel}, {"code", code},
        {"version", settings.VersionCodeText()},
    };
    HttpHelper::RegisterHttpMsg(std::move(receiver), Plain(std::move(handler)), settings.m_giftCodeUrl.value_or(""),
                                form, Method::Post);
}

void DownloadPicture(const std::string& url, PictureHandler handler, Receiver receiver)
{
    // Noted before sending, so that another page asking about the same address meanwhile is told
    // to wait.
    PictureRetries::instance()->Asked(url, engine::GetClock().SteadySeconds());
    // The address is copied into the callback, since the caller's string may be gone when the
    // answer comes.
    auto decode = [url, handler = std::move(handler)](const engine::HttpResponse& response) {
        const engine::Picture picture = engine::Picture::FromBytes(HttpHelper::translateDataToSrting(response));
        // Recorded before the handler runs, so a handler that asks PictureRetries for the next
        // wait sees this outcome. The clock is read afresh because a failure's delay counts from
        // the answer, not from the request.
        PictureRetries::instance()->Answered(url, OutcomeOf(response, !picture.IsEmpty()),
                                             engine::GetClock().SteadySeconds());
        handler(picture);
    };
    HttpHelper::RegisterHttpMsg(std::move(receiver), std::move(decode), url, {}, Method::Get);
}

} // namespace net
