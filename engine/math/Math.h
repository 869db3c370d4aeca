#pragma once

// The engine's maths, in one include.
//
// Conventions used throughout engine/math:
// - Axes: x right, y up, z forward; left-handed. Cross(right, up) = forward.
// - Angles in the public API are degrees; Mathf::Deg2Rad and Mathf::Rad2Deg convert.
// - Positive rotations turn clockwise as seen from the tip of the axis (left-hand rule):
//   AngleAxis(90, up) takes forward to right, AngleAxis(90, right) takes forward to down,
//   AngleAxis(90, forward) takes up to left.
// - Euler angles (x, y, z) apply about z first, then x, then y: Euler(x, y, z) = qy * qx * qz.
//   Quaternion::EulerAngles() reads them back with each angle in [0, 360).
// - Everything is float and a plain value type; small functions are inline (constexpr where the
//   standard library allows), larger ones live in the .cpp files.
// - operator== is exact for every type; vectors also have Approximately(a, b, eps = 1e-5), the
//   familiar engine's tolerant equality. Compare rotations with Quaternion::Angle.
// - Matrices are column-major (m[col * 4 + row]) and multiply column vectors. Projections produce
//   OpenGL clip space (depth -1..1) from a right-handed view space looking down -z; a camera's
//   world-to-view matrix flips z (see Matrix4x4.h).
// - Out-of-range element indices throw std::out_of_range; degenerate projection arguments and NaN
//   curve key times throw std::invalid_argument. Numeric edge cases (zero vectors, parallel axes) give
//   the documented fallback values instead.
// - RandomSource is deterministic for a seed on every platform and holds no global state.

#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/RandomSource.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/SmoothDamp.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
