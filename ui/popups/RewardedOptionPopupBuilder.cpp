/*
 * Builds the second-chance popup in two parts: a lasting, inactive popup object with the dim
 * layer, and a prefab whose build function makes a fresh body for each showing. BuildBody creates
 * the card and its buttons, then the animator, relay and body component that drive them. The
 * controller made here runs opening, countdown and closing; its clips refer to the card and bar by
 * object name, so the names in BuildBody and the clip paths must change together.
 */
#include "ui/popups/RewardedOptionPopupBuilder.h"

#include <memory>
#include <string>

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "ui/UIRootBuilder.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"

namespace game {

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vector2;
namespace style = ui_style;
namespace widgets = ui_widgets;

const Vector2 kCentre{0.5f, 0.5f};
const engine::Color kQuiet{0.45f, 0.50f, 0.58f, 1.0f};
const engine::Color kTrack{0.90f, 0.93f, 0.96f, 1.0f};

using widgets::PillButton;
using widgets::ScaleCurve;

// Fills in the root object of one body instance. The controller comes from outside because
// instances share it, while the animator that plays it belongs to this body alone.
void BuildBody(engine::GameObject& root,
               const std::shared_ptr<const engine::AnimatorController>& controller) {
    root.SetLayer(kUILayer);
    engine::RectTransform& rootRect = engine::RectTransform::Require(root);
    rootRect.SetAnchorMin({0.0f, 0.0f});
    rootRect.SetAnchorMax({1.0f, 1.0f});
    engine::Transform& parent = root.transform();
    const Vector2 cardSize{440.0f, 460.0f};
    engine::RectTransform& card = widgets::Rect("Card", parent, kCentre, {0.0f, 20.0f}, cardSize);
    widgets::Card("Face", card.transform(), kCentre, {0.0f, 0.0f}, cardSize, style::kCard,
                  style::kCardRadius);
    widgets::Label(widgets::Rect("Title", card.transform(), kCentre, {0.0f, 160.0f}, {400.0f, 70.0f}),
                   "Second chance?", 48, style::kInk);
    widgets::Label(widgets::Rect("Line", card.transform(), kCentre, {0.0f, 86.0f}, {400.0f, 50.0f}),
                   "Watch a video to try again", style::kBodyText, kQuiet);
    widgets::Box(widgets::Rect("Track", card.transform(), kCentre, {0.0f, 20.0f}, {340.0f, 22.0f}), kTrack,
                 11.0f);
    // Placed at the track's left end: with the pivot moved to the left edge, x = -170 and a width
    // of 340 cover -170 to 170, exactly the track. The countdown scales x about that pivot, so the
    // bar empties towards the left; at half time it reaches from -170 to 0. A centred pivot would
    // shrink it from both ends.
    engine::RectTransform& bar =
        widgets::Rect("Bar", card.transform(), {0.5f, 0.5f}, {-170.0f, 20.0f}, {340.0f, 22.0f});
    bar.SetPivot({0.0f, 0.5f});
    widgets::Box(bar, style::kAccent, 11.0f);

    // The label is shifted right to make room for the video mark: the mark spans -134 to -90 and
    // the label box -88 to 132, so they do not overlap and the pair stays nearly centred on the
    // button.
    engine::Button& retry =
        PillButton("RetryButton", card.transform(), {0.0f, -70.0f}, {320.0f, 92.0f}, style::kAccent, true);
    widgets::Label(widgets::Rect("Label", retry.transform(), kCentre, {22.0f, 0.0f}, {220.0f, 92.0f}),
                   "Try again", style::kLineText, style::kInkOnAccent);
    engine::RectTransform& mark =
        widgets::Rect("VideoMark", retry.transform(), kCentre, {-112.0f, 0.0f}, {44.0f, 28.0f});
    widgets::Box(widgets::Rect("Body", mark.transform(), kCentre, {-4.0f, 0.0f}, {30.0f, 24.0f}),
                 style::kInkOnAccent, 6.0f);
    // A square of side 14 turned by 45 degrees is about 19.8 across, so from its centre at 14 it
    // reaches to about 24. The box beside it ends at 11 and hides the left part, which leaves a
    // point like a camera's lens.
    engine::RectTransform& lens =
        widgets::Rect("Lens", mark.transform(), kCentre, {14.0f, 0.0f}, {14.0f, 14.0f});
    widgets::Box(lens, style::kInkOnAccent, 2.0f);
    lens.transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 45.0f));

    // The fill has zero alpha, so only the label is seen, while the button keeps its full 240 by
    // 60 area.
    engine::Button& noThanks = PillButton("NoThanksButton", card.transform(), {0.0f, -166.0f},
                                          {240.0f, 60.0f}, engine::Color(1.0f, 1.0f, 1.0f, 0.0f), false);
    widgets::Label(widgets::Rect("Label", noThanks.transform(), kCentre, {0.0f, 0.0f}, {240.0f, 60.0f}),
                   "No thanks", style::kBodyText, kQuiet);

    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(controller);
    // Unscaled time keeps the opening and the countdown running even when the game's time scale is
    // 0.
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    auto& relay = root.AddComponent<AnimEventTriggerDetector>();
    auto& body = root.AddComponent<RewardedOptionPopupVariantUI>();
    // The body's Awake hooks up the buttons and the relay from these references and skips the ones
    // that are empty, so they have to be set before it wakes.
    body.SetParts(engine::Ref<engine::Animator>(animator), engine::Ref<engine::Button>(retry),
                  engine::Ref<engine::Button>(noThanks), engine::Ref<AnimEventTriggerDetector>(relay));
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> MakeSecondChanceBodyController() {
    auto opening = std::make_shared<engine::AnimationClip>("SecondChance_Opening");
    ScaleCurve(*opening, "Card",
               AnimationCurve({Keyframe(0.0f, 0.6f), Keyframe(0.2f, 1.05f),
                               Keyframe(kSecondChanceOpeningSeconds, 1.0f)}));
    opening->AddEvent(kSecondChanceOpeningSeconds, "OnAnimEvent", "OnEnableFinished");

    auto countdown = std::make_shared<engine::AnimationClip>("SecondChance_Countdown");
    // Linear in meaning but driven by the curve's two keys: full at 0 s and empty at 5 s. The end
    // event shares the last key's time, so the offer is declined just as the bar runs out.
    countdown->SetCurve(
        "Card/Bar", AnimatedProperty::LocalScaleX,
        AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(kSecondChanceCountdownSeconds, 0.0f)}));
    countdown->AddEvent(kSecondChanceCountdownSeconds, "OnAnimEvent", "CountdownEnded");

    // Carries no event, unlike the other two clips: the popup is closed by the body's button
    // events and does not wait for this one to end.
    auto closing = std::make_shared<engine::AnimationClip>("SecondChance_Closing");
    ScaleCurve(*closing, "Card", AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.25f, 0.0f)}));

    auto controller = std::make_shared<engine::AnimatorController>("SecondChanceBody");
    controller->AddTrigger("Close");
    // The countdown starts only after the full opening, so an untouched offer ends about 5.3 s
    // after the body appears: 0.3 s of opening and 5 s of countdown.
    controller->AddState("Opening", opening).AddTransition("Countdown").ExitTime(1.0f);
    controller->AddState("Countdown", countdown);
    controller->AddState("Closing", closing);
    controller->AddAnyStateTransition("Closing").When("Close").ToSelf(false);
    return controller;
}

engine::Prefab MakeSecondChanceBodyPrefab() {
    // One controller for every body the template makes (a body is made at each opening).
    auto controller = MakeSecondChanceBodyController();
    // The lambda holds its own shared_ptr, so the controller lives as long as the prefab's build
    // function does.
    return engine::Prefab("SecondChanceBody",
                          [controller](engine::GameObject& root) { BuildBody(root, controller); });
}

RewardedOptionPopupUI& BuildRewardedOptionPopup(engine::Transform& parent) {
    engine::RectTransform& root = widgets::Fill("SecondChancePopup", parent);
    engine::GameObject& go = root.gameObject();
    go.SetActive(false);
    engine::Image& dim = widgets::Box(widgets::Fill("Dim", root.transform()), style::kDim, 0.0f, true);
    auto& popup = go.AddComponent<RewardedOptionPopupUI>();
    popup.SetPopupType(PopupTypes::HeavenRewardedOptionPopup);
    popup.SetBackGroundInputBlocker(engine::Ref<engine::Image>(dim));
    popup.SetDefaultPrefab(MakeSecondChanceBodyPrefab());
    return popup;
}

}  // namespace game
