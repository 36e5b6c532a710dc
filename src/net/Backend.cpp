#include "net/Backend.h"

#include "net/HttpHelper.h"
#include "platform/Settings.h"

namespace net {
namespace {

using Method = HttpHelper::Method;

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

void Download(const std::string& url, std::function<void(const std::string& bytes)> handler, Receiver receiver)
{
    auto takeBytes = [handler = std::move(handler)](const engine::HttpResponse& response) {
        handler(HttpHelper::translateDataToSrting(response));
    };
    HttpHelper::RegisterHttpMsg(std::move(receiver), std::move(takeBytes), url, {}, Method::Get);
}

} // namespace net
