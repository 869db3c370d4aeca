/*
 * Gathers one rattle in three forms (AHAP text, vibrator timings, motor amplitudes) into a single
 * pattern and plays it if the player's vibration switch is on at that call.
 */
#include "minigames/litterbox/SandVibrator.h"

#include "core/data/GameDataManager.h"
#include "engine/haptics/Haptics.h"

namespace game::litterbox {

// The last event starts at 0.12 s and lasts 0.08 s, so the rattle is over at 0.2 s, before the
// scoop's 0.25 s scrape interval can start it again.
const char* const kSandAhap = R"({
  "Version": 1.0,
  "Pattern": [
    {"Event": {"Time": 0.0, "EventType": "HapticTransient", "EventParameters": [
      {"ParameterID": "HapticIntensity", "ParameterValue": 0.35},
      {"ParameterID": "HapticSharpness", "ParameterValue": 0.8}]}},
    {"Event": {"Time": 0.08, "EventType": "HapticTransient", "EventParameters": [
      {"ParameterID": "HapticIntensity", "ParameterValue": 0.5},
      {"ParameterID": "HapticSharpness", "ParameterValue": 0.7}]}},
    {"Event": {"Time": 0.12, "EventType": "HapticContinuous", "EventDuration": 0.08, "EventParameters": [
      {"ParameterID": "HapticIntensity", "ParameterValue": 0.3},
      {"ParameterID": "HapticSharpness", "ParameterValue": 0.9}]}}
  ]
})";

engine::AdvancedPattern SandVibrator::Pattern() const {
    engine::AdvancedPattern pattern;
    pattern.ahap = AHAPFile;
    pattern.timingsMs.assign(_wobbleAndroidPattern.begin(), _wobbleAndroidPattern.end());
    pattern.amplitudes.assign(_wobbleAndroidAmplitude.begin(), _wobbleAndroidAmplitude.end());
    // Both motors copy the list filled just above, so this must follow it; entry by entry it pairs
    // with the timings.
    pattern.rumbleLowAmplitudes = pattern.amplitudes;
    pattern.rumbleHighAmplitudes = pattern.amplitudes;
    pattern.repeat = false;
    pattern.fallback = engine::HapticPatterns::PresetType::LightImpact;
    return pattern;
}

void SandVibrator::VibrateAHAP() {
    if (!GameDataManager::IsVibrateEnabled()) return;
    engine::Haptics::PlayAdvanced(Pattern());
}

}  // namespace game::litterbox
