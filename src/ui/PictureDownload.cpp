#include "ui/PictureDownload.h"

#include "engine/services/Clock.h"
#include "net/PictureRetry.h"

namespace ui {
namespace {

constexpr const char* kTimer = "DownloadIcon";

} // namespace

void DownloadPictureWhenDue(engine::Node& owner, const std::string& url, std::function<void()> again,
                            net::PictureHandler take)
{
    if (url.empty())
        return;
    const std::optional<double> wait =
        net::PictureRetries::instance()->WaitBefore(url, engine::GetClock().SteadySeconds());
    if (!wait)
        return;
    if (*wait > 0) {
        // On the owner, so that a page that closes stops asking.
        owner.After(static_cast<float>(*wait), kTimer, [again = std::move(again)] { again(); });
        return;
    }
    net::DownloadPicture(
        url,
        [&owner, take = std::move(take)](const engine::Picture& picture) {
            if (owner.IsRunning()) {
                take(picture);
                return;
            }
            // Not yet in the running scene, or closed: a timer waits until the owner runs, if it ever does.
            owner.After(0, kTimer, [take, picture] { take(picture); });
        },
        engine::Hold(owner));
}

} // namespace ui
