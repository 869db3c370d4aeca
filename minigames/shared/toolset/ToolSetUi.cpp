/*
 * Draws the three variant buttons and sets what a tap on each one does. SetSelected, SetUnlocked
 * and SetLocked each redraw one button: lock and tag, frame colour, then its click action through
 * SetAction, the one place here that touches the buttons' listeners. A tap leads back into
 * SelectButtonEvent or on to the ToolSetHandler. The calls share _lastSelectedIndex, which tells
 * SetSelected which button to draw back, and _actionsCleared, which makes SetAction bind nothing.
 */
#include "minigames/shared/toolset/ToolSetUi.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game {

void ToolSetUi::Initialize(const std::vector<std::shared_ptr<const engine::Sprite>>& objectSprites,
                           const std::string& coinItemPrice) {
    if (_coinItemPriceAvailable)
        _coinItemPriceAvailable->SetText(coinItemPrice);
    else
        Missing("the affordable price label");
    if (_coinItemPriceLocked)
        _coinItemPriceLocked->SetText(coinItemPrice);
    else
        Missing("the too-expensive price label");
    for (int i = 0; i < kVariantCount; ++i) {
        if (!_iconImages[i]) {
            Missing("an icon image");
            continue;
        }
        // With fewer sprites than buttons the remaining icons keep the sprite they already have:
        // two sprites change icons 0 and 1 and leave icon 2 alone.
        if (i < static_cast<int>(objectSprites.size())) _iconImages[i]->SetSprite(objectSprites[i]);
    }
    if (_mainFrame)
        _mainFrame->SetActive(true);
    else
        Missing("the main frame");
}

void ToolSetUi::SetPriceTagAvailable(bool value) {
    if (_priceTagAvailable)
        _priceTagAvailable->SetActive(value);
    else
        Missing("the affordable price tag");
    if (_priceTagLocked)
        _priceTagLocked->SetActive(!value);
    else
        Missing("the too-expensive price tag");
}

void ToolSetUi::SetSelected(int index) {
    if (!ValidIndex(index, "SetSelected")) return;
    // Must come before the drawing of index: when index is already the selected one, this draws it
    // regular with a Select action, and the lines below then overwrite both. With 0 selected,
    // SetSelected(2) gives button 0 a Select action and leaves button 2 with None.
    SetUnlocked(_lastSelectedIndex);
    SetFrameColor(index, _selectedColor);
    _lastSelectedIndex = index;
    ShowLockAndTag(index, false);
    DisableRewardedAnimatorIf(index);
    SetAction(index, ButtonAction::None);
}

void ToolSetUi::SetUnlocked(int index) {
    if (!ValidIndex(index, "SetUnlocked")) return;
    ShowLockAndTag(index, false);
    SetFrameColor(index, _regularColor);
    DisableRewardedAnimatorIf(index);
    SetAction(index, ButtonAction::Select);
}

void ToolSetUi::SetLocked(int index) {
    if (!ValidIndex(index, "SetLocked")) return;
    ShowLockAndTag(index, true);
    SetFrameColor(index, _regularColor);
    SetAction(index, index == ToolSetHandler::kCoinVariant       ? ButtonAction::Buy
                     : index == ToolSetHandler::kRewardedVariant ? ButtonAction::Rewarded
                                                                 : ButtonAction::None);
}

void ToolSetUi::SelectButtonEvent(int index) {
    // The strip is redrawn first, so the handler can already read the new index from
    // LastSelectedIndex() when it is told.
    SetSelected(index);
    if (_toolSetHandler)
        _toolSetHandler->OnSelectButtonPressed(index);
    else
        Missing("the tool set handler");
}

void ToolSetUi::UnlockButtonEvent(int index) {
    SetUnlocked(index);
    SetSelected(index);
}

void ToolSetUi::BuyAnim() {
    Trigger(kBuyTrigger);
}

void ToolSetUi::RewardedAnim() {
    Trigger(kRewardedTrigger);
}

void ToolSetUi::ClearAllListeners() {
    // Set before the loop: the loop clears what is bound now, while this flag keeps later redraws
    // from binding again.
    _actionsCleared = true;
    for (int i = 0; i < kVariantCount; ++i) SetAction(i, ButtonAction::None);
}

// Leaves _actionsCleared as it is, so unless ClearAllListeners has run, a later draw call can bind
// actions again.
void ToolSetUi::OnBeforeClose() {
    if (_mainFrame) _mainFrame->SetActive(false);
    for (int i = 0; i < kVariantCount; ++i) SetAction(i, ButtonAction::None);
}

ToolSetUi::ButtonAction ToolSetUi::ActionOf(int index) const {
    return index >= 0 && index < kVariantCount ? _actions[index] : ButtonAction::None;
}

bool ToolSetUi::ValidIndex(int index, const char* operation) const {
    if (index >= 0 && index < kVariantCount) return true;
    engine::log::Error("ToolSetUi: {}({}): variant index outside 0..{}; skipped", operation, index,
                       kVariantCount - 1);
    return false;
}

void ToolSetUi::SetAction(int index, ButtonAction action) {
    if (_actionsCleared) action = ButtonAction::None;
    // Recorded before the button is looked up, so ActionOf also answers for a slot without a
    // button.
    _actions[index] = action;
    engine::Button* button = _selectionButtons[index].Get();
    if (!button) {
        Missing("a selection button");
        return;
    }
    // Dropping the old listener first is what keeps a button at one action; for None this is the
    // whole job.
    button->OnClick.RemoveAllListeners();
    switch (action) {
        case ButtonAction::None:
            break;
        case ButtonAction::Select:
            button->OnClick.AddListener(*this, [this, index] { SelectButtonEvent(index); });
            break;
        case ButtonAction::Buy:
            button->OnClick.AddListener(*this, [this] {
                if (_toolSetHandler) _toolSetHandler->OnCoinButtonPressed();
            });
            break;
        case ButtonAction::Rewarded:
            button->OnClick.AddListener(*this, [this] {
                if (_toolSetHandler) _toolSetHandler->OnRewardedButtonPressed();
            });
            break;
    }
}

void ToolSetUi::ShowLockAndTag(int index, bool shown) {
    if (_locks[index]) _locks[index]->SetActive(shown);
    if (_tags[index]) _tags[index]->SetActive(shown);
}

void ToolSetUi::SetFrameColor(int index, const engine::Color& color) {
    if (_selectedFrameRenderers[index])
        _selectedFrameRenderers[index]->SetColor(color);
    else
        Missing("a selected frame image");
}

void ToolSetUi::DisableRewardedAnimatorIf(int index) {
    if (index != ToolSetHandler::kRewardedVariant) return;
    if (_rewardedAnimator)
        _rewardedAnimator->SetEnabled(false);
    else
        Missing("the rewarded button's animator");
}

void ToolSetUi::Trigger(std::string_view name) {
    if (_buttonAnimators)
        _buttonAnimators->SetTrigger(name);
    else
        Missing("the strip's animator");
}

void ToolSetUi::Missing(const char* what) {
    // Compares the text, so a name shared by several slots, such as "an icon image", is logged
    // once for all of them, and frequent redraws do not flood the log.
    if (std::find(_reportedMissing.begin(), _reportedMissing.end(), what) != _reportedMissing.end()) return;
    _reportedMissing.emplace_back(what);
    engine::log::Error("ToolSetUi: {} is not set; its use is skipped", what);
}

}  // namespace game
