#pragma once
// The scratch card's scene root: when its object starts it deals the card (its game play's
// DecideItems, then PlaceItemsOnCards). It carries the lighting fields the other meta scenes
// bring, unread while nothing opens the card.
//
// Editor-set fields (scene builder code, ScratchCardBuilder.h): the game play and the lighting.

#include "core/minigame/LightingOverrideFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::Scratcher_Meta {

class Scratcher_GamePlay;

class Scratcher_Manager final : public engine::Component, public LightingOverrideFields {
public:
    void Start() override;
    // Deals the card; without its game play it logs the missing reference and deals nothing.
    void Initialize();

    const engine::Ref<Scratcher_GamePlay>& GamePlay() const { return _gamePlay; }
    void SetGamePlay(engine::Ref<Scratcher_GamePlay> gamePlay) { _gamePlay = std::move(gamePlay); }

private:
    engine::Ref<Scratcher_GamePlay> _gamePlay;
};

}  // namespace game::Scratcher_Meta
