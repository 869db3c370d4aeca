/*
 * Turns each backend call into one HapticCall appended to _calls. The overrides share Add, which
 * stamps the entry with its kind, frame and time, and then fill in the arguments that belong to
 * that kind.
 */
#include "engine/haptics/RecordingHapticsBackend.h"

#include <algorithm>

#include "engine/time/Engine.h"

namespace engine {

// The returned reference points into the vector, so it holds just until the next Add or Clear.
// Callers finish filling the entry before they return.
HapticCall& RecordingHapticsBackend::Add(HapticCall::Kind kind) {
    HapticCall& call = _calls.emplace_back();
    call.kind = kind;
    // TryCurrent gives null when no engine runs, so a test can call the backend without building
    // one.
    if (const Engine* engine = Engine::TryCurrent()) {
        call.frame = engine->GetTime().frameCount;
        call.unscaledTime = engine->GetTime().unscaledTime;
    }
    return call;
}

void RecordingHapticsBackend::Play(HapticPatterns::PresetType type) {
    Add(HapticCall::Kind::Preset).preset = type;
}

void RecordingHapticsBackend::DefaultVibration() {
    Add(HapticCall::Kind::DefaultVibration);
}

void RecordingHapticsBackend::PlayTransient(float intensity, float sharpness) {
    HapticCall& call = Add(HapticCall::Kind::Transient);
    call.intensity = intensity;
    call.sharpness = sharpness;
}

void RecordingHapticsBackend::PlayContinuous(float intensity, float sharpness, float durationSeconds) {
    HapticCall& call = Add(HapticCall::Kind::ContinuousStart);
    call.intensity = intensity;
    call.sharpness = sharpness;
    call.durationSeconds = durationSeconds;
}

void RecordingHapticsBackend::UpdateContinuous(float intensity, float sharpness) {
    HapticCall& call = Add(HapticCall::Kind::ContinuousUpdate);
    call.intensity = intensity;
    call.sharpness = sharpness;
}

void RecordingHapticsBackend::StopContinuous() {
    Add(HapticCall::Kind::ContinuousStop);
}

void RecordingHapticsBackend::StopAll() {
    Add(HapticCall::Kind::StopAll);
}

void RecordingHapticsBackend::PlayAdvanced(const AdvancedPattern& pattern) {
    Add(HapticCall::Kind::Advanced).advanced = pattern;
}

// Scans the whole list on each call. count_if returns a signed difference, hence the cast.
std::size_t RecordingHapticsBackend::Count(HapticCall::Kind kind) const {
    return static_cast<std::size_t>(
        std::count_if(_calls.begin(), _calls.end(), [kind](const HapticCall& c) { return c.kind == kind; }));
}

}  // namespace engine
