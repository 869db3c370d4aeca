/*
 * Moves vertices along their normals by cellular noise sampled at a scrolling offset. Advance
 * accumulates that offset from the current speed and direction; AddDisplacement hands it with the
 * settings to Displace, which keeps no state.
 */
#include "engine/deform/NoiseWarper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/deform/CellularNoise.h"
#include "engine/log/Log.h"

namespace engine {

bool NoiseWarper::Displace(const NoiseSettings& s, const Vector3& scroll, std::span<const Vector3> rest,
                           std::span<const Vector3> normals, std::span<Vector3> out) {
    if (s.magnitudeScalar == 0.0f || !std::isfinite(s.magnitudeScalar)) return false;
    const std::size_t n = std::min({rest.size(), normals.size(), out.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const float f1 = CellularNoise::F1(rest[i] * s.frequencyScalar + scroll);
        // F1 of 0 pushes in by the full magnitude, 0.5 moves nothing and 1 pushes out by the full
        // magnitude.
        out[i] += normals[i] * (s.magnitudeScalar * (2.0f * f1 - 1.0f));
    }
    return n > 0;
}

Vector3 NoiseWarper::Scroll() const {
    return {static_cast<float>(_scroll[0]), static_cast<float>(_scroll[1]), static_cast<float>(_scroll[2])};
}

bool NoiseWarper::AddDisplacement(std::span<const Vector3> restVertices, std::span<const Vector3> restNormals,
                                  std::span<Vector3> out) const {
    return Displace(_settings, Scroll(), restVertices, restNormals, out);
}

void NoiseWarper::Advance(float seconds) {
    const double step = static_cast<double>(_settings.offsetSpeedScalar) * seconds;
    const double period = CellularNoise::kPeriod;
    for (int k = 0; k < 3; ++k) {
        const double v = _scroll[k] + static_cast<double>(_settings.offsetDirection[k]) * step;
        // Removing whole periods leaves the noise unchanged: 257 becomes 1 and -1 becomes 255. A
        // non-finite sum restarts the axis at 0, since it could never become finite again by
        // adding.
        _scroll[k] = std::isfinite(v) ? v - std::floor(v / period) * period : 0.0;
    }
}

void NoiseWarper::Set(float& field, float value, const char* what) {
    if (std::isnan(value)) {
        log::Warn("noise warp on '{}': {} NaN ignored", gameObject().Name(), what);
        return;
    }
    field = value;
}

}  // namespace engine
