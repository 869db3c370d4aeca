/*
 * Turns a card's state number into visible models, materials and an animator trigger. Initialize
 * prepares the animator and the clouds, then hands over to UpdateObject, which can also be called
 * by itself for a later state. For the animated states control comes back through
 * OnAnimationEvent, which leads to the model swap and to EvolveAnimComplete. A listener has to
 * subscribe before UpdateObject, since a locked state raises that event inside the call.
 */
#include "meta/shop/ShopMetaItemBehaviour.h"

#include <algorithm>

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "meta/shop/ShopAnimatorTrigger.h"
#include "meta/shop/ShopMetaCloudParentBehaviour.h"

namespace game {

void ShopMetaItemBehaviour::Initialize(ShopMetaUICardBehaviour&, int ojectState) {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) _animator = engine::Ref<engine::Animator>(*animator);
    // The cover is set before UpdateObject, which may start to shrink it. State 2 gives 2 > 0, so
    // the clouds are already at scale 0 and the shrink shows nothing; state 0 leaves them at 5.5.
    if (_cloudParent) _cloudParent->Initialize(ojectState > static_cast<int>(game::ObjectState::Locked));
    UpdateObject(ojectState);
}

void ShopMetaItemBehaviour::UpdateObject(int ojectState) {
    _ojectState = ojectState;
    // Hiding both first removes an epic model left by an earlier state; Epic too begins with the
    // normal model and swaps later.
    ShowModel(_normalObject, false);
    ShowModel(_epicObject, false);
    switch (static_cast<game::ObjectState>(ojectState)) {
        case game::ObjectState::Unlocked:
            if (_cloudParent) _cloudParent->CloseClouds();
            ShowModel(_normalObject, true);
            SetTrigger("Enable");
            ApplyMaterials(_lockedMaterials);
            return;
        case game::ObjectState::Opened:
            if (_cloudParent) _cloudParent->CloseClouds();
            ShowModel(_normalObject, true);
            SetTrigger("Evolve1");
            ApplyMaterials(_unlockedMaterials);
            return;
        case game::ObjectState::Epic:
            if (_cloudParent) _cloudParent->CloseClouds();
            ShowModel(_normalObject, true);
            SetTrigger("Evolve2");
            return;
        // This path leaves the switch and reaches the raise below; the cases above return, as
        // their animation reports the end. A number outside the enum, such as 7, matches no case
        // and also ends up there.
        case game::ObjectState::Locked:
            break;
    }
    EvolveAnimComplete.Raise();
}

void ShopMetaItemBehaviour::WaitForEvolve2Break() {
    ShowModel(_normalObject, false);
    ShowModel(_epicObject, true);
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
}

void ShopMetaItemBehaviour::Close() {
    if (_cloudParent) _cloudParent->Close();
}

void ShopMetaItemBehaviour::OnAnimationEvent(std::string_view function, std::string_view) {
    if (function == "WaitForEvolve2Break")
        WaitForEvolve2Break();
    else if (function == "EvolveAnimEnd")
        EvolveAnimEnd();
}

void ShopMetaItemBehaviour::ShowModel(engine::Ref<engine::GameObject>& model, bool shown) {
    if (model) model->SetActive(shown);
}

void ShopMetaItemBehaviour::ApplyMaterials(const std::vector<std::shared_ptr<engine::Material>>& materials) {
    if ((_materialsToBeChanged.size() != _lockedMaterials.size() ||
         _materialsToBeChanged.size() != _unlockedMaterials.size()) &&
        !_mismatchLogged) {
        engine::log::Error(
            "ShopMetaItemBehaviour: \"{}\" has {} renderers, {} locked and {} unlocked materials; only the "
            "renderers with both materials change",
            gameObject().Name(), _materialsToBeChanged.size(), _lockedMaterials.size(), _unlockedMaterials.size());
        _mismatchLogged = true;
    }
    // The shortest list sets the limit, so materials[i] is in range whichever list was passed: 4
    // renderers, 3 locked and 5 unlocked materials give 3, and renderer 3 keeps its material.
    const std::size_t count =
        std::min({_materialsToBeChanged.size(), _lockedMaterials.size(), _unlockedMaterials.size()});
    for (std::size_t i = 0; i < count; ++i)
        if (_materialsToBeChanged[i]) _materialsToBeChanged[i]->SetSharedMaterial(materials[i]);
}

void ShopMetaItemBehaviour::SetTrigger(const char* trigger) {
    if (_animator && gameObject().ActiveInHierarchy()) SetTriggerAfterThreeFrames(*this, _animator, trigger);
}

}  // namespace game
