#pragma once

#include <map>
#include <string>
#include <vector>

/// The codes of MapPieceView::Type. Any other is a particle system.
enum MapPieceType : int {
    MapPiecePicture = 0,
    MapPieceArmature = 1,
    MapPieceSkeleton = 3,
};

/// What an animated piece of the map shows, and where.
struct MapPieceView {
    int Type = MapPiecePicture;
    std::string ExportJson; ///< The export, sprite sheet, skeleton or particle file.
    std::string Armature;   ///< The armature, or the skeleton's animation.
    int Index = 0;          ///< The movement; for a skeleton, 100 loops.
    float PosX = 0;
    float PosY = 0;
    int Zorder = 0;
    std::string Res; ///< The picture, frame or skeleton atlas.
    int ResFrom = 1; ///< 1: Res is a file; otherwise a frame of the sheet.
};

/// A piece of a level's start or end state.
struct StageActionInfo : MapPieceView {
    int ID = 0;
    std::vector<int> RandomRange;
    float TimeLimit = 0;
};

/// A step of a level's unlock sequence.
struct StageProcessActionInfo : StageActionInfo {
    int MainId = 0;
    float Timer = 0; ///< When it starts, if RelateTo is -1.
    int RelateMainID = 0;
    int RelateTo = 0; ///< The step that it follows.
    int Delete = 0;
};

/// The unlock animation of one level.
struct OneStageActionInfo {
    StageActionInfo InitStatus;
    std::vector<StageActionInfo> InitChild;
    std::vector<StageProcessActionInfo> Processes;
    StageActionInfo EndStatus;
    std::vector<StageActionInfo> EndChild;
    int NeedErase = 0;
    float EraseTime = 0;
    std::string ProcessEffect;
    std::string EndEffect;
    float ButtonShowDelay = 0;
};

/// A chapter: its opening piece and its levels.
struct BigStageActionInfo : MapPieceView {
    float Time = 0;
    int Border = 0;
    std::map<int, OneStageActionInfo> Stages;
};

using MapAnimationTable = std::map<int, BigStageActionInfo>;
