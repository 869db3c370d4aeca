/*
 * Turns each completed level into at most one Enable call on the rate-us prompt, giving up as soon
 * as a session, enough levels or a prompt is lacking.
 */
#include "ui/rateus/RateUsManager.h"

#include "core/config/GameConfig.h"
#include "core/game/GameManager.h"
#include "core/level/LevelManager.h"
#include "engine/log/Log.h"
#include "ui/manager/UIManager.h"
#include "ui/overlays/AndroidRateUs.h"

namespace game {

void RateUsManager::Initialize() {
    LevelManager::LevelSessionCompleted.Subscribe(*this,
                                                  [this](const std::any&) { OnLevelSessionCompleted(); });
}

void RateUsManager::OnLevelSessionCompleted() {
    const auto& session = LevelManager::Session();
    // The session is tested first because the index is read through it. The index counts from 0:
    // with a threshold of 5, index 3 (level 4) returns and index 4 goes on.
    if (!session || session->CurrentLevelIndex() + 1 < GameConfig::ShowRateUsAfterLevel()) return;
    engine::Ref<UIManager> ui = _uiManager ? _uiManager : GameManager::UIManager();
    engine::Ref<AndroidRateUs> prompt =
        ui ? ui->GetOverlayUI<AndroidRateUs>(OverlayTypes::AndroidRateUsOverlayUI)
           : engine::Ref<AndroidRateUs>();
    if (!prompt) {
        engine::log::Warn("RateUsManager: no rate-us prompt is registered, the call is skipped");
        return;
    }
    prompt->Enable();
}

}  // namespace game
