#pragma once
// The sand-like rattle of the litter box: a short advanced haptic pattern played straight on the
// haptics library (not through VibrationManager, so the haptics lock does not drop it):
//
// - AHAPFile, the pattern's AHAP text, for devices with a haptic engine;
// - for plain vibrators the wobble timings 0, 40, 40, 80 ms (wait, vibrate, wait, vibrate) with
//   the amplitudes 0, 40, 0, 80, played once; the same timings and amplitudes on both motors of a
//   game controller; the light impact where neither form can play.
//
// Choice: the pattern plays only while the player's vibration switch is on
// (GameDataManager::IsVibrateEnabled), as every other haptic of the game; a switched-off player
// feels nothing.
//
// Editor-set: AHAPFile (the scene sets kSandAhap).

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/haptics/AdvancedPattern.h"

namespace game::litterbox {

// The scraping rattle as AHAP text: two soft grainy taps and a longer rustle.
extern const char* const kSandAhap;

class SandVibrator final : public engine::Component {
public:
    std::string AHAPFile;

    // Plays the pattern (see above); nothing while vibration is switched off.
    void VibrateAHAP();
    // The pattern VibrateAHAP plays.
    engine::AdvancedPattern Pattern() const;

private:
    std::array<std::int64_t, 4> _wobbleAndroidPattern{0, 40, 40, 80};
    std::array<int, 4> _wobbleAndroidAmplitude{0, 40, 0, 80};
};

}  // namespace game::litterbox
