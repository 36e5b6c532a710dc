#pragma once

#include "engine/resources/Picture.h"
#include "engine/scene/Node.h"

/// The player's WeChat picture in a round frame, centred on the node's position. Empty until it has been downloaded.
class AvatarView : public engine::Node {
public:
    /// Takes the place of any earlier avatar on `parent`.
    static void AddTo(engine::Node& parent, engine::Vec2 at);

    bool init() override;

private:
    void DownloadIcon();
    void httpCallBack(const engine::Picture& picture);
};
