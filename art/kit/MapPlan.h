#pragma once

#include <string>
#include <vector>

#include "kit/Shapes.h"

namespace art {

/// Where GamePos.xml puts the stage buttons of the first page that shows this picture; none if no page does.
std::vector<Point> StagePlaces(const std::string& pagePicture);

} // namespace art
