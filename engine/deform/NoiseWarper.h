#pragma once
// Cellular-noise bumps over the object's mesh: each vertex moves along its rest normal by
//
//   displacement = normal * magnitude * (2 * F1(v * frequency + scroll) - 1)
//
// with F1 the cellular noise of CellularNoise.h (so bumps go both in and out of the surface).
// `scroll` is the noise field's offset, the sum of OffsetDirection x OffsetSpeed x frame time;
// the speed may change every frame without the pattern jumping. Magnitude 0 leaves the mesh at
// rest; frequency 0 moves every vertex by the same amount.
//
// Displace() is the pure form: the same rest pose, settings and scroll always give the same
// vertices. Setters ignore NaN (logged); defaults leave the mesh at rest until driven.

#include <span>

#include "engine/deform/MeshWarper.h"

namespace engine {

struct NoiseSettings {
    float magnitudeScalar = 0.0f;
    float frequencyScalar = 1.0f;
    float offsetSpeedScalar = 0.0f;
    Vector3 offsetDirection = Vector3::up;
};

class NoiseWarper final : public MeshWarper {
public:
    static bool Displace(const NoiseSettings& settings, const Vector3& scroll,
                         std::span<const Vector3> restVertices, std::span<const Vector3> restNormals,
                         std::span<Vector3> out);

    float MagnitudeScalar() const { return _settings.magnitudeScalar; }
    void SetMagnitudeScalar(float value) { Set(_settings.magnitudeScalar, value, "magnitude"); }
    float FrequencyScalar() const { return _settings.frequencyScalar; }
    void SetFrequencyScalar(float value) { Set(_settings.frequencyScalar, value, "frequency"); }
    float OffsetSpeedScalar() const { return _settings.offsetSpeedScalar; }
    void SetOffsetSpeedScalar(float value) { Set(_settings.offsetSpeedScalar, value, "offset speed"); }
    const Vector3& OffsetDirection() const { return _settings.offsetDirection; }
    void SetOffsetDirection(const Vector3& direction) { _settings.offsetDirection = direction; }

    const NoiseSettings& Settings() const { return _settings; }
    // The field's current offset (wrapped into one noise period).
    Vector3 Scroll() const;

    bool AddDisplacement(std::span<const Vector3> restVertices, std::span<const Vector3> restNormals,
                         std::span<Vector3> out) const override;
    void Advance(float seconds) override;

private:
    void Set(float& field, float value, const char* what);

    NoiseSettings _settings;
    double _scroll[3] = {0.0, 0.0, 0.0};
};

}  // namespace engine
