#pragma once

#include "engine/animation/MotionStreak.h"
#include "level/LevelOwner.h"

// The looks that several effects of specials share.

inline constexpr const char* kPixieGemEffects = "GameLayer/actions/PixieGemEffects.ExportJson";
inline constexpr const char* kGemElementCreate = "GameLayer/actions/GemElementCreate.ExportJson";

namespace PixieGem {
/// The movements of `kPixieGemEffects`.
enum Movement : int {
    EnergyArrives = 0,
    Flying = 1,
    Charge = 2,
    Hold = 3,
    Discharge = 4,
    Bolt100 = 5,
    Bolt200 = 6,
    Bolt400 = 7,
    Bolt800 = 8,
    Struck = 9,
    PairBlast = 10,
};
} // namespace PixieGem

/// Above the board and its layers, below the dark mask.
inline constexpr int kZBlast = 101;
/// Above the dark mask.
inline constexpr int kZTrail = 10003;
inline constexpr int kZGem = 10004;
inline constexpr int kZOverTopBar = 10000003;
/// Of a flash on its element.
inline constexpr int kZFlash = 10000;

/// Strips the sprite of its children but its slime, and shows it, fully opaque, as the cell's element.
void RedrawAsElement(engine::Sprite& sprite, const BlankDes& cell);
/// Gives the sprite a special's picture and sparkle, and has it swell and wobble back to `restScale` at `place`, where
/// a special rests: the element it was made of may have rested a few points lower, or been pushed.
void ShowNewSpecial(engine::Sprite& sprite, engine::Picture picture, float restScale, engine::Vec2 place);
/// The sparkle in which an element turns into a special.
void PlayTransformation(engine::Node& sprite);
/// The picture of the special that a full energy bar gives, as the bar shows it.
engine::Picture PowerAwardPicture(int kind);

/// The white shape of the cell's slot block, or the frame `otherwise` when it has none of its own.
engine::Picture WhitePicture(const BlankDes& cell, const std::string& otherwise);
/// Marks the cell's element as taken by an effect, and draws a special afresh. Returns the white flash.
engine::Sprite& AddClaimedFlash(const BlankDes& cell);
/// The same, with the flash fading in.
void FadeInClaimedFlash(const BlankDes& cell);
/// Takes the flash off the cell's element, and shows it as its record holds it: a butterfly that the flash drew as a
/// colour ball, or a spent special that kept its element's colour, as that plain element.
void RemoveClaimedFlash(const BlankDes& cell);
bool IsClaimed(const engine::Node& sprite);

/// A ribbon and the glow that runs along with it.
struct Trails {
    engine::MotionStreak& head;
    engine::MotionStreak& glow;
};
Trails AddTrails(engine::Node& layer, const std::string& picture, engine::Vec2 at, float headFade, float glowFade);

/// Under the victory panel, nothing breaks or goes off any more.
bool IsVictoryShown(const engine::Node& layer);
