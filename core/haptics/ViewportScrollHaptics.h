#pragma once
// Ticks a light haptic while a scroll view moves: bound to the scroll view's value-changed event,
// it reads the content's anchored x (rounded to an integer) and, inside the band from
// _scrollRightX up to _scrollLeftX, plays LightImpact whenever the content has moved at least
// _hapticThreshold pixels from where it last ticked. The value passed by the event is not used.
//
// Editor-set through the setters: the scrolled content (SetRectTransform), the band's left end
// (SetScrollLeftX, 0 unless set), its right end (SetScrollRightX, -1800 by construction) and the
// threshold (SetHapticThreshold, 30 by construction). Without content set nothing ticks.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ViewportScrollHaptics final : public engine::Component {
public:
    void OnEachScrollHaptic(engine::Vector2 value);
    bool IsUniqueVibration() const;

    void SetRectTransform(engine::RectTransform* content) {
        _rectTransform = engine::Ref<engine::RectTransform>(content);
    }
    void SetHapticThreshold(int threshold) { _hapticThreshold = threshold; }
    void SetScrollLeftX(int x) { _scrollLeftX = x; }
    void SetScrollRightX(int x) { _scrollRightX = x; }

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    int _hapticThreshold = 30;
    int _scrollLeftX = 0;
    int _scrollRightX = -1800;
    int _currentX = 0;
    int _lastVibratedX = 0;
};

}  // namespace game
