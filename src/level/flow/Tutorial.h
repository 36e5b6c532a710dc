#pragma once

#include "level/LevelOwner.h"
#include "ui/Guide.h"

#include <vector>

/// Its tutorial goes on from swap to swap, not from round to round.
inline constexpr int kEnergyTutorialStage = 5;
inline constexpr int kHammerTutorialStage = 7;

/// The tutorial of a stage.
class Tutorial : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// The end of the way into a level: opens the board, and starts the stage's tutorial if it is still due.
    void CheckAndDoGuide();
    /// Whether the stage has a tutorial that the player has not seen.
    bool IsPending() const;
    /// Ends the step if its action has been done, and has the next one follow.
    void OverGuideStep(bool slow);
    /// Whether a step is on the screen, or the pause before one is running.
    bool HasStepInSight() const;
    /// Ends the whole tutorial.
    void menuSkipCallback();
    void OverGuideNotice();

    bool CheckSomePosCanClickInGuide(int cell);
    bool CheckTwoElementCanChangeInGuide(int from, int to);
    bool CheckSomeElementCanClick(int value) const;
    /// Whether a tutorial runs whose step does not ask for a booster.
    bool ForbidsBoosters() const;
    /// The cells that a pending tutorial needs as they are.
    void GetGuidePos(std::vector<int>& cells);
    /// Whether a booster's tutorial runs and its current step asks for a cell.
    bool IsOnSwapStep() const;

    /// Where the tutorial wants the energy bar's special; `kNoCell` when it does not care.
    int PowerAwardCell() const;
    void OnPowerAwardLanded();

private:
    const std::vector<GuideInfo>& PendingGuides() const;
    bool CanShow(const GuideInfo& guide) const;
    bool IsOnStep(int kind) const;
    void ShowGuide();
    void AddAnimationBoard(engine::Node& root, const StepInfo& step);
    void AddSpeech(engine::Node& root, const StepInfo& step);
    /// How far the speech panel, centred at `y` in the window, moves to stand clear of the board.
    float ShiftOffBoard(float y) const;
    void PointAtBooster(int id);
    void PointAtCells(const StepInfo& step);
    float HandRotation(float usual) const;
    void CompleteStep();
    void Finish();

    ui::Guide m_Guide;
    int m_nPowerAwardCell = kNoCell;
    bool m_bGuideStepClosing = false; ///< Between two steps.
};
