#pragma once

#include "engine/scene/Node.h"

namespace ui {

/// The wait for a real-money purchase, as a member of the screen that sells. It settles once, or ends with the screen.
class Purchase {
public:
    /// Opens the store's dialog for a product. Does nothing and returns false while a purchase is pending.
    bool Start(engine::Node& screen, int productIndex, engine::Callback<> onPaid, engine::Callback<> onFailed = {},
               float pollInterval = 0.2f);
    bool IsPending() const { return m_request.IsChild(); }
    void Cancel() { m_request.Remove(); }

private:
    engine::Handle<engine::Node> m_request;
};

} // namespace ui
