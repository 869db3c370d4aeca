#pragma once
// The backend of machines without haptics (the desktop game's default): every call is accepted
// and does nothing. It logs nothing per call, since the game asks for haptics many times a
// second.

#include "engine/haptics/IHapticsBackend.h"

namespace engine {

class SilentHapticsBackend final : public IHapticsBackend {
public:
    void Play(HapticPatterns::PresetType) override {}
    void DefaultVibration() override {}
    void PlayTransient(float, float) override {}
    void PlayContinuous(float, float, float) override {}
    void UpdateContinuous(float, float) override {}
    void StopContinuous() override {}
    void StopAll() override {}
    void PlayAdvanced(const AdvancedPattern&) override {}
};

}  // namespace engine
