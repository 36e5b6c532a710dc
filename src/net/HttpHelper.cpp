/*
 * Encodes a form or scrambles a JSON text into a request body, then hands it to the local Send(),
 * where both paths meet. That function sets the timeout and ties the receiver's lifetime to the
 * callback.
 */
#include "net/HttpHelper.h"

#include "base/CGamePublic.h"
#include "platform/Settings.h"

#include <fmt/format.h>

namespace {

constexpr std::chrono::seconds kTimeout{5};

// Works byte by byte: "a b&c" becomes "a+b%26c", and a UTF-8 character of three bytes becomes
// three escapes. Keys and values need it so that a "&" or "=" inside them does not split the form.
std::string FormEncoded(std::string_view text)
{
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._*";
    std::string encoded;
    for (const char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

void Send(engine::HttpRequest request, std::shared_ptr<void> receiver, engine::Http::Callback callback)
{
    request.timeout = kTimeout;
    // The body never uses the receiver; capturing it is what keeps the object alive until the
    // callback has run.
    auto deliver = [receiver = std::move(receiver), callback = std::move(callback)](const auto& response) {
        callback(response);
    };
    engine::GetHttp().Send(std::move(request), std::move(deliver));
}

} // namespace

void HttpHelper::RegisterHttpMsg(std::shared_ptr<void> receiver, engine::Http::Callback callback, std::string url,
                                 const Form& form, Method method)
{
    std::string body;
    for (const auto& [key, value] : form) {
        // The body is empty only before the first pair, as even an empty key and value add a "=".
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", FormEncoded(key), FormEncoded(value));
    }
    Send({.method = method, .url = std::move(url), .body = std::move(body)}, std::move(receiver), std::move(callback));
}

void HttpHelper::RegisterHttpMsgEncryped(std::shared_ptr<void> receiver, engine::Http::Callback callback,
                                         std::string url, std::string json, Method method)
{
    // Scrambles the text in its own buffer, so this must come before the move into the body. The
    // parameter is a copy, and the caller's message stays readable.
    CGamePublic::bbdd(json.data(), static_cast<int>(json.size()), Settings::instance()->m_nScrambleKey);
    engine::HttpRequest request{
        .method = method,
        .url = std::move(url),
        .headers = {"Content-Type:application/octet-stream"},
        .body = std::move(json),
    };
    Send(std::move(request), std::move(receiver), std::move(callback));
}

std::string HttpHelper::translateDataToSrting(const engine::HttpResponse& response)
{
    return response.ok ? response.body : std::string();
}
