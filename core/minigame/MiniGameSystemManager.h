#pragma once
// The host of the running mini-game: a component of the main scene holding one template per
// mini-game kind, a transition camera, a snapshot camera and a full-screen background image.
//
// A level load (LevelManager::LevelDataLoaded) makes the host find the first template of the
// session's kind, instantiate it under its own object (world placement kept), swap in its
// lighting, subscribe to its instance events and activate it, all inside that event. While the
// mini-game runs, its instance events are re-raised as the static events below. When it
// finishes, the host sends "GD_LevelComplete" ("LevelNumber", "LevelTag", "ScreenName" = "Game",
// then the mini-game's own parameters), starts the snapshot camera on the mini-game camera's
// view (the background image shows its render texture) and, 0.5 s of game time later, shows the
// transition camera, deactivates and destroys the mini-game, restores the default lighting and
// raises MiniGameFinished. A restart takes the mini-game down at once, without analytics and
// without MiniGameFinished. The transition camera stays on, with the frozen picture behind the
// level-end popup, until the next LevelSessionStarted.
//
// While the chest room, a shop or the saga map is open over the mini-game, the host closes the
// overlays that must not show over it (tutorial hand, description, key slots, key balloon, in
// that order), takes over that scene's lighting (the mini-game's own sun is switched off
// meanwhile, so it does not shine on that scene as a second sun), and on return reopens them
// (the key balloon only through RewardedKeysManager::ReopenKeyLayer) and re-applies the
// mini-game's lighting.
//
// Design choices:
// - The delayed take-down is bound to the host's object, so destroying the mini-game does not
//   cancel it; it acts only on the mini-game it was started for, and only while that one is
//   still current. A restart during the half second takes that mini-game down at once and drops
//   the pending call, so it can neither destroy the reloaded mini-game nor announce the end of
//   a level that was never played. Likewise a start while a mini-game is still current (a
//   reload while a mini-game with its own restart system kept running) first takes the old one
//   down at once, so there is never a second live instance.
// - The lighting is swapped from the instance, not the template, right after instantiation and
//   before activation: a custom sun is a light inside the template, and the instance's light is
//   the one that will shine.
// - Parameters of the mini-game that repeat one of the host's three analytics keys are logged
//   and skipped; the host's values stand.
// - A kind without a template is logged as an error and nothing is started. A template listed
//   under a kind its MiniGameManager does not play is logged and skipped (built, never woken),
//   and the next template listed for the kind is tried.
// - The snapshot camera copies the mini-game camera's pose, clear flags, background colour,
//   culling mask without the "UI" layer, projection (orthographic flag and size, field of view)
//   and clip planes, so the frozen picture is the picture the player saw.
// - Subscriptions to the mini-game are tokens kept by the host and all dropped at take-down.
//
// The saga map is offered at every level start: each started mini-game carries a
// SagaMapManipulator with the session's level number (index + 1), which asks the map to show
// (it does for every fifth level, with the remote switch on) when the mini-game's first frame
// starts.
//
// Editor-set fields (scene builder code sets them through the Set... calls; see
// MiniGameHostBuilder.h for the standard objects): the template list, the transition camera, the
// snapshot camera, the background image and the saga map.

#include <any>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "core/minigame/DefaultRenderSettings.h"
#include "core/minigame/ILightAndShadowSettingsOverridable.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "services/analytics/EventParameters.h"
#include "ui/FeedbackType.h"
#include "ui/manager/OverlayTypes.h"

namespace engine {
class Camera;
class Light;
class RawImage;
class RenderTexture;
}  // namespace engine

namespace game {

class SagaMapManager;

class MiniGameSystemManager final : public engine::Component {
public:
    using MiniGameTypes = game::MiniGameTypes;

    // Seconds of game time between a finish and the take-down.
    static constexpr float SnapshotDelay = 0.5f;

    static inline engine::Ref<MiniGameSystemManager> _instance;
    // The running mini-game; empty between a take-down and the next start.
    static inline engine::Ref<MiniGameManager> CurrentMiniGameManager;
    // True until the first start, then the running mini-game's IsMultitouchOn.
    static inline engine::StaticValue<bool> IsMultiTouchOn{true};
    // The main scene's lighting, captured by Initialize.
    static inline engine::StaticValue<DefaultRenderSettingsRecord> DefaultRenderSettings{
        DefaultRenderSettingsRecord{}};

    // Static relays; the kind is always the running mini-game's GameType().
    static inline engine::StaticEvent<MiniGameTypes> MiniGameStarted;
    static inline engine::StaticEvent<> MiniGameStartedWithHideRestartOption;
    static inline engine::StaticEvent<MiniGameTypes> FrontMicroGameStarted;
    static inline engine::StaticEvent<MiniGameTypes> FrontMicroGameFinished;
    static inline engine::StaticEvent<MiniGameTypes> EndMicroGameStarted;
    static inline engine::StaticEvent<MiniGameTypes> EndMicroGameFinished;
    static inline engine::StaticEvent<int, FeedbackType> MiniGameScored;
    static inline engine::StaticEvent<int, FeedbackType> MiniGameSecondaryScored;
    static inline engine::StaticEvent<engine::Vector3, engine::Quaternion> MiniGameInGameKeyCollected;
    static inline engine::StaticEvent<> MiniGameRestartedWithHasOwnRestartOption;
    static inline engine::StaticEvent<> MiniGameRestartedWithoutOwnRestartOption;
    // (kind, std::vector<std::any>{bool isSuccessful, bool false}), after the destroy.
    static inline engine::StaticEvent<MiniGameTypes, const std::any&> MiniGameFinished;
    static inline engine::StaticEvent<> MiniGameFinishedWithHideRestartOption;

    // Called once by GameManager during start-up.
    void Initialize();
    // Instantiates and activates the first template of `type` with the variant index.
    void StartMiniGame(MiniGameTypes type, int miniGameLevel);

    // The meta-game lighting swap (chest room, shops, saga map).
    void OnOpenLighttAndShadowSettingsOverridable(const ILightAndShadowSettingsOverridable& overrideable);
    void OnReturnToMinigame();

    // Editor-set fields.
    void SetMiniGamePrefabs(std::vector<MiniGameTemplate> templates) {
        _miniGamePrefabs = std::move(templates);
    }
    const std::vector<MiniGameTemplate>& MiniGamePrefabs() const { return _miniGamePrefabs; }
    void SetTransitionCamera(engine::Ref<engine::Camera> camera) { _transitionCamera = std::move(camera); }
    void SetSnapshotCamera(engine::Ref<engine::Camera> camera) { _snapshotCamera = std::move(camera); }
    void SetBackgroundImage(engine::Ref<engine::RawImage> image) { _backgroundImage = std::move(image); }
    // The saga map: each started mini-game gets a SagaMapManipulator for its level number.
    void SetSagaMap(engine::Ref<SagaMapManager> map) { _sagaMap = std::move(map); }

    engine::Ref<engine::Camera> TransitionCamera() const { return _transitionCamera; }
    engine::Ref<engine::Camera> SnapshotCamera() const { return _snapshotCamera; }
    const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return _renderTexture; }

private:
    struct MiniGameSubscriptions {
        engine::Subscription started, frontStarted, frontFinished, endStarted, endFinished, scored,
            secondaryScored, keyCollected, finished, restartedInternally;
    };

    void OnLevelDataLoaded();
    void OnLevelRestarted();
    void OnLevelSessionStarted();
    void SubscribeTo(MiniGameManager& miniGame);

    void OnMiniGameFinished(bool isSuccessful, const MiniGameManager::Parameters& parameters);

    void SendAnalyticEvent(bool isSuccessful, const MiniGameManager::Parameters& parameters);
    void DisposeMiniGame(bool isFinished, bool isSuccesful);
    // Steps after the snapshot: takes `target` down if it is still the current mini-game.
    void CompleteDispose(const engine::Ref<MiniGameManager>& target, bool isFinished, bool isSuccesful);
    void Snapshot(const engine::Ref<engine::Camera>& targetCamera, bool isInstant,
                  std::function<void()> onComplete);
    void OpenLightAndShadowSettingsOverridedPrefab(
        const ILightAndShadowSettingsOverridable& settingOverridable);
    void SetTransitionCameraActive(bool active);
    template <class Scene>
    void OnMetaSceneOpened(const engine::Ref<Scene>& scene);

    std::vector<MiniGameTemplate> _miniGamePrefabs;
    engine::Ref<engine::Camera> _transitionCamera;
    engine::Ref<engine::Camera> _snapshotCamera;
    engine::Ref<engine::RawImage> _backgroundImage;
    engine::Ref<SagaMapManager> _sagaMap;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    std::vector<OverlayTypes> _toBeClosedOverlaysList;
    engine::Ref<engine::Light> _darkenedSun;  // the mini-game's sun, off while a meta scene shows

    MiniGameSubscriptions _subscriptions;
    engine::TweenHandle _pendingSnapshot;  // the delayed take-down of a finished mini-game
};

}  // namespace game
