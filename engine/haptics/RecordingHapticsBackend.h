#pragma once
// A backend for tests: keeps every call it receives, in order, with its arguments and the frame
// and unscaled time at which it came (both 0 when no engine runs). Fields that a kind of call
// does not carry keep their defaults.
//
//     auto recorder = std::make_shared<RecordingHapticsBackend>();
//     Haptics::SetBackend(recorder);
//     ...
//     EXPECT_EQ(recorder->Count(HapticCall::Kind::Transient), 1);

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/haptics/IHapticsBackend.h"

namespace engine {

struct HapticCall {
    enum class Kind : std::uint8_t {
        Preset,
        DefaultVibration,
        Transient,
        ContinuousStart,
        ContinuousUpdate,
        ContinuousStop,
        StopAll,
        Advanced,
    };

    Kind kind = Kind::Preset;
    HapticPatterns::PresetType preset = HapticPatterns::PresetType::None;  // Preset
    float intensity = 0;                                                   // Transient, Continuous*
    float sharpness = 0;                                                   // Transient, Continuous*
    float durationSeconds = 0;                                             // ContinuousStart
    AdvancedPattern advanced;                                              // Advanced
    std::int64_t frame = 0;
    double unscaledTime = 0;
};

class RecordingHapticsBackend final : public IHapticsBackend {
public:
    void Play(HapticPatterns::PresetType type) override;
    void DefaultVibration() override;
    void PlayTransient(float intensity, float sharpness) override;
    void PlayContinuous(float intensity, float sharpness, float durationSeconds) override;
    void UpdateContinuous(float intensity, float sharpness) override;
    void StopContinuous() override;
    void StopAll() override;
    void PlayAdvanced(const AdvancedPattern& pattern) override;

    const std::vector<HapticCall>& Calls() const { return _calls; }
    std::size_t Count(HapticCall::Kind kind) const;
    void Clear() { _calls.clear(); }

private:
    HapticCall& Add(HapticCall::Kind kind);

    std::vector<HapticCall> _calls;
};

}  // namespace engine
