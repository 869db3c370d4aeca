/*
 * Finds a placed micro game by kind, lights and activates it, and passes its start and finish on
 * as static events through two subscriptions that each drop themselves when they fire.
 */
#include "core/microgame/MicroGameSystemManager.h"

#include "core/minigame/LightingSwap.h"
#include "core/minigame/SnapshotTexture.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace game {

void MicroGameSystemManager::Initialize() {
    _instance = engine::Ref<MicroGameSystemManager>(this);
    _renderTexture = MakeSnapshotTexture();
    if (_backgroundImage) _backgroundImage->SetTexture(_renderTexture);
    if (_snapshotCamera) _snapshotCamera->SetTargetTexture(_renderTexture);
    DefaultRenderSettings = CaptureDefaultRenderSettings();
}

void MicroGameSystemManager::StartMicroGame(MicroGameTypes type) {
    engine::Ref<MicroGameManager> found;
    for (const auto& microGame : _microGames) {
        // Empty list entries are skipped, and of two entries with the same kind the earlier one
        // wins.
        if (microGame && microGame->MicroGameType() == type) {
            found = microGame;
            break;
        }
    }
    if (!found) {
        engine::log::Error("MicroGameSystemManager: no micro game of kind {}", static_cast<int>(type));
        return;
    }
    // Set before activation, so a handler of the start event already sees the new current micro
    // game.
    CurrentMicroGameManager = found;
    ApplyLightAndShadowSettings(*found, DefaultRenderSettings);
    // Both subscriptions must precede ActivateMicroGame, which raises Started before it returns; a
    // later one would miss the start.
    _startedSubscription = found->Started.Subscribe([this] { OnMicroGameStarted(); });
    _finishedSubscription = found->Finished.Subscribe([this] { OnMicroGameFinished(); });
    found->ActivateMicroGame();
}

void MicroGameSystemManager::OnMicroGameStarted() {
    // Dropped before the raise: if a handler starts another micro game, its new subscription lands
    // in this field and a later reset would remove it.
    _startedSubscription.Reset();
    MicroGameStarted.Raise();
}

void MicroGameSystemManager::OnMicroGameFinished() {
    _finishedSubscription.Reset();
    MicroGameFinished.Raise();
}

void MicroGameSystemManager::DeactivateMicroGame() {
    if (CurrentMicroGameManager) CurrentMicroGameManager->DeActivateMicroGame();
}

}  // namespace game
