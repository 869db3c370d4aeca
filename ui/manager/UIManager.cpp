/*
 * Collects the screens below the root into one map per kind, keyed by type, and opens or closes
 * them by looking them up there. Initialize has to run first, because the maps are empty until
 * then. Panels and popups are tracked by a single active type and overlays by a list, while a
 * transition is asked directly whether it is open. The lookups that must succeed go through the
 * Find functions that log, and the lenient ones use the bare template.
 */
#include "ui/manager/UIManager.h"

#include <algorithm>

#include "core/util/Extensions.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "ui/overlays/Floating3DItemOverlayUIsHandler.h"

namespace game {

namespace {

// The getter comes in as a member pointer, so one template serves four kinds whose getters have
// different names. The type is read here once; changing it on a screen later does not move its
// entry.
template <class Screen, class Key>
void Register(std::map<Key, engine::Ref<Screen>>& registry, const std::vector<Screen*>& screens,
              Key (Screen::*key)() const, const char* kind) {
    for (Screen* screen : screens) {
        // emplace never overwrites. When the type is taken, `it` points at the earlier entry,
        // which is how the message can name both screens.
        auto [it, added] = registry.emplace((screen->*key)(), engine::Ref<Screen>(screen));
        if (!added) {
            engine::log::Error("UIManager: {} '{}' has the type {} of '{}' already registered; it is skipped",
                               kind, screen->gameObject().Name(), static_cast<int>((screen->*key)()),
                               it->second ? it->second->gameObject().Name() : std::string("?"));
        }
    }
}

template <class Screen, class Key>
void InitializeAll(const std::map<Key, engine::Ref<Screen>>& registry, const std::vector<Screen*>& screens) {
    // In collection order; a skipped duplicate is not initialised.
    for (Screen* screen : screens) {
        // Compares pointers, not types: a skipped duplicate shares its type with a registered
        // screen, so a search by type would find that other screen and let the duplicate through.
        auto it = std::find_if(registry.begin(), registry.end(),
                               [screen](const auto& entry) { return entry.second.Get() == screen; });
        if (it != registry.end()) screen->Initialize();
    }
}

template <class Screen, class Key>
Screen* Find(const std::map<Key, engine::Ref<Screen>>& registry, Key type) {
    // Stays silent on a miss, so each caller decides whether a missing screen is an error.
    auto it = registry.find(type);
    return it == registry.end() ? nullptr : it->second.Get();
}

void Invoke(const UIManager::Action& onComplete) {
    if (onComplete) onComplete();
}

}  // namespace

void UIManager::SetFloating3DItemOverlayUIsHandler(engine::Ref<Floating3DItemOverlayUIsHandler> handler) {
    _floating3DItemOverlayUIsHandler = std::move(handler);
}

void UIManager::Initialize() {
    // Must precede ChangePanel below: a type left over from an earlier root would make it close a
    // panel of this root that was never opened.
    _activePanelType = std::nullopt;
    _activePopupType = std::nullopt;
    _activeOverlayTypes.Mutable().clear();

    const engine::GameObject& root = gameObject();
    // `true` takes in inactive objects. Screens are built inactive, so without it they would never
    // be registered.
    const std::vector<PanelUI*> panels = root.GetComponentsInChildren<PanelUI>(true);
    const std::vector<PopupUI*> popups = root.GetComponentsInChildren<PopupUI>(true);
    const std::vector<OverlayUI*> overlays = root.GetComponentsInChildren<OverlayUI>(true);
    const std::vector<TransitionUI*> transitions = root.GetComponentsInChildren<TransitionUI>(true);
    Register(_panels, panels, &PanelUI::PanelType, "panel");
    Register(_popups, popups, &PopupUI::PopupType, "popup");
    Register(_overlays, overlays, &OverlayUI::OverlayType, "overlay");
    Register(_transitions, transitions, &TransitionUI::TransitionType, "transition");

    InitializeAll(_panels, panels);
    InitializeAll(_popups, popups);
    InitializeAll(_overlays, overlays);
    InitializeAll(_transitions, transitions);

    // Comes after all initialising, so the start panel is opened only once it is ready. Normally
    // no panel is active yet and nothing is closed.
    ChangePanel(_startPanel);

    if (auto* handler = _floating3DItemOverlayUIsHandler.Get()) handler->Initialize();
}

// `operation` is the caller's name and serves only the log text.
PanelUI* UIManager::FindPanel(PanelTypes type, const char* operation) const {
    PanelUI* panel = Find(_panels, type);
    if (!panel)
        engine::log::Error("UIManager::{}: no panel of type {} is registered", operation,
                           static_cast<int>(type));
    return panel;
}

PopupUI* UIManager::FindPopup(PopupTypes type, const char* operation) const {
    PopupUI* popup = Find(_popups, type);
    if (!popup)
        engine::log::Error("UIManager::{}: no popup of type {} is registered", operation,
                           static_cast<int>(type));
    return popup;
}

OverlayUI* UIManager::FindOverlay(OverlayTypes type, const char* operation) const {
    OverlayUI* overlay = Find(_overlays, type);
    if (!overlay)
        engine::log::Error("UIManager::{}: no overlay of type {} is registered", operation,
                           static_cast<int>(type));
    return overlay;
}

void UIManager::ChangePanel(PanelTypes panelType, const Action& onComplete) {
    PanelUI* next = FindPanel(panelType, "ChangePanel");
    // Leaving before anything is closed keeps the current panel open and ActivePanelType unchanged
    // when the type is unknown.
    if (!next) return;
    // If `panelType` is already active, `current` and `next` are the same panel, which is closed
    // and then reopened.
    if (const auto active = ActivePanelType()) {
        if (PanelUI* current = Find(_panels, *active)) current->Close();
    }
    // Set between the two calls: code run by Close still sees the old type, code run by Open
    // already sees the new one.
    _activePanelType = panelType;
    next->Open();
    Invoke(onComplete);
}

// A panel opened here is not closed by a later ChangePanel, which closes just the active one. With
// GamePanel active, opening a second panel here and then changing to a third closes GamePanel and
// leaves the second open.
void UIManager::OpenPanel(PanelTypes panelType, const Action& onComplete) {
    PanelUI* panel = Find(_panels, panelType);
    if (panel && !panel->gameObject().ActiveInHierarchy()) panel->Open();
    Invoke(onComplete);
}

void UIManager::ClosePanel(PanelTypes panelType, const Action& onComplete) {
    PanelUI* panel = Find(_panels, panelType);
    if (panel && panel->gameObject().ActiveInHierarchy()) panel->Close();
    Invoke(onComplete);
}

void UIManager::ChangeToPopup(PopupTypes popupType, const std::any& parameters, const Action& onComplete) {
    PopupUI* next = FindPopup(popupType, "ChangeToPopup");
    if (!next) return;
    if (const auto active = ActivePopupType()) {
        if (PopupUI* current = Find(_popups, *active)) current->Close();
    }
    _activePopupType = popupType;
    next->Open(parameters);
    Invoke(onComplete);
}

void UIManager::CloseCurrentPopup(const Action& onComplete) {
    if (const auto active = ActivePopupType()) {
        if (PopupUI* current = Find(_popups, *active)) current->Close();
        // Cleared after Close returns, so during Close ActivePopupType still names this popup.
        _activePopupType = std::nullopt;
    }
    Invoke(onComplete);
}

void UIManager::OpenOverlay(OverlayTypes overlayType, const Action& onComplete) {
    if (!IsOverlayOpen(overlayType)) {
        OverlayUI* overlay = FindOverlay(overlayType, "OpenOverlay");
        if (!overlay) return;
        // Listed before Open, so a hook that asks for the same overlay again finds it open and
        // does not recurse.
        _activeOverlayTypes.Mutable().push_back(overlayType);
        overlay->Open();
    }
    Invoke(onComplete);
}

void UIManager::CloseOverlay(OverlayTypes overlayType, const Action& onComplete) {
    if (IsOverlayOpen(overlayType)) {
        auto& open = _activeOverlayTypes.Mutable();
        // find cannot miss here, as IsOverlayOpen has just found the type. OpenOverlay never lists
        // a type twice, so one erase is enough: closing B in [A, B, C] leaves [A, C]. The list is
        // updated before Close runs, so a hook can change it freely.
        open.erase(std::find(open.begin(), open.end(), overlayType));
        if (OverlayUI* overlay = Find(_overlays, overlayType)) overlay->Close();
    }
    Invoke(onComplete);
}

bool UIManager::IsOverlayOpen(OverlayTypes overlayType) const {
    const auto& open = _activeOverlayTypes.Get();
    return std::find(open.begin(), open.end(), overlayType) != open.end();
}

void UIManager::ShowTransition(TransitionParticleTypes transitionType) {
    // No enumerator is negative, but the fixed 32-bit underlying type lets a caller cast -1 into
    // the enum.
    if (static_cast<int>(transitionType) < 0) {
        if (_defaultTransitions.empty()) {
            Extensions::PickRandom(_defaultTransitions);  // logs the empty pick
            return;
        }
        transitionType = Extensions::PickRandom(_defaultTransitions);
    }
    TransitionUI* transition = Find(_transitions, transitionType);
    if (!transition) {
        engine::log::Error("UIManager::ShowTransition: no transition of type {} is registered",
                           static_cast<int>(transitionType));
        return;
    }
    if (transition->IsOpen()) return;
    transition->Open();
}

void UIManager::ShowFeedBackText(std::string message) {
    engine::Text* text = _feedbackText.Get();
    engine::Animator* animator = _feedbackAnimator.Get();
    if (!text || !animator)
        engine::log::Warn("UIManager::ShowFeedBackText: the root has no feedback text or animator");
    // Each part is used if present, even when the other is missing. The text is set before the
    // trigger, so the animation plays with the new message.
    if (text) text->SetText(std::move(message));
    if (animator) animator->SetTrigger("Show");
}

}  // namespace game
