#pragma once
// The preset haptic patterns, by type. The numbering is fixed (Selection 0 ... None 9): game data
// stores these values, so new presets may only be added after None.
//
// None plays nothing: Haptics::Play(None) is accepted and does not reach the backend. A value
// outside the enumeration (a bad cast from stored data) is logged and skipped.

#include <cstdint>

namespace engine {

struct HapticPatterns {
    enum class PresetType : std::uint8_t {
        Selection = 0,
        Success = 1,
        Warning = 2,
        Failure = 3,
        LightImpact = 4,
        MediumImpact = 5,
        HeavyImpact = 6,
        RigidImpact = 7,
        SoftImpact = 8,
        None = 9,
    };

    static constexpr bool IsValid(PresetType type) { return static_cast<std::uint8_t>(type) <= 9; }
};

}  // namespace engine
