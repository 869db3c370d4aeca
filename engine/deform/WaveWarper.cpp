/*
 * Adds a sine wave to the vertices, measured outward from a start line. Advance accumulates the
 * distance travelled, and AddDisplacement passes it with the settings to the stateless Displace;
 * the normals are not used.
 */
#include "engine/deform/WaveWarper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}  // namespace

bool WaveWarper::Displace(const WaveSettings& s, double travel, std::span<const Vector3> rest,
                          std::span<Vector3> out) {
    // Written as a negated comparison so that a NaN wave length is rejected along with zero and
    // negative ones.
    if (!(s.waveLength > 0.0f) || s.steepness == 0.0f || !std::isfinite(travel)) return false;
    const Vector3 axis = s.axis.Normalized();
    if (axis.SqrMagnitude() == 0.0f) return false;
    Vector3 direction = s.direction.Normalized();
    if (direction.SqrMagnitude() == 0.0f) direction = Vector3::forward;

    const double k = kTwoPi / s.waveLength;
    // For a wave length of 2 and steepness 0.5, k is pi and the height about 0.159; height times k
    // gives back the slope of 0.5.
    const double height = static_cast<double>(s.steepness) / k;
    // Only the phase's fraction of a wave matters; folding it keeps sin() precise after long runs.
    const double shift = std::fmod(static_cast<double>(s.offset) - travel, static_cast<double>(s.waveLength));
    const std::size_t n = std::min(rest.size(), out.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The absolute value mirrors the wave: with a start offset of 1, vertices at 3 and -1 both
        // get r = 2 and move alike.
        const double r = std::fabs(static_cast<double>(Vector3::Dot(rest[i], direction)) - s.startOffset);
        out[i] += axis * static_cast<float>(height * std::sin(k * (r + shift)));
    }
    return n > 0;
}

bool WaveWarper::AddDisplacement(std::span<const Vector3> restVertices, std::span<const Vector3>,
                                 std::span<Vector3> out) const {
    return Displace(_settings, _travel, restVertices, out);
}

void WaveWarper::Advance(float seconds) {
    _travel += static_cast<double>(_settings.speed) * seconds;
}

void WaveWarper::Set(float& field, float value, const char* what) {
    if (std::isnan(value)) {
        log::Warn("wave warp on '{}': {} NaN ignored", gameObject().Name(), what);
        return;
    }
    field = value;
}

}  // namespace engine
