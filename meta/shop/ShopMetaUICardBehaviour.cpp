/*
 * Runs a shop card from locked to fully upgraded: it reacts to taps, asks for money or a video,
 * changes its state and announces the purchase through UICardBought. UpdateCard sets up the face
 * for the state and starts a flip, whose animation event later fills in the sprites and badge
 * through ShowFlipFace. Initialize must come before any tap, since it supplies the scene, the
 * item, the animator and the button listeners that the other steps use.
 */
#include "meta/shop/ShopMetaUICardBehaviour.h"

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/haptics/HapticFeedbackTypes.h"
#include "core/haptics/VibrationManager.h"
#include "engine/tasks/Tasks.h"
#include "meta/shop/ShopAnimatorTrigger.h"
#include "meta/shop/ShopMetaItemBehaviour.h"
#include "meta/shop/ShopMetaMinigame.h"
#include "services/ads/QV_AdUtility.h"
#include "ui/manager/UIManager.h"

namespace game {

using Vantora::Qarvel::AdResult;
using Vantora::Qarvel::QV_AdUtility;

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ShopMetaUICardBehaviour::Initialize(ShopMetaMinigame& shopMetaMinigame, UICardState uiCardState,
                                         ShopMetaItemBehaviour& correspondingItem) {
    _shopMetaMinigame = engine::Ref<ShopMetaMinigame>(shopMetaMinigame);
    _animator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    _correspondingItem = engine::Ref<ShopMetaItemBehaviour>(correspondingItem);
    _uiCardState = uiCardState;
    // Drops a request left from an earlier opening, so its result cannot act on the state just
    // set.
    _rewardedRequest.Cancel();
    if (_moneyButton) {
        // Removing the stored listener first keeps one tap from calling OnBuyClicked twice after a
        // repeated Initialize.
        _moneyButton->OnClick.RemoveListener(_moneyListener);
        _moneyListener = _moneyButton->OnClick.AddListener(*this, [this] { OnBuyClicked(); });
    }
    if (_rwButton) {
        _rwButton->OnClick.RemoveListener(_rwListener);
        _rwListener = _rwButton->OnClick.AddListener(*this, [this] { OnBuyClicked(); });
    }
    // Comes last because the flip needs the animator and the state set above.
    UpdateCard();
}

void ShopMetaUICardBehaviour::Close() {
    if (_moneyButton) _moneyButton->OnClick.RemoveListener(_moneyListener);
    if (_rwButton) _rwButton->OnClick.RemoveListener(_rwListener);
    // Zeroed ids keep the next Initialize from asking to remove listeners that are already gone.
    _moneyListener = _rwListener = 0;
    _rewardedRequest.Cancel();
    if (auto* item = _correspondingItem.Get()) item->Close();
    VibrationManager::StopContinuousHaptic();
}

void ShopMetaUICardBehaviour::CheckPrerequisites() {
    // Only a Locked card can move on here, so repeated calls never pull a Rewarded or Complete
    // card back.
    if (_uiCardState != UICardState::Locked || !_shopMetaMinigame) return;
    if (!_shopMetaMinigame->CheckPrerequsities(_prerequisites)) return;
    _uiCardState = UICardState::Unlocked;
    UpdateCard();
    if (auto* item = _correspondingItem.Get()) item->UpdateObject(static_cast<int>(UICardState::Unlocked));
}

void ShopMetaUICardBehaviour::UpdateCard() {
    SetShown(_priceButton, false);
    SetShown(_rewardedButton, false);
    SetShown(_lockedButton, false);
    SetShown(_tickButton, false);
    if (_objectImage) _objectImage->gameObject().SetActive(false);
    switch (_uiCardState) {
        case UICardState::Unlocked:
            SetShown(_priceButton, true);
            if (_objectImage) _objectImage->gameObject().SetActive(true);
            if (_priceText) _priceText->SetText(_price == 0 ? std::string(kFree) : std::to_string(_price));
            Flip("Flip");
            break;
        case UICardState::Rewarded:
            if (_objectImage) _objectImage->gameObject().SetActive(true);
            // The rewarded badge stays hidden for now; EpicFlip1Break shows it when the flip
            // reaches its event. The tick badge of Complete works the same way.
            Flip("EpicFlip1");
            break;
        case UICardState::Complete:
            if (_objectImage) _objectImage->gameObject().SetActive(true);
            Flip("EpicFlip2");
            break;
        default:  // Locked
            if (_bgImage && !_sprites.empty()) _bgImage->SetSprite(_sprites.front());
            SetShown(_lockedButton, true);
            break;
    }
}

void ShopMetaUICardBehaviour::Flip(std::string trigger) {
    // Stops a trigger still waiting out its frames, so two quick updates leave only the later
    // flip.
    engine::StopTask(_flip);
    if (!gameObject().ActiveInHierarchy()) return;
    _flip = SetTriggerAfterThreeFrames(*this, _animator, std::move(trigger));
}

void ShopMetaUICardBehaviour::ShowFlipFace(const std::shared_ptr<const engine::Sprite>& objectSprite,
                                           const engine::Ref<engine::GameObject>& badge) {
    // The state's numeric value picks the background, so _sprites must follow the order of
    // UICardState. With a shorter list the old background stays.
    const auto index = static_cast<std::size_t>(_uiCardState);
    if (_bgImage && index < _sprites.size()) _bgImage->SetSprite(_sprites[index]);
    if (_objectImage) _objectImage->SetSprite(objectSprite);
    // The normal flip passes an empty reference, which SetShown ignores.
    SetShown(badge, true);
    VibrationManager::ContinuousHaptic(0.2f, 0.45f, 0.4f);
}

void ShopMetaUICardBehaviour::OnAnimationEvent(std::string_view function, std::string_view) {
    if (function == "NormalFlipBreak")
        NormalFlipBreak();
    else if (function == "EpicFlip1Break")
        EpicFlip1Break();
    else if (function == "EpicFlip2Break")
        EpicFlip2Break();
}

void ShopMetaUICardBehaviour::NormalFlipBreak() { ShowFlipFace(_normalObjectSprite, {}); }
void ShopMetaUICardBehaviour::EpicFlip1Break() { ShowFlipFace(_epicObjectSprite, _rewardedButton); }
void ShopMetaUICardBehaviour::EpicFlip2Break() { ShowFlipFace(_epicObjectSprite, _tickButton); }

void ShopMetaUICardBehaviour::OnBuyClicked() {
    if (_uiCardState == UICardState::Rewarded)
        BuyWithRewardedVideo();
    else if (_uiCardState == UICardState::Unlocked)
        BuyWithMoney();
}

bool ShopMetaUICardBehaviour::Primary() const {
    // Without a scene this is false, which means secondary money.
    return _shopMetaMinigame && _shopMetaMinigame->IsHeaven();
}

void ShopMetaUICardBehaviour::ShowFeedback(std::string_view text) const {
    if (auto ui = GameManager::UIManager()) ui->ShowFeedBackText(std::string(text));
}

// A card object named "HeavenCard1" gives "ShopMetaUnlockEpicHeavenCard1", so renaming the object
// changes its ad placement.
std::string ShopMetaUICardBehaviour::Placement() const {
    return std::string(kPlacementPrefix) + gameObject().Name();
}

void ShopMetaUICardBehaviour::BuyWithMoney() {
    const bool primary = Primary();
    const bool enough = primary ? GameDataManager::HavePrimaryMoney(_price) : GameDataManager::HaveSecondaryMoney(_price);
    if (!enough) {
        VibrationManager::Vibrate(HapticFeedbackTypes::Warning);
        ShowFeedback(kNotEnoughMoney);
        return;
    }
    QV_AdUtility::ShowInterstitialAd("");
    // From here a further tap takes the video path, so the card is not sold for money twice. This
    // method deducts nothing itself: the price travels with UICardBought, which the scene passes
    // on through ShopBoughtItem.
    _uiCardState = UICardState::Rewarded;
    VibrationManager::Vibrate(HapticFeedbackTypes::LightImpact);
    UICardBought.Raise(*this, primary, _price);
}

void ShopMetaUICardBehaviour::BuyWithRewardedVideo() {
    if (_rewardedRequest.IsPending()) return;  // this card's video is still pending
    // Tested before the haptic, so a tap gives either the warning or the light impact, not both.
    if (!QV_AdUtility::HasRewardedVideo()) {
        VibrationManager::Vibrate(HapticFeedbackTypes::Warning);
        ShowFeedback(UIManager::NoVideoMessage);
        return;
    }
    VibrationManager::Vibrate(HapticFeedbackTypes::LightImpact);
    _rewardedRequest.Ask(Placement(), [this](AdResult result) {
        // The state is tested again because time has passed since the tap; only a card still in
        // Rewarded may become Complete.
        if (result != AdResult::REWARD || _uiCardState != UICardState::Rewarded) return;
        if (_shopMetaMinigame) _shopMetaMinigame->SendRWWatchedEvent(*this);
        _uiCardState = UICardState::Complete;
        // The price of 0 also makes the scene release the camera's fingers before the flight.
        UICardBought.Raise(*this, Primary(), 0);
    });
}

}  // namespace game
