#pragma once

#include "engine/scene/Node.h"

namespace ui {

/// The animation of a loading overlay.
struct Spinner {
    const char* exportPath;
    int movement;
};

inline constexpr Spinner kNetworkSpinner{"Daily/Network/NetworkLoading.ExportJson", 0};
inline constexpr Spinner kCashSpinner{"RedEnvelope/actions/RedEnvelopeAnimation.ExportJson", 0};

/// Darkens the host under a spinner, unless it already is. Touches still reach the screen below.
void ShowNetworkLoading(engine::Node& host, Spinner spinner);
void HideNetworkLoading(engine::Node& host);
bool IsNetworkLoadingShown(const engine::Node& host);

/// The overlay with its watchdog, as a member of the screen that waits for a reply. Once a second the watchdog looks
/// at the exchange; when that has finished, failed or lasted 30 s it takes the overlay away, and after a failure shows
/// the no-network tip.
class NetworkWait {
public:
    /// Starts afresh if it is already waiting.
    void Begin(engine::Node& host, Spinner spinner, engine::Callback<> onFinished = {});
    void Finish() { m_nNetState = State::Finished; }
    void Fail() { m_nNetState = State::Failed; }
    /// A further request follows under the same overlay.
    void KeepWaiting() { m_nNetState = State::Waiting; }

private:
    enum class State { Waiting, Finished, Failed };

    void LoadingNetworkSheduler(engine::Node& host, float seconds);

    State m_nNetState = State::Waiting;
    float m_fNetTime = 0;
    engine::Callback<> m_onFinished;
};

} // namespace ui
