#pragma once

#include "engine/services/Http.h"

#include <curl/curl.h>

#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

/// Points a transfer at an address. It speaks only http and https. A proxy that the environment names carries
/// nothing to the hosts of the user's no_proxy list, nor to this computer's own addresses.
void SetAddress(CURL* easy, const std::string& url);

/// The thread that carries out Http's requests.
class HttpTransfers {
public:
    HttpTransfers();
    ~HttpTransfers();

    std::future<HttpResponse> Start(const HttpRequest& request);

private:
    class Transfer;

    void Work(const std::stop_token& stop);
    void AdmitNew();
    void FinishEnded();

    CURLM* m_pMulti = nullptr;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Transfer>> m_vecNew;
    std::map<CURL*, std::unique_ptr<Transfer>> m_mapRunning;
    std::jthread m_thread;
};

} // namespace engine
