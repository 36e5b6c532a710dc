#pragma once

namespace engine::sqlite {

/// Makes SQLite's default way to its files one that takes what some file systems refuse and SQLite would otherwise
/// report as an input or output error. A FAT disk mounted through FUSE refuses every truncation that does not
/// shrink its file, even one to the size that the file has, and SQLite truncates the file to its own length at the
/// end of each fold of its log, or to the next step of its growth: where the file already holds the bytes asked
/// for, and no more than that step, the refusal costs nothing. Done once for the process, before the first file is
/// opened; everything else is SQLite's own.
void UseFileLayer();

} // namespace engine::sqlite
