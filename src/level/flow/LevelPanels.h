/*
 * Declares the functions that open a level's panels, which take the level as a const node and
 * return nothing, so callers keep no hold on a panel.
 */
#pragma once

#include "level/flow/ContinueOffer.h"

// Opens the panels of a level, each beside its layer and just above it.

void OpenPausePanel(const engine::Node& level, int tag = engine::kNoTag);
void OpenContinuePanel(const engine::Node& level, RecoverType type, int offerNumber,
                       const std::map<int, TargetShow>& targets, bool nearlyDone);
void OpenFailurePanel(const engine::Node& level);
void OpenLevelStartPanel(const engine::Node& level);
void OpenCashListPanel(const engine::Node& level);
void OpenRedEnvelopePanel(const engine::Node& level, float amount);

struct VictoryResult {
    int score = 0;
    int coins = 0;
    // When false, OpenVictoryPanel reads neither stars nor newStage.
    bool hasStars = false;
    int stars = 0;
    bool newStage = false;
};
void OpenVictoryPanel(const engine::Node& level, const VictoryResult& result);
