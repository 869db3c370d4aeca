/*
 * Gates the tutorial hand by session and game type and keeps the state needed to replay a gesture.
 * The static calls reach the overlay through the instance stored by Initialize, so they do nothing
 * before it has run. ShowHand records a gesture the overlay accepts, HideHand marks it finished,
 * and RestartTutorialHand replays it through ShowHand, passing the same checks again.
 */
#include "ui/tutorial/TutorialManager.h"

#include "core/config/GameConfig.h"
#include "core/game/GameManager.h"
#include "core/level/LevelManager.h"
#include "engine/log/Log.h"
#include "ui/manager/UIManager.h"
#include "ui/overlays/TutorialHandOverlayUI.h"

namespace game {

namespace {

bool SessionHasTutorialHand() {
    // No running session counts as no tutorial hand.
    const auto& session = LevelManager::Session();
    return session && GameConfig::CanGameTutorialHand(session->GameType());
}

}  // namespace

void TutorialManager::Initialize() {
    _instance = engine::Ref<TutorialManager>(this);
    if (!_uiManager) _uiManager = GameManager::UIManager();
    if (_uiManager) {
        _tutorialHandOverlayUi =
            _uiManager->GetOverlayUI<TutorialHandOverlayUI>(OverlayTypes::TutorialHandOverlayUI);
        if (_tutorialHandOverlayUi)
            _uiManager->OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
        else
            engine::log::Warn("TutorialManager: no tutorial hand overlay is registered, no hand will show");
    } else {
        engine::log::Warn("TutorialManager: no UIManager, no hand will show");
    }
    // Reached even without a UIManager or overlay; ShowHand then stops at its own overlay check.
    LevelManager::LevelSessionStarted.Subscribe(*this, [this] { OnLevelSessionStarted(); });
    _isInitialized = true;
}

void TutorialManager::OnLevelSessionStarted() {
    if (!SessionHasTutorialHand()) _lastHand = std::nullopt;
}

void TutorialManager::ShowHand(const HandMovementData& data) {
    if (!_isInitialized || !SessionHasTutorialHand()) return;
    TutorialManager* self = _instance.Get();
    if (!self || !self->_tutorialHandOverlayUi) return;
    // Cleared before the overlay answers, so a refused gesture still resets the flag and leaves
    // the earlier remembered one in place.
    _isAlreadyFinished = false;
    if (self->_uiManager) self->_uiManager->OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
    if (self->_tutorialHandOverlayUi->DoHandMovement(data)) _lastHand = data;
}

void TutorialManager::HideHand() {
    if (!_isInitialized) return;
    _isAlreadyFinished = true;
    // Counted before the overlay is looked up, so pending shows are dropped even when there is no
    // hand to hide.
    _hideCount = _hideCount + 1;
    TutorialManager* self = _instance.Get();
    if (self && self->_tutorialHandOverlayUi) self->_tutorialHandOverlayUi->HideHand();
}

void TutorialManager::RestartTutorialHand() {
    const auto& last = _lastHand.Get();
    if (!last || !last->RenderingCam || _isAlreadyFinished) return;
    // A copy, because ShowHand assigns to _lastHand while still holding its argument by reference.
    const HandMovementData data = *last;
    ShowHand(data);
}

}  // namespace game
