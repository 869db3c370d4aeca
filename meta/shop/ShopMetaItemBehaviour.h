#pragma once
// The 3D item a shop card sells: it shows the card's state (the card's UICardState value is its
// object state: Locked 0, Unlocked 1, Opened 2, Epic 3).
//
// UpdateObject(state) stores the state and hides both models, then
// - Unlocked: the clouds shrink away, the normal model shows with its locked materials, trigger
//   "Enable";
// - Opened: the clouds shrink away, the normal model shows with its unlocked materials, trigger
//   "Evolve1";
// - Epic: the clouds shrink away, the normal model shows (materials as they are), trigger
//   "Evolve2", whose midpoint (WaitForEvolve2Break) swaps the normal model for the epic one with
//   a Success haptic;
// - Locked and any other value: `EvolveAnimComplete` at once, no animation (only the clouds show).
// Triggers are set after three end-of-frame waits; materials change at once. The evolutions end
// with the animation event EvolveAnimEnd, which raises `EvolveAnimComplete`.
//
// Initialize(card, state), at every opening of the scene: the animator is looked up, the cloud
// cover starts closed for a state above Locked (open otherwise), then UpdateObject(state); so a
// bought item replays its evolution each time the shop opens.
//
// Renderer i takes material i of the locked or unlocked list. Scene data whose three lists differ
// in length is logged once, and only the renderers that have a material in both lists change.
//
// Scene data: the tier, the normal and epic models, the renderers and their two material lists,
// the cloud cover.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "meta/shop/Prerequisite.h"

namespace game {

class ShopMetaCloudParentBehaviour;
class ShopMetaUICardBehaviour;

enum class ObjectState : int { Locked = 0, Unlocked = 1, Opened = 2, Epic = 3 };

class ShopMetaItemBehaviour : public engine::Component, public engine::IAnimationEventReceiver {
public:
    // An evolution (or a state change without one) has ended.
    engine::Event<> EvolveAnimComplete;

    Tier ItemTier() const { return _tier; }
    int ObjectState() const { return _ojectState; }

    void Initialize(ShopMetaUICardBehaviour& card, int ojectState);
    void UpdateObject(int ojectState);
    void WaitForEvolve2Break();
    void EvolveAnimEnd() { EvolveAnimComplete.Raise(); }
    // Stops the cloud cover's shrinking where it is.
    void Close();

    void OnAnimationEvent(std::string_view function, std::string_view text) override;

    // Scene data.
    void SetTier(Tier tier) { _tier = tier; }
    void SetModels(engine::Ref<engine::GameObject> normal, engine::Ref<engine::GameObject> epic) {
        _normalObject = std::move(normal);
        _epicObject = std::move(epic);
    }
    void SetMaterials(std::vector<engine::Ref<engine::Renderer>> renderers,
                      std::vector<std::shared_ptr<engine::Material>> locked,
                      std::vector<std::shared_ptr<engine::Material>> unlocked) {
        _materialsToBeChanged = std::move(renderers);
        _lockedMaterials = std::move(locked);
        _unlockedMaterials = std::move(unlocked);
    }
    void SetCloudParent(engine::Ref<ShopMetaCloudParentBehaviour> clouds) { _cloudParent = std::move(clouds); }

private:
    void ShowModel(engine::Ref<engine::GameObject>& model, bool shown);
    void ApplyMaterials(const std::vector<std::shared_ptr<engine::Material>>& materials);
    void SetTrigger(const char* trigger);

    Tier _tier = Tier::Tier1;
    int _ojectState = 0;
    engine::Ref<engine::GameObject> _normalObject;
    engine::Ref<engine::GameObject> _epicObject;
    std::vector<engine::Ref<engine::Renderer>> _materialsToBeChanged;
    std::vector<std::shared_ptr<engine::Material>> _lockedMaterials;
    std::vector<std::shared_ptr<engine::Material>> _unlockedMaterials;
    engine::Ref<ShopMetaCloudParentBehaviour> _cloudParent;
    engine::Ref<engine::Animator> _animator;
    bool _mismatchLogged = false;
};

}  // namespace game
