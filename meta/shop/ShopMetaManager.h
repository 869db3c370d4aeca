#pragma once
// Opens one side of the shop over the running level and closes it again.
//
// Opening (OpenShopMeta(heaven)), only while closed:
//   time scale 0; the physics sync loop (an endless unscaled value tween of one fixed time step
//   whose every repeat synchronises the physics transforms, so colliders follow objects moved
//   while time stands still); the HeavenParticles transition (both sides); 0.5 s of unscaled time
//   later: the running mini-game's camera object is deactivated and its canvas (if any) disabled,
//   the side becomes current with its stored card states and its back button, the side opens,
//   and `ShopOpened(shop)` is raised: the mini-game host closes the level's overlays and applies
//   the scene's lighting.
// Closing (CloseShopMeta()), only while open:
//   the sync loop is cancelled; time scale 1; the transition; 0.5 s of unscaled time later: the
//   mini-game's canvas is enabled and its camera object activated again, the side closes and
//   `ShopClosed()` is raised: the host reopens the overlays and restores the level's lighting.
//
// State: Closed -> Opening (0.5 s) -> Open -> Closing (0.5 s) -> Closed. A request in any other
// state is ignored with a logged warning, so a second open or a close during the opening can
// neither start a second sync loop nor act on the wrong side.
//
// Wiring: Initialize() initialises both scenes and the shop buttons, and listens to them: their
// `ShopOpening` opens the side the player entered, their `ShopClosing` closes the shop.
//
// Scene data: the two scenes and the buttons controller.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "engine/tween/TweenWrapper.h"
#include "meta/shop/ShopMetaMinigame.h"
#include "meta/shop/UICardState.h"

namespace game {

class ShopMetaButtonsController;

class ShopMetaManager : public engine::Component {
public:
    static constexpr float kSwitchDelaySeconds = 0.5f;

    enum class State { Closed, Opening, Open, Closing };

    static inline engine::StaticEvent<engine::Ref<ShopMetaMinigame>> ShopOpened;
    static inline engine::StaticEvent<> ShopClosed;

    // Initialises the heaven scene, then the hell scene, and listens to the buttons. Once,
    // before the first opening.
    void Initialize();
    void OpenShopMeta(bool heaven);
    void CloseShopMeta();

    State CurrentState() const { return _state; }
    engine::Ref<ShopMetaMinigame> CurrentShop() const { return _currentShopMetaMiniGameManager; }
    const std::vector<UICardState>& CurrentCards() const { return _currentCards; }
    bool SyncLoopRunning() const { return _transformSyncWrapper.HasActiveTween(); }

    // Scene data.
    void SetShops(engine::Ref<ShopMetaMinigame> heaven, engine::Ref<ShopMetaMinigame> hell) {
        _heavenShopMetaMiniGameManager = std::move(heaven);
        _hellShopMetaMiniGameManager = std::move(hell);
    }
    void SetButtonsController(engine::Ref<ShopMetaButtonsController> controller) {
        _shopMetaButtonsController = std::move(controller);
    }
    engine::Ref<ShopMetaMinigame> HeavenShop() const { return _heavenShopMetaMiniGameManager; }
    engine::Ref<ShopMetaMinigame> HellShop() const { return _hellShopMetaMiniGameManager; }

private:
    void FinishOpening(bool heaven);
    void FinishClosing();
    void StartSyncLoop();
    void ShowTransition() const;

    engine::Ref<ShopMetaMinigame> _heavenShopMetaMiniGameManager;
    engine::Ref<ShopMetaMinigame> _hellShopMetaMiniGameManager;
    engine::Ref<ShopMetaButtonsController> _shopMetaButtonsController;
    engine::Ref<ShopMetaMinigame> _currentShopMetaMiniGameManager;
    std::vector<UICardState> _currentCards;
    engine::TweenWrapper _transformSyncWrapper;
    State _state = State::Closed;
};

}  // namespace game
