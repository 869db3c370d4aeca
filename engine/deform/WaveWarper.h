#pragma once
// A travelling wave through the object's mesh. The wave runs along `Direction` (local space)
// away from the line at `StartOffset` on that axis, both ways, and lifts each vertex along
// `Axis`:
//
//   r = |dot(v, direction) - startOffset|            distance from the start line
//   displacement = axis * A * sin(2 pi / waveLength * (r + offset - travel))
//   A = steepness * waveLength / (2 pi)              the wave's height
//
// The height follows the wave length, so its steepest slope is `Steepness` whatever the length:
// a wave length of 0 is the rest pose, and a length that grows from 0 grows the wave smoothly.
// `travel` is the distance the crests have moved outward, the sum of Speed x frame time; the
// speed may change every frame without the wave jumping. `Offset` shifts the crests (a phase,
// in distance units). Steepness 0 or a wave length of 0 or less leaves the mesh at rest.
//
// Displace() is the pure form: the same rest pose, settings and travel always give the same
// vertices. Setters ignore NaN (logged); defaults leave the mesh at rest until driven.

#include <span>

#include "engine/deform/MeshWarper.h"

namespace engine {

struct WaveSettings {
    float startOffset = 0.0f;
    float waveLength = 0.0f;
    float speed = 0.0f;
    float offset = 0.0f;
    float steepness = 0.5f;
    Vector3 axis = Vector3::up;
    Vector3 direction = Vector3::forward;
};

class WaveWarper final : public MeshWarper {
public:
    static bool Displace(const WaveSettings& settings, double travel, std::span<const Vector3> restVertices,
                         std::span<Vector3> out);

    float StartOffset() const { return _settings.startOffset; }
    void SetStartOffset(float value) { Set(_settings.startOffset, value, "start offset"); }
    float WaveLength() const { return _settings.waveLength; }
    void SetWaveLength(float value) { Set(_settings.waveLength, value, "wave length"); }
    float Speed() const { return _settings.speed; }
    void SetSpeed(float value) { Set(_settings.speed, value, "speed"); }
    float Offset() const { return _settings.offset; }
    void SetOffset(float value) { Set(_settings.offset, value, "offset"); }
    float Steepness() const { return _settings.steepness; }
    void SetSteepness(float value) { Set(_settings.steepness, value, "steepness"); }
    const Vector3& Axis() const { return _settings.axis; }
    void SetAxis(const Vector3& axis) { _settings.axis = axis; }
    const Vector3& Direction() const { return _settings.direction; }
    void SetDirection(const Vector3& direction) { _settings.direction = direction; }

    const WaveSettings& Settings() const { return _settings; }
    double Travel() const { return _travel; }

    bool AddDisplacement(std::span<const Vector3> restVertices, std::span<const Vector3> restNormals,
                         std::span<Vector3> out) const override;
    void Advance(float seconds) override;

private:
    void Set(float& field, float value, const char* what);

    WaveSettings _settings;
    double _travel = 0.0;
};

}  // namespace engine
