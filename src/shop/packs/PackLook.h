#pragma once

#include "ui/Buttons.h"

/// What a pack's own board and its tile in the shop share.
namespace packs {

inline constexpr const char* kPixieExport = "gift/actions/PackageGiveup.ExportJson";

/// The pictures of a pack's buttons end in ".0" and, pressed, ".1".
inline ui::ButtonStyle ButtonOf(const std::string& pictures, engine::Vec2 at, int tag = engine::kNoTag)
{
    return {.pictures = pictures + ".0.png", .pressed = pictures + ".1.png", .at = at, .tag = tag};
}

} // namespace packs
