/*
 * Checks and cleans the game's haptic requests, then forwards them to the current world's backend.
 * Arguments are checked before System() looks up the world, so a bad request is reported as such
 * even when no world runs. The start, update and stop calls for a continuous haptic share the end
 * time kept in HapticsSystem, compared with Now().
 */
#include "engine/haptics/Haptics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/haptics/HapticsSystem.h"
#include "engine/log/Log.h"
#include "engine/time/Engine.h"

namespace engine {

namespace {

// The current world's haptics state, or nullptr (logged) when no world runs.
HapticsSystem* System(const char* call) {
    World* world = World::TryCurrent();
    if (!world) {
        log::Warn("Haptics::{} called without an engine world; skipped", call);
        return nullptr;
    }
    return &world->GetSystem<HapticsSystem>();
}

// Unscaled seconds of the current frame; 0 when no engine runs (a continuous haptic then lasts
// until stopped).
double Now() {
    const Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetTime().unscaledTime : 0.0;
}

// NaN is tested first because std::clamp compares with `<`, which is false for NaN, and would hand
// it through.
float Unit(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

// With 4 timings, a list of 0 or 4 entries passes and one of 3 is rejected.
bool ValidAmplitudes(const std::vector<int>& amplitudes, std::size_t timings, const char* name) {
    if (amplitudes.empty() || amplitudes.size() == timings) return true;
    log::Error("Haptics::PlayAdvanced: {} has {} entries for {} timings; pattern skipped", name,
               amplitudes.size(), timings);
    return false;
}

void ClampAmplitudes(std::vector<int>& amplitudes) {
    for (int& a : amplitudes) a = std::clamp(a, 0, 255);
}

}  // namespace

// Goes through Get() rather than System(), so a missing world throws here instead of being logged.
void Haptics::SetBackend(std::shared_ptr<IHapticsBackend> backend) {
    HapticsSystem::Get().SetBackend(std::move(backend));
}

void Haptics::Play(HapticPatterns::PresetType type) {
    if (!HapticPatterns::IsValid(type)) {
        log::Warn("Haptics::Play: unknown preset {}; skipped", static_cast<int>(type));
        return;
    }
    if (type == HapticPatterns::PresetType::None) return;
    if (HapticsSystem* s = System("Play")) s->Backend().Play(type);
}

void Haptics::DefaultVibration() {
    if (HapticsSystem* s = System("DefaultVibration")) s->Backend().DefaultVibration();
}

void Haptics::PlayTransient(float intensity, float sharpness) {
    if (HapticsSystem* s = System("PlayTransient"))
        s->Backend().PlayTransient(Unit(intensity), Unit(sharpness));
}

void Haptics::PlayContinuous(float intensity, float sharpness, float durationSeconds) {
    // Written as a negated `>` so that NaN, for which every comparison is false, is rejected along
    // with 0 and negatives.
    if (!(durationSeconds > 0.0f)) {
        log::Warn("Haptics::PlayContinuous: duration {} s is not above 0; skipped", durationSeconds);
        return;
    }
    HapticsSystem* s = System("PlayContinuous");
    if (!s) return;
    // Started at 10.0 for 0.5 s, it counts as running while Now() is below 10.5. A second start
    // overwrites this end time, and +infinity stays infinite when widened to double.
    s->ContinuousStarted(Now() + static_cast<double>(durationSeconds));
    s->Backend().PlayContinuous(Unit(intensity), Unit(sharpness), durationSeconds);
}

void Haptics::UpdateContinuous(float intensity, float sharpness) {
    HapticsSystem* s = System("UpdateContinuous");
    // Expiry is found by comparing times here; the backend gets no stop call from this code when
    // the duration runs out.
    if (!s || !s->ContinuousRunning(Now())) return;
    s->Backend().UpdateContinuous(Unit(intensity), Unit(sharpness));
}

void Haptics::StopContinuous() {
    HapticsSystem* s = System("StopContinuous");
    if (!s || !s->ContinuousRunning(Now())) return;
    // Clearing the state first makes a second stop in the same frame return above without reaching
    // the backend.
    s->ContinuousStopped();
    s->Backend().StopContinuous();
}

// Has no running check, unlike StopContinuous, because other haptics may be playing when no
// continuous one is.
void Haptics::StopAll() {
    HapticsSystem* s = System("StopAll");
    if (!s) return;
    s->ContinuousStopped();
    s->Backend().StopAll();
}

void Haptics::PlayAdvanced(const AdvancedPattern& pattern) {
    const std::size_t timings = pattern.timingsMs.size();
    if (std::any_of(pattern.timingsMs.begin(), pattern.timingsMs.end(),
                    [](std::int64_t ms) { return ms < 0; })) {
        log::Error("Haptics::PlayAdvanced: negative duration in the timings; pattern skipped");
        return;
    }
    if (!ValidAmplitudes(pattern.amplitudes, timings, "amplitudes") ||
        !ValidAmplitudes(pattern.rumbleLowAmplitudes, timings, "rumbleLowAmplitudes") ||
        !ValidAmplitudes(pattern.rumbleHighAmplitudes, timings, "rumbleHighAmplitudes"))
        return;
    // None passes this check, so a pattern may have no fallback preset.
    if (!HapticPatterns::IsValid(pattern.fallback)) {
        log::Error("Haptics::PlayAdvanced: unknown fallback preset {}; pattern skipped",
                   static_cast<int>(pattern.fallback));
        return;
    }
    HapticsSystem* s = System("PlayAdvanced");
    if (!s) return;
    // The caller's pattern is const, so clamping works on a copy: 300 becomes 255 and -5 becomes
    // 0.
    AdvancedPattern clean = pattern;
    ClampAmplitudes(clean.amplitudes);
    ClampAmplitudes(clean.rumbleLowAmplitudes);
    ClampAmplitudes(clean.rumbleHighAmplitudes);
    s->Backend().PlayAdvanced(clean);
}

// Avoids System(), so polling this without a world returns false and logs nothing.
bool Haptics::IsContinuousPlaying() {
    const World* world = World::TryCurrent();
    const HapticsSystem* s = world ? world->FindSystem<HapticsSystem>() : nullptr;
    return s && s->ContinuousRunning(Now());
}

}  // namespace engine
