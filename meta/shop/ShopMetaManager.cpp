/*
 * Switches between the running level and one shop scene, in two halves for each direction. The
 * public call checks and advances _state, changes the time scale and starts the transition; a
 * delayed call then runs the Finish method that swaps the views. _state ties the halves together,
 * so a request made between them is refused. The scene chosen in FinishOpening is kept, and
 * FinishClosing closes that same one.
 */
#include "meta/shop/ShopMetaManager.h"

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "meta/shared/PhysicsSyncLoop.h"
#include "meta/shop/ShopMetaButtonsController.h"
#include "ui/manager/TransitionParticleTypes.h"
#include "ui/manager/UIManager.h"

namespace game {

namespace {

const char* StateName(ShopMetaManager::State state) {
    switch (state) {
        case ShopMetaManager::State::Closed: return "closed";
        case ShopMetaManager::State::Opening: return "opening";
        case ShopMetaManager::State::Open: return "open";
        case ShopMetaManager::State::Closing: return "closing";
    }
    return "?";
}

// The running mini-game's camera object and canvas are hidden while a shop is open.
void ShowMiniGameView(bool shown) {
    // Without a running mini-game there is nothing to hide or show, and the shop still opens and
    // closes.
    MiniGameManager* game = MiniGameSystemManager::CurrentMiniGameManager.Get();
    if (!game) return;
    if (shown) {
        if (auto canvas = game->MiniGameCanvas()) canvas->SetEnabled(true);
        if (auto camera = game->MiniGameCamera()) camera->gameObject().SetActive(true);
    } else {
        if (auto camera = game->MiniGameCamera()) camera->gameObject().SetActive(false);
        if (auto canvas = game->MiniGameCanvas()) canvas->SetEnabled(false);
    }
}

}  // namespace

void ShopMetaManager::Initialize() {
    if (auto* heaven = _heavenShopMetaMiniGameManager.Get()) heaven->Initialize(*this);
    if (auto* hell = _hellShopMetaMiniGameManager.Get()) hell->Initialize(*this);
    if (auto* buttons = _shopMetaButtonsController.Get()) {
        buttons->Initialize();
        // Dropping earlier subscriptions first keeps one handler for each event if Initialize runs
        // again; two would make the second request of a press fail the state check.
        buttons->ShopOpening.Unsubscribe(*this);
        buttons->ShopClosing.Unsubscribe(*this);
        buttons->ShopOpening.Subscribe(*this, [this] {
            // The controller is looked up again when the event arrives, so the handler does not
            // hold a raw pointer from Initialize.
            if (auto* b = _shopMetaButtonsController.Get()) OpenShopMeta(b->OpeningHeaven());
        });
        buttons->ShopClosing.Subscribe(*this, [this] { CloseShopMeta(); });
    }
}

void ShopMetaManager::OpenShopMeta(bool heaven) {
    if (_state != State::Closed) {
        engine::log::Warn("ShopMetaManager: opening refused while the shop is {}", StateName(_state));
        return;
    }
    // Set before the delay starts, so a second request within the 0.5 s finds Opening and is
    // turned away.
    _state = State::Opening;
    engine::Time::SetTimeScale(0.0f);
    StartSyncLoop();
    ShowTransition();
    // The time scale is already 0 here; a delay in scaled time would never elapse and the shop
    // would stay in Opening.
    engine::Tween::DelayedCall(gameObject(), kSwitchDelaySeconds, [this, heaven] { FinishOpening(heaven); })
        .SetIgnoreTimeScale();
}

void ShopMetaManager::FinishOpening(bool heaven) {
    ShowMiniGameView(false);
    _currentShopMetaMiniGameManager = heaven ? _heavenShopMetaMiniGameManager : _hellShopMetaMiniGameManager;
    // Read here and not at the request, so the scene gets the states as they are stored after the
    // delay.
    _currentCards = heaven ? GameDataManager::HeavenUICardStates() : GameDataManager::HellUICardStates();
    if (auto* buttons = _shopMetaButtonsController.Get()) {
        if (heaven)
            buttons->OpenHeavenBackButton();
        else
            buttons->OpenHellBackButton();
    }
    // Set before the scene opens and ShopOpened is raised, so a close requested by a listener is
    // accepted. It is set even when the scene is missing, which lets CloseShopMeta bring the level
    // back.
    _state = State::Open;
    if (auto* shop = _currentShopMetaMiniGameManager.Get()) {
        shop->Open(_currentCards);
    } else {
        engine::log::Error("ShopMetaManager: no {} shop scene", heaven ? "heaven" : "hell");
    }
    ShopOpened.Raise(_currentShopMetaMiniGameManager);
}

void ShopMetaManager::CloseShopMeta() {
    if (_state != State::Open) {
        engine::log::Warn("ShopMetaManager: closing refused while the shop is {}", StateName(_state));
        return;
    }
    _state = State::Closing;
    _transformSyncWrapper.Cancel(false);
    // Time runs again at once, while the level's camera and canvas stay hidden until FinishClosing
    // 0.5 s later.
    engine::Time::SetTimeScale(1.0f);
    ShowTransition();
    engine::Tween::DelayedCall(gameObject(), kSwitchDelaySeconds, [this] { FinishClosing(); }).SetIgnoreTimeScale();
}

void ShopMetaManager::FinishClosing() {
    ShowMiniGameView(true);
    if (auto* shop = _currentShopMetaMiniGameManager.Get()) shop->Close();
    // Closed comes before the event, so a ShopClosed listener can already open the shop again.
    _state = State::Closed;
    ShopClosed.Raise();
}

void ShopMetaManager::StartSyncLoop() {
    // The old loop is cancelled before its wrapper is overwritten; otherwise it could run on with
    // no handle left to stop it.
    _transformSyncWrapper.Cancel(false);
    _transformSyncWrapper = StartPhysicsSyncLoop(gameObject());
}

void ShopMetaManager::ShowTransition() const {
    if (auto ui = GameManager::UIManager()) ui->ShowTransition(TransitionParticleTypes::HeavenParticles);
}

}  // namespace game
