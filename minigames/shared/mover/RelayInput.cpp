/*
 * Raises OnDrag before storing DeltaX, so subscribers still read the previous delta.
 */
#include "minigames/shared/mover/RelayInput.h"

namespace game {

void RelayInput::OnObjectDragged(const PointerEventPtr& eventData) {
    OnDrag.Raise(eventData);
    if (eventData) DeltaX = eventData->delta.x;
}

}  // namespace game
