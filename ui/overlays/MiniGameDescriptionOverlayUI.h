#pragma once
// The mini-game description overlay (MiniGameDescriptionOverlayUI): when a level starts, a short
// line tells the player what to do in this mini-game and then fades away.
//
// - OnInitialize (once, from UIManager::Initialize): keeps the instance, hides its graphics while
//   the chest room is open (RewardedKeysManager::RewardedGameOpening disables every graphic of the
//   maskable list, RewardedGameClosed enables them again: the animation runs on unseen) and opens
//   the overlay when GameConfig::IsDescriptionsActive().
// - While open it listens to LevelManager::LevelSessionStarted (subscribed in OnBeforeOpen,
//   dropped in OnBeforeClose) and shows the session's GameDescription at each level start.
// - ShowDescription(text): only when descriptions are on and `text` is not empty: clears the
//   finished flag, opens the overlay, writes the text and fires the animator trigger "Show".
//   Otherwise nothing changes (an empty description leaves the previous one as it was).
// - RestartDescription(): the mini-game host calls it when play resumes after a meta-game scene;
//   it shows the session's description again from the start unless it already faded away.
// - OnDescriptionFadedAway(): the animation event at the end of the fade-out (the overlay receives
//   it as the animation event "OnDescriptionFadedAway" of its own animator) marks it finished.
//
// Design choices: the static calls before the overlay initialised (or after it is gone) log a
// warning and do nothing instead of failing; a missing label or animator skips that step with a
// warning. The finished flag is static (one per world) like the instance.
//
// Editor-set fields (scene builder code, MiniGameDescriptionOverlayBuilder.h): the text label, its
// animator and the maskable graphics.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/manager/OverlayUI.h"

namespace game {

class MiniGameDescriptionOverlayUI final : public OverlayUI, public engine::IAnimationEventReceiver {
public:
    static constexpr std::string_view kShowTrigger = "Show";
    static constexpr std::string_view kFadedAwayEvent = "OnDescriptionFadedAway";

    static inline engine::Ref<MiniGameDescriptionOverlayUI> _instance;

    static void ShowDescription(const std::string& text);
    static void RestartDescription();
    static bool IsAlreadyFinished() { return _isAlreadyFinished; }

    void OnDescriptionFadedAway() { _isAlreadyFinished = true; }
    void OnAnimationEvent(std::string_view function, std::string_view text) override;

    // Editor-set fields.
    void SetDescriptionText(engine::Ref<engine::Text> text) { _descriptionText = std::move(text); }
    void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = std::move(animator); }
    void SetMaskableGraphics(std::vector<engine::Ref<engine::Graphic>> graphics) {
        _maskableGraphics = std::move(graphics);
    }
    engine::Text* DescriptionText() const { return _descriptionText.Get(); }

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override {}

private:
    static inline engine::StaticValue<bool> _isAlreadyFinished{false};

    void Show(const std::string& text);
    void SetGraphicsEnabled(bool enabled);

    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::Graphic>> _maskableGraphics;
    engine::Subscription _levelStarted;
};

}  // namespace game
