#pragma once
// The 3D item a shop card sells, showing the card's state (the card's UICardState value is its
// object state: Locked, Unlocked, Opened, Epic). Least form: it keeps its tier and state, and
// answers every state change with an immediate `EvolveAnimComplete`; the models, clouds and
// evolution animations come with the shop scenes.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "meta/shop/Prerequisite.h"

namespace game {

class ShopMetaUICardBehaviour;

class ShopMetaItemBehaviour : public engine::Component {
public:
    // An evolution (or a state change without one) has ended.
    engine::Event<> EvolveAnimComplete;

    Tier ItemTier() const { return _tier; }
    void SetTier(Tier tier) { _tier = tier; }
    int ObjectState() const { return _ojectState; }

    // Called at every opening of the scene with the card and its state.
    void Initialize(ShopMetaUICardBehaviour&, int ojectState) { UpdateObject(ojectState); }
    // Shows that state.
    void UpdateObject(int ojectState) {
        _ojectState = ojectState;
        EvolveAnimComplete.Raise();
    }
    // Closes the cloud cover (stops its tweens where they are).
    void Close() {}

private:
    Tier _tier = Tier::Tier1;
    int _ojectState = 0;
};

}  // namespace game
