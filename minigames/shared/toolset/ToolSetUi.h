#pragma once
// The tool picker's strip of three variant buttons. Each button shows its variant's icon, a frame
// in the regular or the selected colour, and while the variant is locked its lock marker and tag
// (variant 1: the price tag, in one of two looks, affordable or too expensive; variant 2: the
// video tag).
//
// Each button holds at most one click action, the one of the state drawn last: drawing a variant
// replaces the action its button had, so a redraw (the strip is redrawn after every money change)
// never stacks a second action and one tap acts once.
//   SetUnlocked(i): lock and tag hidden, regular frame; the button selects variant i.
//   SetSelected(i): the previously selected variant is drawn unlocked first; selected frame, lock
//                   and tag hidden; the button has no action.
//   SetLocked(i):   lock and tag shown, regular frame; button 1 buys, button 2 asks for the video,
//                   button 0 has no action.
// Drawing variant 2 unlocked or selected switches the ad button's own animator off for good.
//
// Design choices:
// - ClearAllListeners() (the mini-game started finishing) latches: the buttons keep no action
//   from then on, also through later redraws, so late taps change nothing.
// - Actions are bound to this component, so a tap after the strip died reaches nothing.
// - A lock marker or tag missing from its slot is skipped; any other missing reference is logged
//   once when the strip is first drawn and its use is skipped.
//
// Editor-set fields (scene builder code: see ToolSetStrip.h): every Set... call below.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class ToolSetHandler;

class ToolSetUi final : public engine::Component {
public:
    static constexpr int kVariantCount = 3;
    static constexpr std::string_view kBuyTrigger = "BuyPaid";
    static constexpr std::string_view kRewardedTrigger = "GetRewarded";

    // The action a button holds now (what a tap would do).
    enum class ButtonAction { None, Select, Buy, Rewarded };

    // Writes the price into both price labels and the sprites into the icons, shows the strip.
    void Initialize(const std::vector<std::shared_ptr<const engine::Sprite>>& objectSprites,
                    const std::string& coinItemPrice);
    void SetPriceTagAvailable(bool value);
    void SetSelected(int index);
    void SetUnlocked(int index);
    void SetLocked(int index);
    // SetSelected(index), then the handler's SelectObject(index).
    void SelectButtonEvent(int index);
    // SetUnlocked(index), then SetSelected(index).
    void UnlockButtonEvent(int index);
    void BuyAnim();
    void RewardedAnim();
    // Removes every action from the three buttons, for good (see the header comment).
    void ClearAllListeners();
    // Hides the strip and removes every action from the buttons.
    void OnBeforeClose();

    // Read back by tests and tools.
    ButtonAction ActionOf(int index) const;
    int LastSelectedIndex() const { return _lastSelectedIndex; }
    bool ActionsCleared() const { return _actionsCleared; }

    // Editor-set fields.
    void SetToolSetHandler(engine::Ref<ToolSetHandler> handler) { _toolSetHandler = std::move(handler); }
    void SetMainFrame(engine::Ref<engine::GameObject> mainFrame) { _mainFrame = std::move(mainFrame); }
    void SetIconImages(std::array<engine::Ref<engine::Image>, kVariantCount> images) {
        _iconImages = std::move(images);
    }
    void SetLocks(std::array<engine::Ref<engine::GameObject>, kVariantCount> locks) {
        _locks = std::move(locks);
    }
    void SetTags(std::array<engine::Ref<engine::GameObject>, kVariantCount> tags) { _tags = std::move(tags); }
    void SetSelectedFrameRenderers(std::array<engine::Ref<engine::Image>, kVariantCount> frames) {
        _selectedFrameRenderers = std::move(frames);
    }
    void SetSelectionButtons(std::array<engine::Ref<engine::Button>, kVariantCount> buttons) {
        _selectionButtons = std::move(buttons);
    }
    void SetCoinItemPriceLabels(engine::Ref<engine::Text> available, engine::Ref<engine::Text> locked) {
        _coinItemPriceAvailable = std::move(available);
        _coinItemPriceLocked = std::move(locked);
    }
    void SetPriceTags(engine::Ref<engine::GameObject> available, engine::Ref<engine::GameObject> locked) {
        _priceTagAvailable = std::move(available);
        _priceTagLocked = std::move(locked);
    }
    void SetButtonAnimators(engine::Ref<engine::Animator> animator) {
        _buttonAnimators = std::move(animator);
    }
    void SetRewardedAnimator(engine::Ref<engine::Animator> animator) {
        _rewardedAnimator = std::move(animator);
    }
    void SetColors(const engine::Color& regular, const engine::Color& selected) {
        _regularColor = regular;
        _selectedColor = selected;
    }

private:
    bool ValidIndex(int index, const char* operation) const;
    // Replaces the action of button `index`.
    void SetAction(int index, ButtonAction action);
    void ShowLockAndTag(int index, bool shown);
    void SetFrameColor(int index, const engine::Color& color);
    void DisableRewardedAnimatorIf(int index);
    void Trigger(std::string_view name);
    // Logs a missing required reference once per name.
    void Missing(const char* what);

    engine::Ref<ToolSetHandler> _toolSetHandler;
    engine::Ref<engine::GameObject> _mainFrame;
    std::array<engine::Ref<engine::Image>, kVariantCount> _iconImages;
    std::array<engine::Ref<engine::GameObject>, kVariantCount> _locks;
    std::array<engine::Ref<engine::GameObject>, kVariantCount> _tags;
    std::array<engine::Ref<engine::Image>, kVariantCount> _selectedFrameRenderers;
    std::array<engine::Ref<engine::Button>, kVariantCount> _selectionButtons;
    engine::Ref<engine::Text> _coinItemPriceAvailable;
    engine::Ref<engine::Text> _coinItemPriceLocked;
    engine::Ref<engine::GameObject> _priceTagAvailable;
    engine::Ref<engine::GameObject> _priceTagLocked;
    engine::Ref<engine::Animator> _buttonAnimators;
    engine::Ref<engine::Animator> _rewardedAnimator;
    engine::Color _regularColor = engine::Color::white;
    engine::Color _selectedColor = engine::Color::green;
    int _lastSelectedIndex = 0;
    bool _actionsCleared = false;
    std::array<ButtonAction, kVariantCount> _actions{};
    std::vector<std::string> _reportedMissing;
};

}  // namespace game
