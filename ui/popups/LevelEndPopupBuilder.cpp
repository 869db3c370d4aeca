/*
 * Builds the level-end popup's object tree and the three-state controller that animates it.
 * BuildLevelEndPopup lays out the dim layer, the card and the success line, then puts the
 * animator, the relay and the popup component on one object and hands the popup its references.
 * The clips find the card by the child name "Body" and report their ends under the function name
 * "OnAnimEvent", so renaming either one here breaks the animation or its events.
 */
#include "ui/popups/LevelEndPopupBuilder.h"

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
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

using widgets::ScaleCurve;

}  // namespace

std::shared_ptr<const engine::AnimatorController> MakeLevelEndPopupController() {
    auto opening = std::make_shared<engine::AnimationClip>("LevelEnd_Opening");
    // Grows from 0.6 past full size to 1.06 at 0.22 s and settles at 1 by 0.35 s, where the end
    // event sits on the last keyframe.
    ScaleCurve(*opening, "Body",
               AnimationCurve(
                   {Keyframe(0.0f, 0.6f), Keyframe(0.22f, 1.06f), Keyframe(kLevelEndOpeningSeconds, 1.0f)}));
    opening->AddEvent(kLevelEndOpeningSeconds, "OnAnimEvent", "OpeningFinished");

    auto shown = std::make_shared<engine::AnimationClip>("LevelEnd_Shown");
    // Holds the scale at 1, the value the opening ends on and the closing starts from, so the card
    // does not jump between states.
    ScaleCurve(*shown, "Body", AnimationCurve::Constant(0.0f, 1.0f, 1.0f));

    auto closing = std::make_shared<engine::AnimationClip>("LevelEnd_Closing");
    ScaleCurve(*closing, "Body",
               AnimationCurve(
                   {Keyframe(0.0f, 1.0f), Keyframe(0.08f, 1.05f), Keyframe(kLevelEndClosingSeconds, 0.0f)}));
    closing->AddEvent(kLevelEndClosingSeconds, "OnAnimEvent", "ClosingFinished");

    auto controller = std::make_shared<engine::AnimatorController>("LevelEndPopup");
    controller->AddTrigger("End");
    controller->AddState("Opening", opening).AddTransition("Shown").ExitTime(1.0f);
    controller->AddState("Shown", shown).loop = true;
    controller->AddState("Closing", closing);
    // The trigger works during Opening as well as Shown; ToSelf(false) keeps one that arrives
    // during Closing from restarting the clip.
    controller->AddAnyStateTransition("Closing").When("End").ToSelf(false);
    return controller;
}

LevelEndPopupUI& BuildLevelEndPopup(engine::Transform& parent) {
    engine::RectTransform& root = widgets::Fill("LevelEndPopup", parent);
    engine::GameObject& go = root.gameObject();
    // Deactivated before the components are added, so the popup first wakes after the setters
    // below; its Awake subscribes to the relay only if that reference is already set.
    go.SetActive(false);

    engine::Image& dim = widgets::Box(widgets::Fill("Dim", root.transform()), style::kDim, 0.0f, true);

    engine::RectTransform& body =
        widgets::Rect("Body", root.transform(), {0.5f, 0.5f}, {0.0f, 40.0f}, {440.0f, 380.0f});
    widgets::Card("Card", body.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {440.0f, 380.0f}, style::kCard,
                  44.0f);
    engine::Text& caption = widgets::Label(
        widgets::Rect("Caption", body.transform(), {0.5f, 0.5f}, {0.0f, 40.0f}, {400.0f, 100.0f}), "Level",
        style::kTitleText, style::kInk);

    engine::Text& line = widgets::Label(
        widgets::Rect("SuccessLine", body.transform(), {0.5f, 0.5f}, {0.0f, -60.0f}, {400.0f, 60.0f}),
        std::string(LevelEndPopupUI::kSuccessLine), style::kLineText, style::kAccentDark);
    // The badge belongs to the success line: it shows and hides with it.
    engine::Transform& lineTransform = line.transform();
    // The line sits at -60 in the body, so a child at 250 lies at 190, half the card's height of
    // 380: the badge is centred on the card's top edge. The shadow comes first so that the later
    // pieces cover it, and the 124 rim around the 104 disc leaves a ring 10 wide.
    widgets::Circle(widgets::Rect("BadgeShadow", lineTransform, {0.5f, 0.5f},
                                  {0.0f, 246.0f - style::kShadowDrop}, {124.0f, 124.0f}),
                    style::kShadow);
    widgets::Circle(widgets::Rect("BadgeRim", lineTransform, {0.5f, 0.5f}, {0.0f, 250.0f}, {124.0f, 124.0f}),
                    style::kCard);
    widgets::Circle(widgets::Rect("Badge", lineTransform, {0.5f, 0.5f}, {0.0f, 250.0f}, {104.0f, 104.0f}),
                    style::kSuccess);
    widgets::Label(widgets::Rect("Check", lineTransform, {0.5f, 0.5f}, {0.0f, 250.0f}, {104.0f, 104.0f}),
                   "\u2713", 64, style::kInkOnAccent);

    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetController(MakeLevelEndPopupController());
    auto& relay = go.AddComponent<AnimEventTriggerDetector>();

    auto& popup = go.AddComponent<LevelEndPopupUI>();
    popup.SetPopupType(PopupTypes::LevelEndPopup);
    popup.SetBackGroundInputBlocker(engine::Ref<engine::Image>(dim));
    popup.SetLevelEndAnimator(engine::Ref<engine::Animator>(animator));
    popup.SetEventTriggerDetector(engine::Ref<AnimEventTriggerDetector>(relay));
    popup.SetLevelText(engine::Ref<engine::Text>(caption));
    popup.SetResultText(engine::Ref<engine::Text>(line));
    return popup;
}

}  // namespace game
