#pragma once
// The haptics calls the game makes, as static functions on the current world's backend
// (engine/haptics/HapticsSystem.h). Install a backend per world with SetBackend; without one
// the world uses a SilentHapticsBackend.
//
// Values:
// - Intensity and sharpness are clamped to [0, 1]; NaN counts as 0. Clamping is silent, since
//   callers derive them from drag speeds every frame and overshoot is expected.
// - A continuous duration is in unscaled seconds and must be above 0 (+infinity runs until
//   stopped); 0, a negative or NaN duration is logged and the call skipped.
// - Advanced patterns are validated as AdvancedPattern.h describes.
// - Play(None) plays nothing; a preset outside the enumeration is logged and skipped.
//
// Continuous haptic: one at a time. PlayContinuous while one runs replaces it (the backend gets a
// new start). It ends by itself once its duration has passed in unscaled time (it keeps
// running while the time scale is 0), measured from the frame it started on; StopContinuous
// and StopAll end it at once. UpdateContinuous and StopContinuous while none runs do nothing
// and reach no backend, so per-frame callers need no check of their own.
//
// StopAll always reaches the backend (it also silences presets and advanced patterns still
// playing). Without a world every call except SetBackend is logged and skipped; SetBackend then
// throws std::logic_error. Main thread only.

#include <memory>

#include "engine/haptics/AdvancedPattern.h"
#include "engine/haptics/HapticPatterns.h"
#include "engine/haptics/IHapticsBackend.h"

namespace engine {

struct Haptics {
    static void SetBackend(std::shared_ptr<IHapticsBackend> backend);

    static void Play(HapticPatterns::PresetType type);
    static void DefaultVibration();
    static void PlayTransient(float intensity, float sharpness);
    static void PlayContinuous(float intensity, float sharpness, float durationSeconds);
    static void UpdateContinuous(float intensity, float sharpness);
    static void StopContinuous();
    static void StopAll();
    static void PlayAdvanced(const AdvancedPattern& pattern);

    static bool IsContinuousPlaying();
};

}  // namespace engine
