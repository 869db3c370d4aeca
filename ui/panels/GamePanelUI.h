#pragma once
// The heads-up panel of a level (PanelTypes::GamePanel, the start panel): the level caption, the
// primary-money counter, and the restart and vibration buttons.
//
// - Caption and counter are written at each level start (LevelManager::LevelSessionStarted):
//   "Level N" and the session's Score. The counter follows every primary-money change
//   (LevelManager::Scored for money earned in the mini-game, NonMiniGameRelatedScoreUpdated for
//   money from outside it) at once, with the session's Score read after the change.
// - A press of the restart button raises RestartLevelClicked (the level manager restarts the
//   level); a press of the vibration button raises VibrationButtonClicked (the player data flips
//   the stored setting) and then shows the setting on the toggle: the "on" object exactly when
//   vibration is enabled, the "off" object otherwise. The toggle is also refreshed on opening.
// - Every subscription and button listener is made when the panel opens and removed when it
//   closes, so a panel closed and opened again reacts once per event.
//
// Editor-set fields (scene builder code): the caption and counter labels, the two buttons and
// the toggle's on and off objects.

#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/manager/PanelUI.h"

namespace game {

class GamePanelUI final : public PanelUI {
public:
    static inline engine::StaticEvent<> RestartLevelClicked;
    static inline engine::StaticEvent<> VibrationButtonClicked;

    void SetLevelText(engine::Ref<engine::Text> text) { _levelText = std::move(text); }
    void SetScoreText(engine::Ref<engine::Text> text) { _heavenScoreText = std::move(text); }
    void SetRefreshLevelButton(engine::Ref<engine::Button> button) {
        _refreshLevelButton = std::move(button);
    }
    void SetVibrateButton(engine::Ref<engine::Button> button) { _vibrateButton = std::move(button); }
    void SetVibrateToggle(engine::Ref<engine::GameObject> on, engine::Ref<engine::GameObject> off) {
        _vibrateOn = std::move(on);
        _vibrateOff = std::move(off);
    }

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override {}

private:
    void OnLevelSessionStarted();
    void RefreshScore();
    void RefreshVibrationToggle();

    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _heavenScoreText;
    engine::Ref<engine::Button> _refreshLevelButton;
    engine::Ref<engine::Button> _vibrateButton;
    engine::Ref<engine::GameObject> _vibrateOn;
    engine::Ref<engine::GameObject> _vibrateOff;

    std::vector<engine::Subscription> _subscriptions;
    engine::UIEvent<>::ListenerId _refreshListener = 0;
    engine::UIEvent<>::ListenerId _vibrateListener = 0;
};

}  // namespace game
