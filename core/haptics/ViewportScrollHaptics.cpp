#include "core/haptics/ViewportScrollHaptics.h"

#include <cmath>

#include "core/haptics/VibrationManager.h"

namespace game {

void ViewportScrollHaptics::OnEachScrollHaptic(engine::Vector2 /*value*/) {
    engine::RectTransform* content = _rectTransform.Get();
    if (!content) return;
    const float x = std::round(content->AnchoredPosition().x);
    if (!std::isfinite(x) || std::abs(x) > 1e9f) return;
    _currentX = static_cast<int>(x);
    if (_currentX > _scrollLeftX || _currentX < _scrollRightX) return;
    if (IsUniqueVibration()) {
        _lastVibratedX = _currentX;
        VibrationManager::Vibrate(HapticFeedbackTypes::LightImpact);
    }
}

bool ViewportScrollHaptics::IsUniqueVibration() const {
    return _currentX <= _lastVibratedX - _hapticThreshold || _currentX >= _lastVibratedX + _hapticThreshold;
}

}  // namespace game
