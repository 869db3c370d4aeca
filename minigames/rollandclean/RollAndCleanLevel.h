#pragma once
// One level of the roll-and-clean mini-game (a template the controller instantiates): the dirt
// pieces under DirtsParent (each with a box collider), the roller, the level's animator with its
// "Finish" trigger and the pieces of the roller's three skins.
//
// Editor-set (public fields, set by the level builder): _finishPercent (the share of _dirtCount
// that has to be exceeded), _dirtCount, _dirtsParent, _rollerController, _animator, _items_0..2.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game::rollandclean {

class RollerController;

class RollAndCleanLevel final : public engine::Component {
public:
    static constexpr const char* kFinishTrigger = "Finish";

    float _finishPercent = 0.9f;
    int _dirtCount = 0;
    engine::Ref<engine::Transform> _dirtsParent;
    engine::Ref<rollandclean::RollerController> _rollerController;
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::Transform>> _items_0;
    std::vector<engine::Ref<engine::Transform>> _items_1;
    std::vector<engine::Ref<engine::Transform>> _items_2;

    const std::vector<engine::Ref<engine::Transform>>& Items0() const { return _items_0; }
    const std::vector<engine::Ref<engine::Transform>>& Items1() const { return _items_1; }
    const std::vector<engine::Ref<engine::Transform>>& Items2() const { return _items_2; }
    int DirtCount() const { return _dirtCount; }
    float FinishPercent() const { return _finishPercent; }
    const engine::Ref<rollandclean::RollerController>& RollerController() const { return _rollerController; }
    const engine::Ref<engine::Transform>& DirtsParent() const { return _dirtsParent; }

    // Trigger "Finish" on the level's animator.
    void FinishAnimation();
};

}  // namespace game::rollandclean
