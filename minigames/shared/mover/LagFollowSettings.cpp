/*
 * Each named configuration starts from the struct's defaults and overrides just what sets that
 * tool apart, so changing a default reaches every tool that does not override it.
 */
#include "minigames/shared/mover/LagFollowSettings.h"

#include <cmath>

namespace game {

float LagSmoothingTime(float k, float dt) {
    return 1.0f - std::pow(0.5f, dt * k);
}

LagFollowSettings LagFollowSettings::HandheldCleaner() {
    LagFollowSettings s;
    // Zero is a real threshold here: the optional counts as set, which turns the yaw on.
    s.YawThreshold = 0.0f;
    return s;
}

LagFollowSettings LagFollowSettings::CheesePuffCollector() {
    LagFollowSettings s;
    s.YawThreshold = -0.7f;
    return s;
}

LagFollowSettings LagFollowSettings::CheeseVacuum() {
    LagFollowSettings s;
    s.GatedByEnabled = true;
    s.DragHapticIntensity = 0.35f;
    return s;
}

LagFollowSettings LagFollowSettings::SuckerTool() {
    LagFollowSettings s;
    s.GatedByEnabled = true;
    s.DragHapticIntensity = 0.6f;
    s.FixedSmoothingStep = true;
    s.SubscribeOnStart = false;
    return s;
}

LagFollowSettings LagFollowSettings::DeepCleaningVacuum() {
    return LagFollowSettings{};
}

LagFollowSettings LagFollowSettings::PoopScoop() {
    LagFollowSettings s;
    // At 60 fps this gives 1 - 0.5^0.25, about 0.16 s.
    s.ControlLerpSensitivity = 15.0f;
    s.StepSize = 0.01f;
    s.ZeroTargetHeight = true;
    return s;
}

}  // namespace game
