#pragma once

/// Which set of levels is being played: the values of `m_nGameType`.
enum GameType : int { GameTypeMain = 0, GameTypeLightSky = 1, GameTypeSkyArena = 2 };
