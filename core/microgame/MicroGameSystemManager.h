#pragma once
// The host of micro games: scenes placed in the main scene (the `_microGames` list) that it
// lights and activates in place, without instantiation, snapshot, analytics or level events.
// Initialize makes the screen-sized snapshot texture (handed to the background image and the
// snapshot camera) and captures the default lighting like the mini-game host, and subscribes to
// nothing. StartMicroGame takes the first micro game of the kind, applies its lighting with the
// mini-game host's swap (fog off), relays its Started and Finished once each as the static
// MicroGameStarted and MicroGameFinished, and activates it. DeactivateMicroGame deactivates the
// current one; nothing restores the lighting.
//
// Nothing in the game starts a micro game yet; the host is kept so the offers' "micro game"
// events keep their meaning. A kind without a micro game in the list is logged and skipped;
// DeactivateMicroGame without a current one does nothing.
//
// Editor-set fields (Set... calls): the transition camera (kept, used by no step), the snapshot
// camera, the background image and the micro games.

#include <memory>
#include <vector>

#include "core/microgame/MicroGameManager.h"
#include "core/microgame/MicroGameTypes.h"
#include "core/minigame/DefaultRenderSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace engine

namespace game {

class MicroGameSystemManager final : public engine::Component {
public:
    using MicroGameTypes = game::MicroGameTypes;

    static inline engine::StaticEvent<> MicroGameStarted;
    static inline engine::StaticEvent<> MicroGameFinished;

    static inline engine::Ref<MicroGameSystemManager> _instance;
    static engine::Ref<MicroGameSystemManager> Instance() { return _instance; }
    static inline engine::Ref<MicroGameManager> CurrentMicroGameManager;
    static inline engine::StaticValue<DefaultRenderSettingsRecord> DefaultRenderSettings{
        DefaultRenderSettingsRecord{}};

    void Initialize();
    void StartMicroGame(MicroGameTypes type);
    void DeactivateMicroGame();

    void SetTransitionCamera(engine::Ref<engine::Camera> camera) { _transitionCamera = std::move(camera); }
    void SetSnapshotCamera(engine::Ref<engine::Camera> camera) { _snapshotCamera = std::move(camera); }
    void SetBackgroundImage(engine::Ref<engine::RawImage> image) { _backgroundImage = std::move(image); }
    void SetMicroGames(std::vector<engine::Ref<MicroGameManager>> microGames) {
        _microGames = std::move(microGames);
    }

    const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return _renderTexture; }

private:
    void OnMicroGameStarted();
    void OnMicroGameFinished();

    engine::Ref<engine::Camera> _transitionCamera;
    engine::Ref<engine::Camera> _snapshotCamera;
    engine::Ref<engine::RawImage> _backgroundImage;
    std::vector<engine::Ref<MicroGameManager>> _microGames;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    engine::Subscription _startedSubscription;
    engine::Subscription _finishedSubscription;
};

}  // namespace game
