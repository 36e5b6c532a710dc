#pragma once

#include "base/BlankDes.h"
#include "engine/scene/Handle.h"

#include <map>
#include <vector>

/// One target of the level.
struct TargetShow {
    int m_nNeedNum = 0;
    int m_nGetNum = 0;
    engine::Handle<engine::Node> m_pShowNode; ///< The icon in its slot of the top bar, or the score label.

    bool IsMet() const { return m_nGetNum >= m_nNeedNum; }
};

enum class RiverStatus {
    Due = 0, ///< The conveyors move when this round has settled.
    Idle = 1,
    Moving = 2,
};

inline constexpr int kNoBooster = -1;

/// What several owners of one attempt at a level share. Whatever one owner can keep to itself is not here.
struct LevelState {
    // The attempt.
    int m_nLeftStep = 0; ///< Moves left, or seconds on a time level.
    int m_nUsedStep = 0;
    int m_nScore = 0;
    int m_nCollectMoney = 0;   ///< Coins in the top bar's bank.
    int m_nBombStartCount = 0; ///< Steps that a time bomb starts with.
    int m_nUseItemType = kNoBooster;
    std::map<int, TargetShow> m_mapTargetStatus; ///< By `TargetKey`; empty until the targets have been shown.
    bool m_bStartOver = false;                   ///< The opening has ended.
    bool m_bBeginOperate = false;                ///< The first move has been made.
    bool m_bStepOver = false;                    ///< Moves or time are used up.
    bool m_bGameOver = false;                    ///< Won, or waiting for the answer to a continue offer.
    bool m_bSkipPressed = false;                 ///< The player has skipped the end bonus.
    bool m_bBoardSealed = false;                 ///< No arrangement of the board offers a move.
    bool m_bInGuide = false;
    bool m_bGuideStepDone = false;

    // The board lock; see ActionLock.
    bool m_bInAction = false;
    bool m_bCanOperate = true;
    int m_nActionLockCount = 0;

    // What keeps a round open.
    bool m_bInRound = false;
    bool m_bContinueOverPending = false; ///< The cascade tried to end on a board that was not yet still.
    RiverStatus m_nRiverStatus = RiverStatus::Idle;
    int m_nFlyingNum = 0; ///< Pieces on their way to the top bar.
    int m_nFireworksNum = 0;
    int m_nButterFlyNum = 0;
    std::vector<engine::Handle<engine::Sprite>> m_vSpecialEraseQueue; ///< Specials waiting to go off.

    // The current move.
    int m_nContinusEraseNum = 0; ///< Erase passes so far: the combo.
    int m_nEraseElementNum = 0;
    int m_nSpecialFireNum = 0;
    int m_nComposePraiseLevel = -1;
    bool m_bCanPraise = false;
    bool m_bPraisePending = false;
    bool m_bBeeCoverBroken = false;
    bool m_bSackBeeCover = false;
    bool m_bSpecialItemChange = false; ///< The running swap joins the two specials below.
    int m_nSpecialItemIndexA = kNoCell;
    int m_nSpecialItemIndexB = kNoCell;
    int m_nCombinationCell = kNoCell;             ///< Where the last pair of specials went off.
    std::map<int, int> m_mapGeneratedSpecialFlag; ///< Cells whose special this move has made.
    std::vector<int> m_vHandledSpecials;          ///< Cells whose special this move has set off.
    std::vector<int> m_vecSideHitCells;           ///< Cells whose blocks the next break hits from the side.

    // The hint.
    float m_fNoticeTime = 0;
    engine::Handle<engine::Sprite> m_pNoticeSprite1;
    engine::Handle<engine::Sprite> m_pNoticeSprite2;

    // Gates that let one sound of a kind start between two ticks of the sound timer.
    bool m_bDropSoundReady = true;
    bool m_bBreakSoundReady = false;

    engine::Handle<engine::Sprite> m_pTopUi; ///< Gone once the level is won.
    engine::Handle<engine::Sprite> m_pWordsMask;

    /// The target with this key, or null when the level has none.
    const TargetShow* FindTarget(int key) const
    {
        const auto found = m_mapTargetStatus.find(key);
        return found == m_mapTargetStatus.end() ? nullptr : &found->second;
    }

    bool IsTargetUnmet(int key) const
    {
        const TargetShow* target = FindTarget(key);
        return target && !target->IsMet();
    }
};
