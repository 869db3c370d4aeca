/*
 * Connects a body made afresh at each opening to the popup's static events. OnBeforeOpen picks the
 * template, instantiates it and subscribes; either choice is raised to listeners first and then
 * closes the popup. The close hooks undo this in two steps, subscriptions before the body, so a
 * body on its way out can no longer report a choice.
 */
#include "ui/popups/RewardedOptionPopupUI.h"

#include "core/game/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "ui/manager/UIManager.h"

namespace game {

void RewardedOptionPopupUI::OnBeforeOpen(const std::any& parameters) {
    // Points either at the member or into the caller's any, so it is valid only during this call.
    const engine::Prefab* prefab = &_defaultPrefab;
    if (parameters.has_value()) {
        if (const auto* given = std::any_cast<engine::Prefab>(&parameters))
            prefab = given;
        else
            engine::log::Error(
                "RewardedOptionPopupUI: the open parameter is not a template; using the default");
    }
    if (!*prefab) {
        engine::log::Error("RewardedOptionPopupUI: no body template to show");
        return;
    }
    engine::GameObject& body = prefab->Instantiate(&transform());
    auto* variant = body.GetComponent<RewardedOptionPopupVariantUI>();
    if (!variant) {
        engine::log::Error("RewardedOptionPopupUI: the template \"{}\" has no RewardedOptionPopupVariantUI",
                           prefab->Name());
        engine::Object::Destroy(body);
        return;
    }
    // Anchors at the parent's corners with zero size delta and offset make the body match the
    // popup's rectangle, whatever the template set.
    engine::RectTransform& rect = engine::RectTransform::Require(body);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    _currentPopupObject = engine::Ref<RewardedOptionPopupVariantUI>(*variant);
    _retrySubscription = variant->RetryButtonClicked.Subscribe([this] {
        WatchRewardedButtonClicked.Raise();
        CloseThisPopup();
    });
    _noThanksSubscription = variant->NoThanksButtonClicked.Subscribe([this] {
        NoThanksClicked.Raise();
        CloseThisPopup();
    });
}

void RewardedOptionPopupUI::CloseThisPopup() {
    UIManager* ui = gameObject().GetComponentInParent<UIManager>(true);
    // Falls back to the game's UIManager when none is found above the popup.
    if (!ui) ui = GameManager::UIManager().Get();
    if (ui) ui->CloseCurrentPopup();
}

void RewardedOptionPopupUI::OnBeforeClose() {
    _retrySubscription.Reset();
    _noThanksSubscription.Reset();
}

void RewardedOptionPopupUI::OnAfterClose() {
    // The reference is empty when the opening produced no body, and then there is nothing to
    // destroy.
    if (auto* body = _currentPopupObject.Get()) engine::Object::Destroy(body->gameObject());
    _currentPopupObject.Reset();
}

}  // namespace game
