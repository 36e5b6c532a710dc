#pragma once

#include "data/records/Numbers.h"

#include <map>
#include <string>
#include <vector>

/// A cell that an around-erase obstacle covers.
struct Scopeinfo {
    TwoNumber Index;    ///< Row and column from the anchor.
    std::string Source; ///< Empty: no picture.
};

/// One hit counter of an around-erase obstacle.
struct TargetInfo {
    int Mode = 0;     ///< Non-zero: tied to the cell at Pos.
    TwoNumber Pos;    ///< Row and column from the anchor.
    TwoNumber Offset; ///< x and y from the centre of the main sprite.
    std::vector<int> EffectType;
    std::string Rescoure;
    int hasNumber = 0;
    int TargetCount = 0;
    std::string NumberFnt;
    TwoNumber NumberOffset;
    ThreeElementDes Generate;
    int StatusChange = 0; ///< 1: has an animation.
    std::string initExportJson;
    std::string initArmature;
    int initIndex = 0;
    int InitEndIndex = -1;
    int DispearIndex = 0;
    std::map<int, TwoNumber> statusChangeList; ///< Hit state to two movements.
};

/// A kind of obstacle that is hit by erases next to it.
struct ArroundInfo {
    int EraseCondition = 0;
    TwoNumber EffectType;
    std::vector<TwoNumber> EraseContent;
    std::vector<Scopeinfo> Scope;
    std::string Rescoure;
    std::vector<TargetInfo> Targets;
    TwoNumber BlankOffset; ///< Row and column, from the anchor, of the cell that places the main sprite.
    TwoNumber PosOffset;   ///< x and y from that cell.
    int AliveTimes = 0;
};

struct GlimmixPointDes {
    int Row = 0;
    int Col = 0;

    bool operator==(const GlimmixPointDes&) const = default;
};

/// One variant of a statue.
struct SpecialCollectInfo {
    std::vector<GlimmixPointDes> Scope;
    std::string Source;
    std::string Icon;
    TwoNumber offset; ///< x and y from the placement cell.
    float Scale = 0;
    int Rotation = 0;
};

/// A kind of statue; its target code is 50 + ID.
struct SpecialCollectDes {
    int ID = 0;
    std::string Icon;
    std::map<int, SpecialCollectInfo> Types;
};

/// The codes of BlockActionDes::Type.
enum BlockActionType : int {
    BlockActionArmature = 1,
    BlockActionParticles = 2,
    BlockActionFrames = 3,
};

/// One effect of a block layer.
struct BlockActionDes {
    int Type = BlockActionArmature;
    std::string ExportJson;
    std::string Plist; ///< The particle file or the sprite sheet.
    std::string ActionName;
    int PlayIndex = 0;
    std::string Pre; ///< Frames are "<Pre>_1.png" upwards.
    int FrameNum = 0;
    float Interval = 0; ///< Whole seconds a frame.
};

/// The look of one kind of block layer.
struct SourceDes {
    std::string Normal;
    std::vector<std::string> Adds; ///< Laid over Normal, lowest first.
    std::string Seq1Sound;
    std::vector<BlockActionDes> Seq1Actions;
    std::string BreakSound;
    std::vector<BlockActionDes> BreakActions;
};

using ArroundTable = std::map<int, ArroundInfo>;
using SpecialCollectTable = std::map<int, SpecialCollectDes>;
using SourceTable = std::map<int, SourceDes>;
