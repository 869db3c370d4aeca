/*
 * Runs the entry and back buttons of both shops through shared methods, with a bool choosing the
 * side. A level start shows the entries, an entry click goes through OnShopClick to OpenSide,
 * which raises ShopOpening, and a back click goes to ReturnFromSide, which shows the entries again
 * and raises ShopClosing. Each side's clickable flag lets clicks through, stops a second show and
 * decides whose 3-second button flashes. The side buttons must be set before Initialize(), which
 * attaches listeners to those it finds then.
 */
#include "meta/shop/ShopMetaButtonsController.h"

#include "core/config/GameConfig.h"
#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/level/LevelManager.h"
#include "engine/tween/Tween.h"
#include "meta/shop/ShopAnalytics.h"
#include "services/ads/QV_AdUtility.h"
#include "ui/manager/UIManager.h"
#include "ui/panels/GamePanelUI.h"

namespace game {

namespace {

void Trigger(const engine::Ref<engine::Animator>& animator, std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

void SetButtonEnabled(const engine::Ref<engine::Button>& button, bool enabled) {
    if (button) button->SetInteractable(enabled);
}

// Sends a button event with its funnel event.
void SendButtonEvent(std::string_view eventName, bool heaven) {
    shop_analytics::Send(eventName, heaven, {}, {}, "- " + std::to_string(shop_analytics::SessionMoney(heaven)));
}

// A missing UI manager or game panel counts as a closed chest room, so it does not block an entry
// click.
bool ChestroomOpen() {
    auto ui = GameManager::UIManager();
    if (!ui) return false;
    auto panel = ui->GetPanelUI<GamePanelUI>(PanelTypes::GamePanel);
    return panel && panel->ChestroomOpen;
}

}  // namespace

// Starts with Close() so that a repeated call does not leave two listeners on a button and handle
// one click twice.
void ShopMetaButtonsController::Initialize() {
    Close();
    for (bool heaven : {true, false}) {
        const SideButtons& b = SideOf(heaven).buttons;
        for (const auto& entry : {b.uiButton, b.threeSecButton, b.shopButton})
            if (entry) entry->OnClick.AddListener(*this, [this, heaven] { OnShopClick(heaven); });
        if (b.backButton) b.backButton->OnClick.AddListener(*this, [this, heaven] { ReturnFromSide(heaven); });
    }
    LevelManager::LevelSessionStarted.Subscribe(*this, [this] { OnLevelSessionStarted(); });
    _listening = true;
}

void ShopMetaButtonsController::Close() {
    for (bool heaven : {true, false}) {
        const SideButtons& b = SideOf(heaven).buttons;
        for (const auto& button : {b.uiButton, b.threeSecButton, b.shopButton, b.backButton})
            if (button) button->OnClick.RemoveAllListeners();
    }
    if (_listening) LevelManager::LevelSessionStarted.Unsubscribe(*this);
    _listening = false;
}

// Without a session the index is 0. With a threshold of 5, levels 0 to 4 show the entry only if
// the side was opened before, and level 5 onwards forces it.
void ShopMetaButtonsController::OnLevelSessionStarted() {
    const auto& session = LevelManager::Session();
    const int levelIndex = session ? session->CurrentLevelIndex() : 0;
    ShowHeavenButtons(levelIndex >= GameConfig::ShowHeavenShopMetaAfterLevel());
    ShowHellButtons(levelIndex >= GameConfig::ShowHellShopMetaAfterLevel());
}

bool ShopMetaButtonsController::CanShow(bool heaven) {
    return heaven ? GameConfig::CanShowHeavenShopMeta() : GameConfig::CanShowHellShopMeta();
}

bool ShopMetaButtonsController::OpenedBefore(bool heaven) {
    return heaven ? GameDataManager::HeavenShopOpenedBefore() : GameDataManager::HellShopOpenedBefore();
}

// The flag and the three buttons change together. OnShopClick tests the flag, so a direct call to
// OnHeavenShopClick() obeys it too.
void ShopMetaButtonsController::SetClickable(bool heaven, bool clickable) {
    Side& side = SideOf(heaven);
    side.clickable = clickable;
    SetButtonEnabled(side.buttons.uiButton, clickable);
    SetButtonEnabled(side.buttons.shopButton, clickable);
    SetButtonEnabled(side.buttons.threeSecButton, clickable);
}

void ShopMetaButtonsController::ShowShopButtons(bool forceOpen) {
    ShowHeavenButtons(forceOpen);
    ShowHellButtons(forceOpen);
}

void ShopMetaButtonsController::ShowHeavenButtons(bool forceOpen) { ShowButtons(true, forceOpen); }
void ShopMetaButtonsController::ShowHellButtons(bool forceOpen) { ShowButtons(false, forceOpen); }

void ShopMetaButtonsController::ShowButtons(bool heaven, bool forceOpen) {
    Side& side = SideOf(heaven);
    if (!CanShow(heaven) || (!OpenedBefore(heaven) && !forceOpen) || side.clickable) return;
    if (OpenedBefore(heaven)) {
        // Must come before SetClickable: unforced, only sides that are not yet clickable flash, so
        // the other order would leave this side's 3-second button out.
        Show3secButtons(false, false);
        SetClickable(heaven, true);
        Trigger(side.buttons.shopButtonAnimator, "Open");
        return;
    }
    SetClickable(heaven, true);
    Trigger(side.buttons.shopButtonAnimator, heaven ? "FirstTimeHeaven" : "FirstTimeHell");
    if (heaven)
        GameDataManager::HeavenShopOpened();
    else
        GameDataManager::HellShopOpened();
    Show3secButtons(heaven, !heaven);
}

// If both sides were opened before and neither is clickable, showing heaven flashes both; showing
// hell next flashes hell alone and restarts the delay. When it ends both are clickable, so
// Hide3secButtons disables both.
void ShopMetaButtonsController::Show3secButtons(bool forceHeaven, bool forceHell) {
    bool shown = false;
    for (bool heaven : {true, false}) {
        const bool force = heaven ? forceHeaven : forceHell;
        if (force || (CanShow(heaven) && OpenedBefore(heaven) && !SideOf(heaven).clickable)) {
            Trigger(SideOf(heaven).buttons.threeSecButtonAnimator, "Enable");
            shown = true;
        }
    }
    // With nothing flashed, a pending hide from an earlier flash must still run.
    if (!shown) return;
    // Both sides share this one tween; an older delay left running would cut the new flash short.
    _3secTweenWrapper.Cancel(false);
    _3secTweenWrapper = engine::TweenWrapper(
        engine::Tween::DelayedCall(gameObject(), k3secHideSeconds,
                                   [this, forceHeaven, forceHell] { Hide3secButtons(forceHeaven, forceHell); }),
        gameObject());
}

void ShopMetaButtonsController::Hide3secButtons(bool forceHeaven, bool forceHell) {
    _3secTweenWrapper.Cancel(false);
    for (bool heaven : {true, false}) {
        const bool force = heaven ? forceHeaven : forceHell;
        if (force || (CanShow(heaven) && OpenedBefore(heaven) && SideOf(heaven).clickable))
            Trigger(SideOf(heaven).buttons.threeSecButtonAnimator, "Disable");
    }
}

void ShopMetaButtonsController::HideButtons(bool heaven, bool force) {
    if (!force && !(CanShow(heaven) && OpenedBefore(heaven) && SideOf(heaven).clickable)) return;
    SetClickable(heaven, false);
    Trigger(SideOf(heaven).buttons.shopButtonAnimator, "Close");
}

// HideButtons clears the clickable flag that Hide3secButtons tests, so by the last call only
// forced sides get their 3-second button disabled. OpenSide therefore passes the opened-before
// flags as force.
void ShopMetaButtonsController::HideShopButtons(bool forceHeaven, bool forceHell) {
    HideButtons(true, forceHeaven);
    HideButtons(false, forceHell);
    Hide3secButtons(forceHeaven, forceHell);
}

void ShopMetaButtonsController::ButtonsUnclickable() {
    SetClickable(true, false);
    SetClickable(false, false);
}

// A true argument ends with the side clickable even where ShowButtons returned early. A false one
// leaves the side as it is; it does not turn it off.
void ShopMetaButtonsController::ButtonsClickable(bool heaven, bool hell) {
    if (heaven && !_heaven.clickable) ShowButtons(true, false);
    if (hell && !_hell.clickable) ShowButtons(false, false);
    if (heaven) SetClickable(true, true);
    if (hell) SetClickable(false, true);
}

void ShopMetaButtonsController::OpenHeavenBackButton() { OpenBackButton(true); }
void ShopMetaButtonsController::OpenHellBackButton() { OpenBackButton(false); }

void ShopMetaButtonsController::OpenBackButton(bool heaven) {
    Side& side = SideOf(heaven);
    Trigger(side.buttons.backButtonAnimator, "Enable");
    side.backClickable = true;
}

void ShopMetaButtonsController::OnHeavenShopClick() { OnShopClick(true); }
void ShopMetaButtonsController::OnHellShopClick() { OnShopClick(false); }
void ShopMetaButtonsController::OpenHeavenShopMeta() { OpenSide(true); }
void ShopMetaButtonsController::OpenHellShopMeta() { OpenSide(false); }
void ShopMetaButtonsController::ReturnFromHeavenShopMeta() { ReturnFromSide(true); }
void ShopMetaButtonsController::ReturnFromHellShopMeta() { ReturnFromSide(false); }

void ShopMetaButtonsController::OnShopClick(bool heaven) {
    if (!SideOf(heaven).clickable || ChestroomOpen()) return;
    SendButtonEvent("UI_Button_Meta_Enter", heaven);
    OpenSide(heaven);
}

// OpenHeavenShopMeta() and OpenHellShopMeta() come here directly, without the clickable and chest
// room checks and without the enter event.
void ShopMetaButtonsController::OpenSide(bool heaven) {
    if (!CanShow(heaven)) return;
    HideShopButtons(GameDataManager::HeavenShopOpenedBefore(), GameDataManager::HellShopOpenedBefore());
    ButtonsUnclickable();
    // Set before the event is raised, because handlers read OpeningHeaven() to learn which side to
    // open.
    _openingHeaven = heaven;
    ShopOpening.Raise();
    Vantora::Qarvel::QV_AdUtility::ShowInterstitialAd("");
}

void ShopMetaButtonsController::ReturnFromSide(bool heaven) {
    Side& side = SideOf(heaven);
    if (!CanShow(heaven) || !side.backClickable) return;
    SendButtonEvent("UI_Button_Meta_Back", heaven);
    // Both shows come before the opened-before flags are read below, so a side shown for the first
    // time here already counts as opened.
    ShowHeavenButtons(true);
    ShowHellButtons(true);
    if (heaven)
        ButtonsClickable(true, GameDataManager::HellShopOpenedBefore());
    else
        ButtonsClickable(GameDataManager::HeavenShopOpenedBefore(), true);
    ShopClosing.Raise();
    Trigger(side.buttons.backButtonAnimator, "Disable");
    side.backClickable = false;
    Vantora::Qarvel::QV_AdUtility::ShowInterstitialAd("");
}

}  // namespace game
