/*
 * Decides whether a level has a stage, freezes the game while that stage shows and lifts the
 * freeze after the tap. CheckAndOpenSagaMap() keeps the completion and the stage index,
 * ShowSagaMap() uses the index, and HideSagaMap() runs the completion last. Initialize() has to
 * come first, since its listener is what turns a tap into HideSagaMap().
 */
#include "meta/saga/SagaMapManager.h"

#include "core/config/GameConfig.h"
#include "core/game/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "meta/saga/SagaMapStates.h"
#include "ui/manager/UIManager.h"

namespace game {

void SagaMapManager::Initialize() {
    _hideAction = false;
    _instance = engine::Ref<SagaMapManager>(*this);
    // Without a button the flag stays false, so a later call can still attach the listener.
    if (_tapToContinue && !_listening) {
        _tapToContinue->OnClick.AddListener(*this, [this] { HideSagaMap(); });
        _listening = true;
    }
}

void SagaMapManager::CheckAndOpenSagaMap(int currentLevel, std::function<void()> onFinish) {
    if (GameConfig::CanShowSagaMap()) {
        _finishAction = onFinish;
        if (CheckIfSagaMapReady(currentLevel)) {
            ShowSagaMap();
            return;
        }
    }
    if (onFinish) onFinish();
}

bool SagaMapManager::CheckIfSagaMapReady(int currentLevel) {
    // Level 15 gives 15 / 5 - 1 = 2, the third stage. The index is written even when the answer is
    // false (level 3 gives -1), so use it only after true.
    _currentStateIndex = currentLevel / STAGE_COUNT_ON_SAGAMAP - 1;
    return currentLevel > 0 && currentLevel % STAGE_COUNT_ON_SAGAMAP == 0 &&
           currentLevel / STAGE_COUNT_ON_SAGAMAP <= static_cast<int>(_states.size());
}

void SagaMapManager::ShowSagaMap() {
    if (auto ui = GameManager::UIManager()) ui->ClosePanel(PanelTypes::GamePanel);
    _hideAction = false;
    SagaMapOpened.Raise(engine::Ref<SagaMapManager>(*this));
    _timeScaleBeforeShow = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);
    if (_tapToContinue) _tapToContinue->gameObject().SetActive(false);
    ActivateState(_currentStateIndex);
    if (_container) _container->SetActive(true);
}

void SagaMapManager::ActivateState(int index) {
    if (index < 0 || index >= static_cast<int>(_states.size()) || !_states[static_cast<std::size_t>(index)]) {
        engine::log::Error("SagaMapManager: no stage {} on the map", index);
        return;
    }
    _currentState = _states[static_cast<std::size_t>(index)];
    _currentState->gameObject().SetActive(true);
}

void SagaMapManager::ShowUI() {
    if (_tapToContinue) _tapToContinue->gameObject().SetActive(true);
}

void SagaMapManager::HideSagaMap() {
    if (_hideAction) return;
    _hideAction = true;
    // Ignores the time scale, which is still 0 here.
    engine::Tween::DelayedCall(gameObject(), _closingDelayAfterClick, [this] {
        if (auto ui = GameManager::UIManager()) ui->OpenPanel(PanelTypes::GamePanel);
        if (_container) _container->SetActive(false);
        // Stages must go inactive so that the next activation plays their animation again.
        for (const auto& state : _states)
            if (state) state->gameObject().SetActive(false);
        // Restored before the event and the completion, so both run at the level's own speed.
        engine::Time::SetTimeScale(_timeScaleBeforeShow);
        SagaMapClosed.Raise();
        if (_finishAction) _finishAction();
    }).SetIgnoreTimeScale();
}

bool SagaMapManager::IsShown() const {
    return _container && _container->ActiveSelf();
}

}  // namespace game
