#pragma once
// An advanced haptic pattern, described once for every kind of device:
//
// - `ahap`: the pattern as AHAP text (JSON) for devices with a haptic engine. It is passed to
//   the backend unchanged; this library does not parse it.
// - `timingsMs` and `amplitudes`: for plain vibrators, alternating wait and vibrate durations in
//   milliseconds (wait first), each with an amplitude 0..255 (0 for the waits). When
//   `amplitudes` is empty the vibrator uses its default strength.
// - `rumbleLowAmplitudes` and `rumbleHighAmplitudes`: the same timings on a game controller's
//   low- and high-frequency motors, 0..255 each; empty when the pattern has no rumble.
// - `repeat`: loop the timings until stopped (false: play once).
// - `fallback`: the preset a device plays when it can play neither form.
//
// Validation (Haptics::PlayAdvanced): a negative duration, or an amplitude list whose length is
// neither 0 nor that of `timingsMs`, rejects the whole pattern with a logged error; amplitudes
// outside 0..255 are clamped into it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/haptics/HapticPatterns.h"

namespace engine {

struct AdvancedPattern {
    std::string ahap;
    std::vector<std::int64_t> timingsMs;
    std::vector<int> amplitudes;
    std::vector<int> rumbleLowAmplitudes;
    std::vector<int> rumbleHighAmplitudes;
    bool repeat = false;
    HapticPatterns::PresetType fallback = HapticPatterns::PresetType::None;

    friend bool operator==(const AdvancedPattern&, const AdvancedPattern&) = default;
};

}  // namespace engine
