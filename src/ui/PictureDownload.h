#pragma once

#include "engine/scene/Node.h"
#include "net/Backend.h"

#include <functional>
#include <string>

namespace ui {

/// Downloads the picture at `url` for `owner` as soon as the run's retries allow: at once, or after a wait on the
/// owner's own timer, which then calls `again` (which reads the address anew and comes back here). Nothing happens
/// where there is no address, or where the address is not to be asked again in this run. `take` gets the picture,
/// empty after a failure, once the owner is in the running scene.
void DownloadPictureWhenDue(engine::Node& owner, const std::string& url, std::function<void()> again,
                            net::PictureHandler take);

} // namespace ui
