#pragma once
// The popup that closes every level, won or lost (PopupTypes::LevelEndPopup). GameManager opens
// it through UIManager::ChangeToPopup with the level completion object; it shows the number of the
// level just played, celebrates a success, and then moves the game on by itself:
//
//   open       caption "Level N" (N = the session's level index + 1: the session still describes
//              the level that ended), OnLevelEndPopUpOpen; the object activates and its opening
//              animation starts; on success the HeavenParticles transition and the success line;
//   "OpeningFinished" (animation event at the end of the opening)
//              a delayed call of 1 s of scaled time is scheduled on the popup's object;
//   move-on    once per showing (the _clickEnabled guard): trigger "End" starts the closing
//              animation and NextLevelClicked is raised, so the next level loads under it;
//   "ClosingFinished" (end of the closing animation)
//              UIManager::CloseCurrentPopup; after the close, OnLevelEndPopUpClose.
//
// The open parameter is the completion object: a std::vector<std::any> whose first item is the
// success flag (bool). Anything else is logged as an error and read as a failed level, and the
// popup still moves on, so a bad caller cannot leave the game stuck on this popup.
//
// Design choices:
// - A move-on that is pending when the popup closes or is replaced still runs: NextLevelClicked
//   is raised once, 1 s after the first "OpeningFinished", so the next level loads whatever
//   closed the popup meanwhile (its closing animation is triggered only if the popup is open).
//   While one is pending a second "OpeningFinished", also one of a same-type reopen within that
//   second, schedules nothing more, so such a reopen is moved on once, by that call.
// - The switchboard is the UIManager on the root above the popup.
//
// Editor-set fields (scene builder code, set before the popup's object first wakes, since it
// subscribes to the relay then): the animator and its event relay (on the animator's object),
// the caption label and the success line (shown only on success).

#include <any>
#include <string>
#include <string_view>
#include <utility>

#include "core/util/AnimEventTriggerDetector.h"
#include "core/util/TweenWrapper.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "engine/ui/Text.h"
#include "ui/manager/PopupUI.h"

namespace game {

class LevelEndPopupUI final : public PopupUI {
public:
    static constexpr float kMoveOnDelaySeconds = 1.0f;
    static constexpr std::string_view kSuccessLine = "Sparkling clean!";

    static inline engine::StaticEvent<> NextLevelClicked;
    static inline engine::StaticEvent<> OnLevelEndPopUpOpen;
    static inline engine::StaticEvent<> OnLevelEndPopUpClose;

    void SetLevelEndAnimator(engine::Ref<engine::Animator> animator) {
        _levelEndAnimator = std::move(animator);
    }
    void SetLevelText(engine::Ref<engine::Text> text) { _levelText = std::move(text); }
    void SetResultText(engine::Ref<engine::Text> text) { _resultText = std::move(text); }
    void SetEventTriggerDetector(engine::Ref<AnimEventTriggerDetector> relay) {
        _eventTriggerDetector = std::move(relay);
    }

protected:
    void Awake() override;
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override;
    void OnAfterClose() override;

private:
    // The success flag of the completion object; false (logged) when it is not one.
    static bool ReadSuccess(const std::any& parameters);

    void OnAnimEvent(const std::string& key);
    void MoveOn();

    engine::Ref<engine::Animator> _levelEndAnimator;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _resultText;
    engine::Ref<AnimEventTriggerDetector> _eventTriggerDetector;
    TweenWrapper _moveOnCall;
    bool _clickEnabled = true;
};

}  // namespace game
