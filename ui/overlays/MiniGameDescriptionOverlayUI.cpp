/*
 * Shows one line of instruction text over a level and remembers in a static flag whether its
 * animation has finished. The static entry points work through the single instance kept at
 * initialisation, so callers need no reference to the overlay. Text comes from a caller or from
 * the current level session, passes the checks in ShowDescription and reaches the label and the
 * animator through Show. The animator's fade event then sets the flag, which RestartDescription
 * reads.
 */
#include "ui/overlays/MiniGameDescriptionOverlayUI.h"

#include "core/config/GameConfig.h"
#include "core/level/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "meta/keys/RewardedKeysManager.h"
#include "ui/manager/UIManager.h"

namespace game {

namespace {

std::string SessionDescription() {
    const auto& session = LevelManager::Session();
    // Without a session the result is an empty string, which ShowDescription ignores, so the
    // callers need no check of their own.
    return session ? session->GameDescription() : std::string();
}

}  // namespace

void MiniGameDescriptionOverlayUI::ShowDescription(const std::string& text) {
    if (!GameConfig::IsDescriptionsActive() || text.empty()) return;
    if (!_instance) {
        engine::log::Warn("MiniGameDescriptionOverlayUI: no description overlay, \"{}\" not shown", text);
        return;
    }
    _instance->Show(text);
}

void MiniGameDescriptionOverlayUI::RestartDescription() {
    if (_isAlreadyFinished) return;
    ShowDescription(SessionDescription());
}

void MiniGameDescriptionOverlayUI::OnAnimationEvent(std::string_view function, std::string_view) {
    if (function == kFadedAwayEvent) OnDescriptionFadedAway();
}

void MiniGameDescriptionOverlayUI::OnInitialize() {
    _instance = engine::Ref<MiniGameDescriptionOverlayUI>(this);
    Managers::RewardedKeysManager::RewardedGameOpening.Subscribe(*this,
                                                                 [this] { SetGraphicsEnabled(false); });
    Managers::RewardedKeysManager::RewardedGameClosed.Subscribe(*this, [this] { SetGraphicsEnabled(true); });
    if (!GameConfig::IsDescriptionsActive()) return;
    if (UIManager* ui = gameObject().GetComponentInParent<UIManager>(true))
        ui->OpenOverlay(OverlayType());
    else
        engine::log::Warn("MiniGameDescriptionOverlayUI: no UIManager above the overlay, it stays closed");
}

void MiniGameDescriptionOverlayUI::OnBeforeOpen(const std::any&) {
    _levelStarted =
        LevelManager::LevelSessionStarted.Subscribe([this] { ShowDescription(SessionDescription()); });
}

void MiniGameDescriptionOverlayUI::OnBeforeClose() {
    _levelStarted.Reset();
}

void MiniGameDescriptionOverlayUI::Show(const std::string& text) {
    _isAlreadyFinished = false;
    // The fallback to Open lets the overlay appear even in a hierarchy that has no UIManager above
    // it.
    if (UIManager* ui = gameObject().GetComponentInParent<UIManager>(true))
        ui->OpenOverlay(OverlayType());
    else
        Open();
    if (_descriptionText)
        _descriptionText->SetText(text);
    else
        engine::log::Warn("MiniGameDescriptionOverlayUI: no description label");
    if (_animator)
        _animator->SetTrigger(kShowTrigger);
    else
        engine::log::Warn("MiniGameDescriptionOverlayUI: no animator, the description does not play");
}

void MiniGameDescriptionOverlayUI::SetGraphicsEnabled(bool enabled) {
    // Only the enabled flag of the graphics changes. The objects stay active, so the fade-out
    // event can still arrive; null entries are skipped.
    for (auto& graphic : _maskableGraphics)
        if (graphic) graphic->SetEnabled(enabled);
}

}  // namespace game
