/*
 * Passes drags and releases on to a plunger looked up anew at each event, so after a swap the next
 * event reaches the replacement.
 */
#include "minigames/pumpthesink/PumpTheSinkInput.h"

#include "minigames/pumpthesink/Plunger.h"

namespace game::pumpthesink {

void PumpTheSinkInput::OnObjectDragged(const PointerEventPtr& eventData) {
    if (Plunger* plunger = _plunger.Get()) plunger->OnDragged(eventData);
}

void PumpTheSinkInput::OnObjectReleased(const PointerEventPtr& eventData) {
    if (Plunger* plunger = _plunger.Get()) plunger->OnReleased(eventData);
}

}  // namespace game::pumpthesink
