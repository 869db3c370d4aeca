#pragma once
// The haptic patterns as the game passes them to VibrationManager: the haptics library's preset
// type, unchanged (Selection 0, Success 1, Warning 2, Failure 3, LightImpact 4, MediumImpact 5,
// HeavyImpact 6, RigidImpact 7, SoftImpact 8, None 9; None plays nothing).

#include "engine/haptics/HapticPatterns.h"

namespace game {

using HapticFeedbackTypes = engine::HapticPatterns::PresetType;

}  // namespace game
