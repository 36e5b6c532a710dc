#pragma once

#include "engine/services/Http.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// Builds and sends the game's two kinds of request. The callback runs once, on a later frame, whatever became of the
/// transfer, and the receiver lives at least until then.
class HttpHelper {
public:
    using Method = engine::HttpRequest::Method;
    using Form = std::vector<std::pair<std::string, std::string>>;

    /// Sends a form, in the order given; with an empty one, no body.
    static void RegisterHttpMsg(std::shared_ptr<void> receiver, engine::Http::Callback callback, std::string url,
                                const Form& form, Method method);
    /// Sends JSON text, scrambled.
    static void RegisterHttpMsgEncryped(std::shared_ptr<void> receiver, engine::Http::Callback callback,
                                        std::string url, std::string json, Method method);

    /// The body; empty after a failed transfer.
    static std::string translateDataToSrting(const engine::HttpResponse& response);
};
