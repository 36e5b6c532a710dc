#pragma once

class LevelContext;

// Shortcuts into and through a level.
namespace dev {

class HeadlessGame;

/// Goes straight to the level at the end of the frame. One beyond the frontier becomes the frontier.
void EnterLevel(int stage);
/// Null when no level is on the screen.
LevelContext* RunningLevel();
/// Drags the first possible move; false when there is none.
bool MakeHintedMove(HeadlessGame& game);

// These two need a running level that has shown its targets.
void SetStepsLeft(int steps);
void MeetTargets();

} // namespace dev
