#pragma once
// The shop's buttons on the heads-up panel. Per side (heaven: primary money; hell: secondary):
// three entry buttons with one effect (a panel button, an animated shop button and a short-lived
// "3-second" button) and a back button shown while that side is open.
//
// Showing an entry (ShowHeavenButtons(force) / ShowHellButtons(force)): nothing while the side's
// switch is off, while the side was never opened before and `force` is false, or while the entry
// is already clickable. Opened before: the 3-second buttons flash, the entry becomes clickable
// and its button plays "Open". First time (forced): the entry becomes clickable, plays
// "FirstTimeHeaven" / "FirstTimeHell", the side is marked opened before, and the 3-second
// button of that side flashes. A flash triggers "Enable" on the 3-second buttons it shows and
// hides them ("Disable") after 1.5 s of scaled time; a new flash or entering a side cancels a
// pending hide.
//
// Entering (an entry click): nothing while the entry is not clickable or the chest room is open.
// Otherwise "UI_Button_Meta_Enter" and its funnel event; then, with the side's switch on, the
// entries hide, both become unclickable, `ShopOpening` is raised (OpeningHeaven() tells which
// side) and an interstitial is requested.
// Leaving (a back click): nothing while the switch is off or that back button is not shown.
// Otherwise "UI_Button_Meta_Back" and its funnel event; both entries show forced, both become
// clickable (the other side's only when it was opened before), `ShopClosing` is raised, the back
// button plays "Disable" and is no longer clickable, and an interstitial is requested. A second
// back click therefore does nothing.
//
// Analytics (funnel flag on), each followed by "UI_Button_Meta_Funnel":
//   "UI_Button_Meta_Enter" / "UI_Button_Meta_Back": LevelIndex_LevelTag, IsHeaven (1 or 0);
//   funnel: LevelIndex_LevelTag, EventName_IsHeaven = "<event> 1" or "<event> 0",
//   ItemNo_CurrentMoney = "- " + the side's session money.
//
// Level flow: at every level start, each side's entry is shown, forced once the level index has
// reached that side's GameConfig::ShowHeavenShopMetaAfterLevel / ShowHellShopMetaAfterLevel.
//
// Scene data: per side the three entry buttons (the animated and the 3-second one with their
// objects and animators) and the back button with its object and animator.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenWrapper.h"
#include "engine/ui/Button.h"

namespace game {

class ShopMetaButtonsController : public engine::Component {
public:
    static constexpr float k3secHideSeconds = 1.5f;

    engine::Event<> ShopOpening;
    engine::Event<> ShopClosing;

    // One side's buttons.
    struct SideButtons {
        engine::Ref<engine::Button> uiButton;
        engine::Ref<engine::Button> shopButton;             // on shopButtonObject
        engine::Ref<engine::Button> threeSecButton;         // on threeSecButtonObject
        engine::Ref<engine::Button> backButton;             // on backButtonObject
        engine::Ref<engine::Animator> shopButtonAnimator;
        engine::Ref<engine::Animator> threeSecButtonAnimator;
        engine::Ref<engine::Animator> backButtonAnimator;
    };

    // Listens to the eight buttons and to the level starts.
    void Initialize();
    // Stops listening.
    void Close();

    void ShowShopButtons(bool forceOpen);
    void ShowHeavenButtons(bool forceOpen);
    void ShowHellButtons(bool forceOpen);
    void ButtonsUnclickable();
    void ButtonsClickable(bool heaven, bool hell);
    void HideShopButtons(bool forceHeaven, bool forceHell);
    void OpenHeavenBackButton();
    void OpenHellBackButton();

    void OnHeavenShopClick();
    void OnHellShopClick();
    void ReturnFromHeavenShopMeta();
    void ReturnFromHellShopMeta();
    void OpenHeavenShopMeta();
    void OpenHellShopMeta();

    bool HeavenButtonClickable() const { return _heaven.clickable; }
    bool HellButtonClickable() const { return _hell.clickable; }
    bool HeavenBackButtonClickable() const { return _heaven.backClickable; }
    bool HellBackButtonClickable() const { return _hell.backClickable; }
    // The side the last ShopOpening entered.
    bool OpeningHeaven() const { return _openingHeaven; }
    bool ThreeSecHidePending() const { return _3secTweenWrapper.HasActiveTween(); }

    // Scene data.
    void SetHeavenButtons(SideButtons buttons) { _heaven.buttons = std::move(buttons); }
    void SetHellButtons(SideButtons buttons) { _hell.buttons = std::move(buttons); }
    const SideButtons& HeavenButtons() const { return _heaven.buttons; }
    const SideButtons& HellButtons() const { return _hell.buttons; }

private:
    struct Side {
        SideButtons buttons;
        bool clickable = false;
        bool backClickable = false;
    };

    Side& SideOf(bool heaven) { return heaven ? _heaven : _hell; }
    static bool CanShow(bool heaven);
    static bool OpenedBefore(bool heaven);
    void SetClickable(bool heaven, bool clickable);
    void ShowButtons(bool heaven, bool forceOpen);
    void HideButtons(bool heaven, bool force);
    void Show3secButtons(bool forceHeaven, bool forceHell);
    void Hide3secButtons(bool forceHeaven, bool forceHell);
    void OnShopClick(bool heaven);
    void OpenSide(bool heaven);
    void ReturnFromSide(bool heaven);
    void OpenBackButton(bool heaven);
    void OnLevelSessionStarted();

    Side _heaven;
    Side _hell;
    engine::TweenWrapper _3secTweenWrapper;
    bool _openingHeaven = true;
    bool _listening = false;
};

}  // namespace game
