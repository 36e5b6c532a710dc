#pragma once

#include "base/BlankDes.h"

/// The rings of offsets in which a wave crosses the whole board: the centre, its four neighbours, its four corners,
/// then fifteen diamonds. With `merged`, the centre is left out and the eight cells around it are one ring.
const CellGroups& BoardWaveRings(bool merged);
