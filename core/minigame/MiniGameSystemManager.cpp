/*
 * Runs one mini-game at a time, from the loading of a level to the take-down. A loaded level leads
 * to StartMiniGame, which builds, lights, subscribes to and activates the mini-game; its Finished
 * event leads through analytics and DisposeMiniGame to Snapshot and then CompleteDispose.
 * CurrentMiniGameManager marks the running mini-game, and _pendingSnapshot a take-down still
 * waiting for its delay. Meta scenes borrow the lighting in between and give it back when they
 * close. Initialize has to run first, since it captures the default lighting and makes the
 * subscriptions that drive the rest.
 */
#include "core/minigame/MiniGameSystemManager.h"

#include <string>
#include <utility>
#include <vector>

#include "core/config/LevelIDs.h"
#include "core/game/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/minigame/LightingSwap.h"
#include "core/minigame/SnapshotTexture.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"
#include "meta/keys/RewardedKeysManager.h"
#include "engine/render/Light.h"
#include "meta/saga/SagaMapManager.h"
#include "meta/saga/SagaMapManipulator.h"
#include "meta/shop/ShopMetaManager.h"
#include "services/analytics/QV_AnalyticsUtility.h"
#include "ui/manager/UIManager.h"
#include "ui/overlays/MiniGameDescriptionOverlayUI.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

namespace {
constexpr const char* kLevelCompleteEvent = "GD_LevelComplete";
}  // namespace

void MiniGameSystemManager::Initialize() {
    _instance = engine::Ref<MiniGameSystemManager>(this);

    // One texture serves both ends: the snapshot camera draws into it and the background image
    // shows it, so no copy is needed after a snapshot.
    _renderTexture = MakeSnapshotTexture();
    if (_backgroundImage) _backgroundImage->SetTexture(_renderTexture);
    if (_snapshotCamera) _snapshotCamera->SetTargetTexture(_renderTexture);

    // Captured before the subscriptions below, so none of these handlers can have changed the
    // lighting yet.
    DefaultRenderSettings = CaptureDefaultRenderSettings();

    LevelManager::LevelDataLoaded.Subscribe(*this, [this] { OnLevelDataLoaded(); });
    LevelManager::LevelRestarted.Subscribe(*this, [this] { OnLevelRestarted(); });
    LevelManager::LevelSessionStarted.Subscribe(*this, [this] { OnLevelSessionStarted(); });
    RewardedKeysManager::ChestMiniGameOpening.Subscribe(
        *this, [this](const auto& chestRoom) { OnMetaSceneOpened(chestRoom); });
    RewardedKeysManager::RewardedGameClosed.Subscribe(*this, [this] { OnReturnToMinigame(); });
    ShopMetaManager::ShopOpened.Subscribe(*this, [this](const auto& shop) { OnMetaSceneOpened(shop); });
    ShopMetaManager::ShopClosed.Subscribe(*this, [this] { OnReturnToMinigame(); });
    SagaMapManager::SagaMapOpened.Subscribe(*this,
                                            [this](const auto& sagaMap) { OnMetaSceneOpened(sagaMap); });
    SagaMapManager::SagaMapClosed.Subscribe(*this, [this] { OnReturnToMinigame(); });
}

// ---- Start ---------------------------------------------------------------------------------

void MiniGameSystemManager::OnLevelDataLoaded() {
    const auto& session = LevelManager::Session();
    if (!session) {
        engine::log::Error("MiniGameSystemManager: a level was loaded without a level session");
        return;
    }
    StartMiniGame(session->MiniGameType(), session->MiniGameLevelIndex());
}

void MiniGameSystemManager::StartMiniGame(MiniGameTypes type, int miniGameLevel) {
    // The templates listed for `type` are built in list order under an inactive holder, where
    // nothing in them wakes; the first whose MiniGameManager plays `type` is the one, and one
    // listed under a kind it does not play is dropped without ever having run.
    engine::GameObject& holder = engine::GameObject::Create("[mini-game template]");
    // Has to be inactive before the first Instantiate, or the templates would wake as they are
    // built.
    holder.SetActive(false);
    engine::Ref<MiniGameManager> found;
    const std::vector<MiniGameTemplate> templates = _miniGamePrefabs;  // building may run any code
    for (const MiniGameTemplate& entry : templates) {
        // Entries of other kinds, or without a prefab, are skipped silently; the error below is
        // for a template that was built and turned out not to fit.
        if (entry.kind != type || !entry.prefab) continue;
        engine::GameObject& candidate = entry.prefab.Instantiate(&holder.transform(), true);
        auto* miniGame = candidate.GetComponent<MiniGameManager>();
        if (miniGame && miniGame->GameType() == type) {
            found = engine::Ref<MiniGameManager>(miniGame);
            break;
        }
        engine::log::Error(
            "MiniGameSystemManager: the template \"{}\" listed for {} has no MiniGameManager of that kind; "
            "skipped",
            entry.prefab.Name(), ToString(type));
    }
    // The search ends before the running mini-game is touched, so a missing template leaves that
    // one playing. Destroying the holder also removes the rejected candidates under it.
    if (!found) {
        engine::Object::Destroy(holder);
        engine::log::Error("MiniGameSystemManager: no mini-game template for {}", ToString(type));
        return;
    }

    if (CurrentMiniGameManager) {
        engine::log::Warn("MiniGameSystemManager: {} is still running; taking it down before {} starts",
                          ToString(CurrentMiniGameManager->GameType()), ToString(type));
        // Passing false for isFinished makes the take-down instant, so it is complete when the
        // call returns, and no MiniGameFinished is raised for the replaced mini-game.
        DisposeMiniGame(false, true);
    }

    MiniGameManager* miniGame = found.Get();
    if (!miniGame) return;  // the take-down destroyed it: nothing to start
    if (_sagaMap) {
        const auto& session = LevelManager::Session();
        // Added while the mini-game is still under the inactive holder, so the manager and the
        // index are set before the component wakes. A session at level index 4 gives index 5;
        // without a session it is 0.
        auto& manipulator = engine::GameObject::Create("SagaMapManipulator", &miniGame->transform())
                                .AddComponent<SagaMapManipulator>();
        manipulator.SetManager(_sagaMap);
        manipulator.SetIndex(session ? session->CurrentLevelIndex() + 1 : 0);
    }
    {
        // Wakes it as an instantiation under the host would: in execution order.
        engine::World::WakeBatch batch;
        miniGame->transform().SetParent(&transform(), true);
    }
    // The chosen mini-game has already moved out, so just the holder and any rejected candidates
    // go.
    engine::Object::Destroy(holder);

    OpenLightAndShadowSettingsOverridedPrefab(*miniGame);
    // Set before activation: a mini-game that finishes inside ActivateMiniGame is taken down
    // through this ref, and DisposeMiniGame returns at once when it is empty.
    CurrentMiniGameManager = engine::Ref<MiniGameManager>(miniGame);
    // Also before activation, because Started and the front offer events can be raised inside that
    // call.
    SubscribeTo(*miniGame);
    IsMultiTouchOn = miniGame->IsMultitouchOn();
    miniGame->ActivateMiniGame(miniGameLevel);
}

void MiniGameSystemManager::SubscribeTo(MiniGameManager& miniGame) {
    // The relays carry the kind of the mini-game they were made for.
    const MiniGameTypes kind = miniGame.GameType();
    const engine::Ref<MiniGameManager> self(miniGame);
    auto& s = _subscriptions;
    s.started = miniGame.Started.Subscribe([self, kind] {
        MiniGameStarted.Raise(kind);
        // The ref is tested after the raise, since a listener of MiniGameStarted may have
        // destroyed the mini-game.
        if (self && self->HideRestartButton()) MiniGameStartedWithHideRestartOption.Raise();
    });
    s.frontStarted = miniGame.FrontMicroGameStarted.Subscribe([kind] { FrontMicroGameStarted.Raise(kind); });
    s.frontFinished =
        miniGame.FrontMicroGameFinished.Subscribe([kind] { FrontMicroGameFinished.Raise(kind); });
    s.endStarted = miniGame.EndMicroGameStarted.Subscribe([kind] { EndMicroGameStarted.Raise(kind); });
    s.endFinished = miniGame.EndMicroGameFinished.Subscribe([kind] { EndMicroGameFinished.Raise(kind); });
    s.scored = miniGame.Scored.Subscribe(
        [](int amount, FeedbackType feedback) { MiniGameScored.Raise(amount, feedback); });
    s.secondaryScored = miniGame.SecondaryScored.Subscribe(
        [](int amount, FeedbackType feedback) { MiniGameSecondaryScored.Raise(amount, feedback); });
    s.keyCollected =
        miniGame.InGameKeyCollected.Subscribe([](engine::Vector3 position, engine::Quaternion rotation) {
            MiniGameInGameKeyCollected.Raise(position, rotation);
        });
    s.finished = miniGame.Finished.Subscribe([this](bool isSuccessful, const MiniGameManager::Parameters& p) {
        OnMiniGameFinished(isSuccessful, p);
    });
    s.restartedInternally = miniGame.RestartedInternally.Subscribe([self] {
        // If the mini-game is gone by now, the restart counts as one without its own restart
        // system.
        if (self && self->HasOwnRestartSystem())
            MiniGameRestartedWithHasOwnRestartOption.Raise();
        else
            MiniGameRestartedWithoutOwnRestartOption.Raise();
    });
}

// ---- Relays --------------------------------------------------------------------------------

void MiniGameSystemManager::OnMiniGameFinished(bool isSuccessful,
                                               const MiniGameManager::Parameters& parameters) {
    // The session is read for the event before the take-down begins, while it still describes the
    // level just played.
    SendAnalyticEvent(isSuccessful, parameters);
    DisposeMiniGame(true, isSuccessful);
}

void MiniGameSystemManager::SendAnalyticEvent(bool /*isSuccessful*/,
                                              const MiniGameManager::Parameters& parameters) {
    Vantora::Qarvel::EventParameters event;
    const auto& session = LevelManager::Session();
    if (session) {
        event.Add("LevelNumber", session->CurrentLevelIndex() + 1);
        event.Add("LevelTag", std::string(ToString(session->CurrentLevelID())));
    }
    event.Add("ScreenName", "Game");
    if (parameters) {
        for (const auto& [key, value] : *parameters) {
            // These three names are reserved whether or not a session filled them. At level index
            // 2 the event carries LevelNumber 3, and a mini-game parameter LevelNumber of 7 is
            // dropped with a warning.
            if (key == "LevelNumber" || key == "LevelTag" || key == "ScreenName") {
                engine::log::Warn(
                    "GD_LevelComplete: the mini-game's parameter \"{}\" repeats a level key; skipped", key);
                continue;
            }
            event.Add(key, value);
        }
    }
    Vantora::Qarvel::QV_AnalyticsUtility::SendEventWithParameters(kLevelCompleteEvent, std::move(event),
                                                                  true);
}

// ---- Restart and next session --------------------------------------------------------------

void MiniGameSystemManager::OnLevelRestarted() {
    // A mini-game with its own restart system keeps running and handles the restart itself. For
    // the others the first argument makes the take-down instant; the second goes unread, because
    // CompleteDispose returns before using it.
    if (CurrentMiniGameManager && !CurrentMiniGameManager->HasOwnRestartSystem())
        DisposeMiniGame(false, true);
}

void MiniGameSystemManager::OnLevelSessionStarted() {
    SetTransitionCameraActive(false);
}

void MiniGameSystemManager::SetTransitionCameraActive(bool active) {
    if (_transitionCamera) _transitionCamera->gameObject().SetActive(active);
}

// ---- Take-down -----------------------------------------------------------------------------

void MiniGameSystemManager::DisposeMiniGame(bool isFinished, bool isSuccesful) {
    engine::Ref<MiniGameManager> target = CurrentMiniGameManager;
    if (!target) return;

    // These relays go first, so a score or a second finish during the snapshot delay is no longer
    // passed on. The key relay and the two end-offer relays stay, because DeActivateMiniGame may
    // still raise the end-offer events.
    auto& s = _subscriptions;
    s.started.Reset();
    s.frontStarted.Reset();
    s.frontFinished.Reset();
    s.scored.Reset();
    s.secondaryScored.Reset();
    s.finished.Reset();
    s.restartedInternally.Reset();

    // A finished mini-game stays in place for SnapshotDelay, while a restart or a replacement is
    // taken down within this call. The callback holds target as a ref, so it can tell later
    // whether the object still exists.
    Snapshot(target->MiniGameCamera(), !isFinished,
             [this, target, isFinished, isSuccesful] { CompleteDispose(target, isFinished, isSuccesful); });
}

void MiniGameSystemManager::CompleteDispose(const engine::Ref<MiniGameManager>& target, bool isFinished,
                                            bool isSuccesful) {
    // After the delay the mini-game may have been destroyed or replaced; then nothing is restored
    // and no finish is raised.
    if (!target || target != CurrentMiniGameManager) {
        engine::log::Info("MiniGameSystemManager: the mini-game to take down is already gone");
        return;
    }
    // Switched on before the mini-game and its camera go, so the snapshot is there to cover the
    // gap.
    SetTransitionCameraActive(true);

    target->DeActivateMiniGame();
    _subscriptions = MiniGameSubscriptions{};  // the end-offer relays and the key relay go last

    RestoreDefaultRenderSettings(DefaultRenderSettings);

    // Both values are read before Destroy, because the events below are raised when the ref is
    // already empty.
    const MiniGameTypes kind = target->GameType();
    const bool hidRestartButton = target->HideRestartButton();
    engine::Object::Destroy(target->gameObject());
    // Emptied before MiniGameFinished, so a listener that loads the next level straight away does
    // not run into the take-down branch of StartMiniGame.
    CurrentMiniGameManager.Reset();

    if (!isFinished) return;
    // The payload is a std::vector<std::any> of two bools, the result and a constant false. A
    // listener has to any_cast to exactly these types.
    MiniGameFinished.Raise(kind, std::any(std::vector<std::any>{std::any(isSuccesful), std::any(false)}));
    if (hidRestartButton) MiniGameFinishedWithHideRestartOption.Raise();
}

void MiniGameSystemManager::Snapshot(const engine::Ref<engine::Camera>& targetCamera, bool isInstant,
                                     std::function<void()> onComplete) {
    // An earlier delayed take-down is for the same mini-game; this call supersedes it.
    if (_pendingSnapshot.IsActive()) engine::Tween::Kill(_pendingSnapshot, false);
    _pendingSnapshot = {};

    engine::Ref<engine::Camera> snapshot = _snapshotCamera;
    if (snapshot && targetCamera) {
        engine::Transform& from = targetCamera->transform();
        // The pose is copied once, so movement of the mini-game's camera during the delay is not
        // followed.
        snapshot->transform().SetPositionAndRotation(from.Position(), from.Rotation());
        snapshot->SetClearFlags(targetCamera->ClearFlags());
        snapshot->SetBackgroundColor(targetCamera->BackgroundColor());
        engine::LayerMask mask = targetCamera->CullingMask();
        const int uiLayer = engine::LayerMask::NameToLayer("UI");
        // Keeps interface elements out of the frozen picture. With the UI on layer 5, a mask of
        // 0xFF becomes 0xDF; a negative layer means the name is unknown, and the mask stays as it
        // is.
        if (uiLayer >= 0) mask.value &= ~engine::LayerMask::Of(uiLayer).value;
        snapshot->SetCullingMask(mask);
        snapshot->SetOrthographic(targetCamera->Orthographic());
        snapshot->SetOrthographicSize(targetCamera->OrthographicSize());
        snapshot->SetFieldOfView(targetCamera->FieldOfView());
        snapshot->SetNearClipPlane(targetCamera->NearClipPlane());
        snapshot->SetFarClipPlane(targetCamera->FarClipPlane());
        snapshot->SetEnabled(true);
        snapshot->Render();
    } else if (!targetCamera) {
        engine::log::Warn("MiniGameSystemManager: the mini-game has no camera; no snapshot");
    }

    // Runs even when no picture could be taken, so a missing camera does not hold up the
    // take-down.
    auto finish = [snapshot, onComplete = std::move(onComplete)] {
        if (snapshot) snapshot->SetEnabled(false);
        onComplete();
    };
    if (isInstant) {
        finish();
        return;
    }
    _pendingSnapshot = engine::Tween::DelayedCall(gameObject(), SnapshotDelay, [this, finish] {
        // The handle is cleared first, because finish raises events whose listeners may reach
        // Snapshot again, and that call must not try to kill the one now running.
        _pendingSnapshot = {};
        finish();
    });
}

// ---- Lighting ------------------------------------------------------------------------------

template <class Scene>
void MiniGameSystemManager::OnMetaSceneOpened(const engine::Ref<Scene>& scene) {
    // Initialize uses this template for the chest room, the shop and the saga map, so each of
    // these types has to implement ILightAndShadowSettingsOverridable. An empty ref is logged and
    // leaves overlays and lighting alone.
    if (!scene) {
        engine::log::Error("MiniGameSystemManager: a meta-game scene opened without its scene");
        return;
    }
    OnOpenLighttAndShadowSettingsOverridable(*scene);
}

void MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(
    const ILightAndShadowSettingsOverridable& settingOverridable) {
    // The fallback is the record from Initialize, not the values now in force, so going from a
    // mini-game to a shop and back leaves no trace of the shop's lighting.
    ApplyLightAndShadowSettings(settingOverridable, DefaultRenderSettings);
}

void MiniGameSystemManager::OnOpenLighttAndShadowSettingsOverridable(
    const ILightAndShadowSettingsOverridable& overrideable) {
    _toBeClosedOverlaysList.clear();
    auto uiManager = GameManager::UIManager();
    if (uiManager) {
        // Open overlays are collected first and closed afterwards, so closing one cannot change
        // the answer for the next. Without a UI manager the list stays empty.
        for (OverlayTypes type :
             {OverlayTypes::TutorialHandOverlayUI, OverlayTypes::MiniGameDescriptionOverlayUI,
              OverlayTypes::KeySlotsRect3DOverlayUI, OverlayTypes::Floating3DRewardedKeyOverlayUI}) {
            if (uiManager->IsOverlayOpen(type)) _toBeClosedOverlaysList.push_back(type);
        }
        for (OverlayTypes type : _toBeClosedOverlaysList) uiManager->CloseOverlay(type);
    }
    // The scene's lighting replaces the mini-game's: the mini-game's own sun, a light in its
    // scene, would otherwise shine on the meta scene as a second sun.
    _darkenedSun = {};
    if (CurrentMiniGameManager) {
        engine::Ref<engine::Light> own = CurrentMiniGameManager->CustomSun();
        // A light the meta scene uses as its own sun stays on. One that was already disabled is
        // not remembered, so the return does not switch on a sun the mini-game had turned off.
        if (own && own != overrideable.CustomSun() && own->Enabled()) {
            own->SetEnabled(false);
            _darkenedSun = own;
        }
    }
    OpenLightAndShadowSettingsOverridedPrefab(overrideable);
}

void MiniGameSystemManager::OnReturnToMinigame() {
    auto uiManager = GameManager::UIManager();
    // Taking the list out empties it before anything reopens, so a second close event without a
    // new opening reopens nothing.
    const std::vector<OverlayTypes> toReopen = std::exchange(_toBeClosedOverlaysList, {});
    for (OverlayTypes type : toReopen) {
        // This overlay comes back through the keys manager instead of OpenOverlay, hence the
        // continue.
        if (type == OverlayTypes::Floating3DRewardedKeyOverlayUI) {
            if (auto keys = GameManager::RewardedKeysManager()) keys->ReopenKeyLayer();
            continue;
        }
        if (uiManager) uiManager->OpenOverlay(type);
        if (type == OverlayTypes::MiniGameDescriptionOverlayUI)
            MiniGameDescriptionOverlayUI::RestartDescription();
        if (type == OverlayTypes::TutorialHandOverlayUI) TutorialManager::RestartTutorialHand();
    }
    // Emptied in the same step, so the sun is switched back on once per opening.
    if (auto sun = std::exchange(_darkenedSun, {})) sun->SetEnabled(true);
    // Applies the mini-game's overrides afresh instead of restoring the defaults, since its scene
    // is still the one being played; this also replaces the shadow distance and ambient light the
    // meta scene had set.
    if (CurrentMiniGameManager) OpenLightAndShadowSettingsOverridedPrefab(*CurrentMiniGameManager);
}

}  // namespace game
