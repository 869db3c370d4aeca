/*
 * Appends evenly spaced stamp centres for one painter move, or just `to` when the step count is
 * unusable or excessive.
 */
#include "engine/paint/Stroke.h"

#include <cmath>

#include "engine/log/Log.h"

namespace engine {

void StrokeStamps(const Vector3& from, const Vector3& to, float spacing, std::vector<Vector3>& out) {
    const float length = Vector3::Distance(from, to);
    const double steps = std::ceil(double(length) / double(spacing));
    // Written as a negated test so that NaN also ends here.
    if (!(steps >= 1.0) || !std::isfinite(steps)) {
        out.push_back(to);
        return;
    }
    // Tested before the int cast, which a huge count would overflow.
    if (steps > MaxStampsPerStroke) {
        log::Warn("paint stroke of {} units at spacing {} needs {} stamps; taken as a jump", length, spacing,
                  steps);
        out.push_back(to);
        return;
    }
    const int n = static_cast<int>(steps);
    for (int i = 1; i < n; ++i) out.push_back(Vector3::LerpUnclamped(from, to, float(i) / float(n)));
    out.push_back(to);
}

}  // namespace engine
