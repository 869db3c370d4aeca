/*
 * Derives a control's state from its interactability and two pointer flags, and shows it as a
 * tint. The state is not stored: CurrentState works it out on demand, so code that changes one of
 * its inputs calls RefreshTint afterwards to bring the graphic up to date.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    // Forgetting the press means that switching back on under a held finger shows Normal, not
    // Pressed.
    if (!interactable) _pointerDown = false;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetTransition(Transition transition) {
    _transition = transition;
    RefreshTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    RefreshTint();
}

Graphic* Selectable::TargetGraphic() const {
    // The flag tells an explicitly assigned null from a target that was never set; only the latter
    // falls back to the control's own Graphic.
    return _targetAssigned ? _targetGraphic.Get() : gameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Runs before the fields change, since TargetGraphic() reads them. Otherwise the old graphic
    // would keep its last state colour.
    if (Graphic* old = TargetGraphic(); old && old != graphic) old->SetTint(Color::white);
    _targetGraphic = Ref<Graphic>(graphic);
    _targetAssigned = true;
    RefreshTint();
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    // Sliding off the control keeps _pointerDown, so sliding back on shows Pressed again.
    return _pointerDown && _pointerInside ? State::Pressed : State::Normal;
}

void Selectable::RefreshTint() {
    if (_transition != Transition::ColorTint) return;
    Graphic* target = TargetGraphic();
    if (!target) return;
    switch (CurrentState()) {
        case State::Normal:
            target->SetTint(_colors.normalColor);
            break;
        case State::Pressed:
            target->SetTint(_colors.pressedColor);
            break;
        case State::Disabled:
            target->SetTint(_colors.disabledColor);
            break;
    }
}

void Selectable::OnDisable() {
    _pointerDown = false;
    _pointerInside = false;
    RefreshTint();
}

void Selectable::OnPointerDown(const PointerEventPtr&) {
    if (!IsInteractable()) return;
    _pointerDown = true;
    // Pressed then does not depend on an enter event having arrived first.
    _pointerInside = true;
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventPtr&) {
    // Not gated by IsInteractable(), so a release still clears the press on a control disabled
    // meanwhile.
    _pointerDown = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(const PointerEventPtr&) {
    _pointerInside = true;
    RefreshTint();
}

void Selectable::OnPointerExit(const PointerEventPtr&) {
    _pointerInside = false;
    RefreshTint();
}

}  // namespace engine
