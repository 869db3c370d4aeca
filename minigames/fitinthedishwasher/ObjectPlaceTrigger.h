#pragma once
// A slot of the dishwasher rack: sits on the slot's trigger collider and names which dish fits
// there (ObjectToFit::triggerId).
//
// Editor-set: triggerId.

#include "engine/core/Component.h"

namespace game::fitinthedishwasher {

class ObjectPlaceTrigger final : public engine::Component {
public:
    int triggerId = 0;
};

}  // namespace game::fitinthedishwasher
