/*
 * Turns finger positions in screen pixels into a stick ratio by tracking a centre and a radius. A
 * press places the centre through Recentre or Resume, Drag then updates the ratio, and Release
 * stores it for the next Resume. Neither press step touches currentDeltaRatio, so it keeps its old
 * value until the next Drag.
 */
#include "minigames/shared/dpad/FloatingDpad.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Screen.h"

namespace game {

FloatingDpad::FloatingDpad(const DpadSettings& settings)
    : _settings(settings), _dpadRadius(RadiusFor(settings.radiusFraction)) {}

float FloatingDpad::RadiusFor(float radiusFraction) {
    const float radius = static_cast<float>(engine::Screen::Width()) * radiusFraction;
    // NaN fails this test too. A zero screen width with fraction 0.5 falls through to 270 pixels,
    // half the default width.
    if (radius > 0.0f && std::isfinite(radius)) return radius;
    const float fallback = static_cast<float>(engine::Screen::DefaultWidth) *
                           (radiusFraction > 0.0f ? radiusFraction : DpadSettings::kHookFraction);
    engine::log::Error("FloatingDpad: screen width {} x {} gives no radius; using {} pixels",
                       engine::Screen::Width(), radiusFraction, fallback);
    return fallback;
}

void FloatingDpad::SetRadius(float radius) {
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        engine::log::Error("FloatingDpad: stored radius {} is not positive; keeping {}", radius, _dpadRadius);
        return;
    }
    _dpadRadius = radius;
}

engine::Vector2 FloatingDpad::Drag(engine::Vector2 position) {
    _currentClickPosition = position;
    const engine::Vector2 offset = position - _dpadCenter;
    _currentDistance = offset.Magnitude();
    // The distance is above a positive radius here, so the division is defined. With radius 100,
    // centre (0, 0) and finger (250, 0), the centre moves to (150, 0) and the ratio is (1, 0),
    // while _currentDistance stays 250.
    if (_settings.dragAlong && _currentDistance > _dpadRadius)
        _dpadCenter = position - offset / _currentDistance * _dpadRadius;
    currentDeltaRatio = (position - _dpadCenter) / _dpadRadius;
    return currentDeltaRatio;
}

void FloatingDpad::Recentre(engine::Vector2 position) {
    _currentClickPosition = position;
    _dpadCenter = position;
}

void FloatingDpad::Resume(engine::Vector2 position) {
    _currentClickPosition = position;
    _dpadCenter = position - lastDeltaRatio * _dpadRadius;
}

void FloatingDpad::Release() {
    // Copied before the clearing below, or the next Resume would start from zero.
    lastDeltaRatio = currentDeltaRatio;
    if (_settings.clearRatioOnRelease) currentDeltaRatio = engine::Vector2::zero;
}

void FloatingDpad::HandOver(engine::Vector2 position) {
    _currentClickPosition = position;
    lastDeltaRatio = currentDeltaRatio;
    _dpadCenter = position - currentDeltaRatio * _dpadRadius;
    currentDeltaRatio = (position - _dpadCenter) / _dpadRadius;
}

}  // namespace game
