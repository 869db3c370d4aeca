#pragma once
// Lets scene data play haptics without code: animation events and buttons bound to these two
// operations go through VibrationManager like every other haptic (switch and priority lock).

#include "core/haptics/HapticFeedbackTypes.h"
#include "core/haptics/VibrationManager.h"
#include "engine/core/Component.h"

namespace game {

class VibrationTriggerWithEvent final : public engine::Component {
public:
    void TriggerVibration(HapticFeedbackTypes hapticType) { VibrationManager::Vibrate(hapticType); }
    void TriggerTransientHaptic(float intensity, float sharpness) {
        VibrationManager::TransientVibration(intensity, sharpness);
    }
};

}  // namespace game
