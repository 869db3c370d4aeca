#pragma once
// What a haptics device does. The facade (engine/haptics/Haptics.h) validates and clamps every
// value and keeps the continuous haptic's state, so a backend receives only clean calls:
// intensities, sharpnesses and amplitudes already in range, a valid preset other than None,
// UpdateContinuous and StopContinuous only while a continuous haptic runs. A backend plays a
// continuous haptic for the duration it is given and ends it by itself.
//
// Backends are called on the main thread only.

#include "engine/haptics/AdvancedPattern.h"
#include "engine/haptics/HapticPatterns.h"

namespace engine {

class IHapticsBackend {
public:
    virtual ~IHapticsBackend() = default;

    virtual void Play(HapticPatterns::PresetType type) = 0;
    virtual void DefaultVibration() = 0;
    virtual void PlayTransient(float intensity, float sharpness) = 0;
    virtual void PlayContinuous(float intensity, float sharpness, float durationSeconds) = 0;
    virtual void UpdateContinuous(float intensity, float sharpness) = 0;
    virtual void StopContinuous() = 0;
    virtual void StopAll() = 0;
    virtual void PlayAdvanced(const AdvancedPattern& pattern) = 0;
};

}  // namespace engine
