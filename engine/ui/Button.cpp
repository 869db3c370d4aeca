/*
 * Forwards a click to OnClick, with interactability read at the click, not at the press.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventPtr&) {
    if (IsInteractable()) OnClick.Invoke();
}

}  // namespace engine
