#pragma once
// The icon painter of the scenes built in code (core/scene/IconPainter.h), under the scene kit's
// names.

#include "core/scene/IconPainter.h"

namespace game::stage {

using shapes::CircleDistance;
using shapes::Cover;
using shapes::Over;
using shapes::PaintIcon;
using shapes::RoundedBoxDistance;
using shapes::SegmentDistance;

}  // namespace game::stage
