#pragma once

/// Each replaces the running scene with the first scene of a developer mode. They are defined in app/routes/, with
/// the other routes to their family of screens.
namespace routes {

void GoToLevelEditor();
void GoToMapViewer();
void GoToGrowthTest();
/// Model 0 is the skeletal animation, model 1 the colour-shifted sprites.
void GoToSkeletonViewer(int model);
void GoToDailyAwardTest();
void GoToDialogueTest();
void GoToGiftCodeTest();

} // namespace routes
