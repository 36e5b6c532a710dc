#pragma once

namespace panels {

/// Counts a failure of the current level: at the frontier, for the level itself and for the hard levels.
void RecordFailure();

/// Tells the Java side that the failure panel is open, which may bring an interstitial.
void ReportFailure();

} // namespace panels
