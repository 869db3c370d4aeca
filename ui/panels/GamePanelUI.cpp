#include "ui/panels/GamePanelUI.h"

#include <string>

#include "core/data/GameDataManager.h"
#include "core/level/LevelManager.h"
#include "ui/LevelCaption.h"

namespace game {

void GamePanelUI::OnBeforeOpen(const std::any&) {
    if (auto* button = _refreshLevelButton.Get())
        _refreshListener = button->OnClick.AddListener(*this, [] { RestartLevelClicked.Raise(); });
    if (auto* button = _vibrateButton.Get()) {
        _vibrateListener = button->OnClick.AddListener(*this, [this] {
            VibrationButtonClicked.Raise();
            RefreshVibrationToggle();
        });
    }
    _subscriptions.push_back(LevelManager::Scored.Subscribe([this](int, FeedbackType) { RefreshScore(); }));
    _subscriptions.push_back(LevelManager::NonMiniGameRelatedScoreUpdated.Subscribe(
        [this](int, bool, FeedbackType) { RefreshScore(); }));
    _subscriptions.push_back(
        LevelManager::LevelSessionStarted.Subscribe([this] { OnLevelSessionStarted(); }));
    RefreshVibrationToggle();
}

void GamePanelUI::OnBeforeClose() {
    if (auto* button = _refreshLevelButton.Get()) button->OnClick.RemoveListener(_refreshListener);
    if (auto* button = _vibrateButton.Get()) button->OnClick.RemoveListener(_vibrateListener);
    _subscriptions.clear();
}

void GamePanelUI::OnLevelSessionStarted() {
    if (auto* text = _levelText.Get()) text->SetText(LevelCaption::Current());
    RefreshScore();
}

void GamePanelUI::RefreshScore() {
    const auto& session = LevelManager::Session();
    if (auto* text = _heavenScoreText.Get(); text && session) text->SetText(std::to_string(session->Score()));
}

void GamePanelUI::RefreshVibrationToggle() {
    const bool enabled = GameDataManager::IsVibrateEnabled();
    if (auto* on = _vibrateOn.Get()) on->SetActive(enabled);
    if (auto* off = _vibrateOff.Get()) off->SetActive(!enabled);
}

}  // namespace game
