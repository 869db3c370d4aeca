/*
 * Lets the balloon be popped once between resets, whether by a tap or by a direct call. A tap goes
 * through the blocked check and then into Pop, which outside code can also call; both routes end
 * by raising Popped. ResetBubble re-arms the flags that stop repeats.
 */
#include "ui/overlays/Floating3DRewardedKeyBubbleUIElement.h"

#include <string>

#include "services/analytics/QV_AnalyticsUtility.h"
#include "ui/LevelEventParameters.h"

namespace game {

void Floating3DRewardedKeyBubbleUIElement::OnEnable() {
    ResetBubble();
}

void Floating3DRewardedKeyBubbleUIElement::ResetBubble() {
    StartFloating();
    if (_keyObject) _keyObject->SetActive(true);
    _isInGamePopped = false;
    _popped = false;
    _blocked = false;
    if (_animator && _animator->IsActiveAndEnabled()) _animator->SetTrigger("Reset");
    SetCollidersEnabled(true);
}

void Floating3DRewardedKeyBubbleUIElement::OnTappedOnTheItem() {
    if (_blocked) return;
    _blocked = true;
    // Pop tests the popped flag and not the blocked one, so blocking first does not stop this
    // call.
    Pop(true);
}

void Floating3DRewardedKeyBubbleUIElement::Pop(bool isInGamePop) {
    if (_popped) return;
    _popped = true;
    _blocked = true;
    _isInGamePopped = isInGamePop;
    Vantora::Qarvel::EventParameters parameters = LevelEventParameters("Level");
    parameters.Add("DuringLevel", isInGamePop ? 1 : 0);
    Vantora::Qarvel::QV_AnalyticsUtility::SendEventWithParameters(kPopEvent, std::move(parameters), true);
    StopFloating();
    SetCollidersEnabled(false);
    if (_animator) _animator->SetTrigger("Pop");
    // Raised last, so a handler already finds IsInGamePopped set and the colliders off, and a Pop
    // it calls returns at once.
    Popped.Raise(*this);
}

void Floating3DRewardedKeyBubbleUIElement::OnHitToBorder() {
    if (_animator) _animator->SetTrigger("Hit");
}

void Floating3DRewardedKeyBubbleUIElement::SetCollidersEnabled(bool enabled) {
    for (auto& collider : _colliders)
        if (collider) collider->SetEnabled(enabled);
}

}  // namespace game
