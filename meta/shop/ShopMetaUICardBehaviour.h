#pragma once
// One card of a shop scene's canvas: it sells one item (CorrespondingItem) and carries it
// through its states (UICardState.h), showing a face per state by an animated flip.
//
// Faces (UpdateCard): the four badges and the object image are hidden first, then
// - Unlocked: price badge and object image, the price ("Free!" for 0), flip trigger "Flip";
// - Rewarded: object image, flip trigger "EpicFlip1";
// - Complete: object image, flip trigger "EpicFlip2";
// - Locked: the first background sprite and the lock badge, no flip.
// A flip sets its trigger on the card's animator after three end-of-frame waits; the flip
// animations call NormalFlipBreak / EpicFlip1Break / EpicFlip2Break when the card is edge-on,
// which set the background of the current state, the normal or epic object sprite (and the
// rewarded or tick badge) and play a light continuous haptic.
//
// A tap on either button (OnBuyClicked) acts by state alone:
// - Unlocked: the money purchase. The side's money must cover the price (primary money on the
//   heaven side, secondary on the hell side); otherwise a Warning haptic and "Not enough
//   money!", and nothing else. Then an interstitial request, the state Rewarded, a LightImpact
//   haptic and `UICardBought(card, primary, price)`.
// - Rewarded: the rewarded upgrade. Without a video, a Warning haptic and the no-video text.
//   Otherwise a LightImpact haptic and a rewarded video with the placement
//   "ShopMetaUnlockEpic" + the card object's name; results of other placements are ignored, a
//   result of its own ends the wait, and only a REWARD sends the scene's rewarded-buy analytics,
//   sets Complete and raises `UICardBought(card, primary, 0)`.
//   While a video of this card is pending, further taps do nothing, so one video grants once.
// - Locked, Complete: nothing.
// The state changes before `UICardBought` is raised, so the scene stores the new state.
//
// Scene data (the Set... calls): the background sprites by state (four), both buttons, the four
// badges, the background and object images, the price label, the normal and epic sprites, the
// flight, the price and the prerequisites.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "meta/shop/AnimationSequence.h"
#include "meta/shop/Prerequisite.h"
#include "meta/shared/RewardedRequest.h"
#include "meta/shop/UICardState.h"

namespace game {

class ShopMetaItemBehaviour;
class ShopMetaMinigame;

class ShopMetaUICardBehaviour : public engine::Component, public engine::IAnimationEventReceiver {
public:
    static constexpr std::string_view kPlacementPrefix = "ShopMetaUnlockEpic";
    static constexpr std::string_view kNotEnoughMoney = "Not enough money!";
    static constexpr std::string_view kFree = "Free!";

    // (card, primary, price)
    engine::Event<ShopMetaUICardBehaviour&, bool, int> UICardBought;

    // Stores the scene, the state and the item, listens to both buttons, shows the face.
    // Called at every opening of the scene.
    void Initialize(ShopMetaMinigame& shopMetaMinigame, UICardState uiCardState,
                    ShopMetaItemBehaviour& correspondingItem);
    // Stops listening (also to a pending video), closes the item's cloud cover.
    void Close();
    // A Locked card whose prerequisites now hold becomes Unlocked, with its face and item.
    void CheckPrerequisites();
    void UpdateCard();
    void OnBuyClicked();

    // Animation events of the flips (by name through OnAnimationEvent).
    void OnAnimationEvent(std::string_view function, std::string_view text) override;
    void NormalFlipBreak();
    void EpicFlip1Break();
    void EpicFlip2Break();

    UICardState State() const { return _uiCardState; }
    ShopMetaItemBehaviour* CorrespondingItem() const { return _correspondingItem.Get(); }
    const AnimationSequence& Sequence() const { return _animationSequence; }
    int Price() const { return _price; }
    const std::vector<Prerequisite>& Prerequisites() const { return _prerequisites; }
    // The rewarded placement of this card's upgrade.
    std::string Placement() const;
    bool RewardedVideoPending() const { return _rewardedRequest.IsPending(); }

    // Scene data.
    void SetSprites(std::vector<std::shared_ptr<const engine::Sprite>> sprites) { _sprites = std::move(sprites); }
    void SetButtons(engine::Ref<engine::Button> money, engine::Ref<engine::Button> rewarded) {
        _moneyButton = std::move(money);
        _rwButton = std::move(rewarded);
    }
    void SetBadges(engine::Ref<engine::GameObject> price, engine::Ref<engine::GameObject> rewarded,
                   engine::Ref<engine::GameObject> locked, engine::Ref<engine::GameObject> tick) {
        _priceButton = std::move(price);
        _rewardedButton = std::move(rewarded);
        _lockedButton = std::move(locked);
        _tickButton = std::move(tick);
    }
    void SetImages(engine::Ref<engine::Image> background, engine::Ref<engine::Image> object) {
        _bgImage = std::move(background);
        _objectImage = std::move(object);
    }
    void SetPriceText(engine::Ref<engine::Text> text) { _priceText = std::move(text); }
    void SetObjectSprites(std::shared_ptr<const engine::Sprite> normal, std::shared_ptr<const engine::Sprite> epic) {
        _normalObjectSprite = std::move(normal);
        _epicObjectSprite = std::move(epic);
    }
    void SetSequence(AnimationSequence sequence) { _animationSequence = sequence; }
    void SetPrice(int price) { _price = price; }
    void SetPrerequisites(std::vector<Prerequisite> prerequisites) { _prerequisites = std::move(prerequisites); }

private:
    void BuyWithMoney();
    void BuyWithRewardedVideo();
    void Flip(std::string trigger);
    void ShowFlipFace(const std::shared_ptr<const engine::Sprite>& objectSprite,
                      const engine::Ref<engine::GameObject>& badge);
    bool Primary() const;
    void ShowFeedback(std::string_view text) const;

    std::vector<std::shared_ptr<const engine::Sprite>> _sprites;
    engine::Ref<engine::Button> _moneyButton;
    engine::Ref<engine::Button> _rwButton;
    engine::UIEvent<>::ListenerId _moneyListener = 0;
    engine::UIEvent<>::ListenerId _rwListener = 0;
    engine::Ref<engine::GameObject> _priceButton;
    engine::Ref<engine::GameObject> _rewardedButton;
    engine::Ref<engine::GameObject> _lockedButton;
    engine::Ref<engine::GameObject> _tickButton;
    engine::Ref<engine::Image> _bgImage;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Image> _objectImage;
    std::shared_ptr<const engine::Sprite> _normalObjectSprite;
    std::shared_ptr<const engine::Sprite> _epicObjectSprite;
    AnimationSequence _animationSequence;
    int _price = 0;
    std::vector<Prerequisite> _prerequisites;
    UICardState _uiCardState = UICardState::Locked;
    engine::Ref<ShopMetaMinigame> _shopMetaMinigame;
    engine::Ref<ShopMetaItemBehaviour> _correspondingItem;
    engine::Ref<engine::Animator> _animator;
    engine::TaskHandle _flip;
    RewardedRequest _rewardedRequest;
};

}  // namespace game
