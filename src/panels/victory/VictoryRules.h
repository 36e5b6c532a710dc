#pragma once

#include "core/state/CashAccount.h"

#include <optional>

/// The victory panel's decisions.
namespace panels {

enum class NextDestination { Level, Map, LevelStart };

/// The first levels follow each other directly; the map is shown where it has something new.
NextDestination DestinationOfNext(int reachStage);

bool IsRatePromptDue(int reachStage, bool alreadyRated);

enum class VictoryPopup { None, FirstEnvelope, Advertisement };

/// `cashOnOffer`: the newest level was won and a video is ready.
VictoryPopup PopupAfterVictory(int reachStage, bool cashOnOffer, bool hadFirstEnvelope);

/// How far the player's watched videos have brought them through the withdrawal degrees.
class CashProgress {
public:
    static constexpr int kDegrees = 16;

    /// The account must outlive this.
    CashProgress(const CashAccount& account, int videos) : m_account(account), m_nVideos(videos) {}

    /// Whether the back-end has sent both the degrees and what was withdrawn.
    bool IsKnown() const;
    /// The first degree not withdrawn; none if that is not configured.
    std::optional<int> CurrentDegree() const;
    /// The first from `current` on that still needs videos, or else `current`.
    int DegreeToShow(int current) const;
    /// Configured, not withdrawn, and its videos watched.
    bool IsDue(int degree) const;
    /// Can exceed 100.
    int Percent(int degree) const;
    float Amount(int degree) const;

private:
    const CashLevelData* Find(int degree) const;
    bool IsWithdrawn(int degree) const;

    const CashAccount& m_account;
    int m_nVideos;
};

} // namespace panels
