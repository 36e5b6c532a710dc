#pragma once

/// The player's run mode: loads the save, starts the time request and the login, and shows the consent scene.
void StartGame();
