/*
 * Builds the toast's objects and the two-state animator that drives them. The trigger "Show" leads
 * to the shown clip, which falls back to the hidden one when it ends. The clips address the child
 * by the name "Pill", so that name must match in both functions.
 */
#include "ui/manager/FeedbackToastBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"

namespace game {

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Keyframe;

}  // namespace

std::shared_ptr<const engine::AnimatorController> MakeFeedbackToastController() {
    auto hidden = std::make_shared<engine::AnimationClip>("Toast_Hidden");
    hidden->SetCurve("Pill", AnimatedProperty::Active, AnimationCurve::Constant(0.0f, 1.0f, 0.0f));

    auto shown = std::make_shared<engine::AnimationClip>("Toast_Show");
    const float end = kFeedbackToastSeconds;
    shown->SetCurve("Pill", AnimatedProperty::Active,
                    AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(end, 1.0f)}));
    // With a length of 1.8 s the pill overshoots to 1.05 at 0.12 s, rests at full size from 0.2 to
    // 1.65 s and shrinks to 0.85 at the end.
    const AnimationCurve pop({Keyframe(0.0f, 0.7f), Keyframe(0.12f, 1.05f), Keyframe(0.2f, 1.0f),
                              Keyframe(end - 0.15f, 1.0f), Keyframe(end, 0.85f)});
    shown->SetCurve("Pill", AnimatedProperty::LocalScaleX, pop);
    shown->SetCurve("Pill", AnimatedProperty::LocalScaleY, pop);
    shown->SetLength(end);

    auto controller = std::make_shared<engine::AnimatorController>("FeedbackToast");
    controller->AddTrigger("Show");
    controller->AddState("Hidden", hidden).loop = true;
    // An exit time of 1 means the whole clip has played.
    controller->AddState("Shown", shown).AddTransition("Hidden").ExitTime(1.0f);
    controller->AddAnyStateTransition("Shown").When("Show");
    return controller;
}

FeedbackToast BuildFeedbackToast(engine::Transform& parent) {
    engine::RectTransform& rect =
        ui_widgets::Rect("FeedbackText", parent, {0.5f, 0.0f}, {0.0f, 170.0f}, {460.0f, 84.0f});
    engine::RectTransform& pill =
        ui_widgets::Rect("Pill", rect.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, 84.0f});
    ui_widgets::Box(pill, ui_style::kToast, 42.0f);
    engine::Text& text = ui_widgets::Label(
        ui_widgets::Rect("Text", pill.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 84.0f}), "",
        ui_style::kBodyText, ui_style::kInkOnAccent);
    // Keeps the empty pill from showing before the animator first runs.
    pill.gameObject().SetActive(false);

    // The animator sits on the parent, which stays active; on the pill it would be switched off
    // along with it.
    auto& animator = rect.gameObject().AddComponent<engine::Animator>();
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator.SetController(MakeFeedbackToastController());
    return FeedbackToast{engine::Ref<engine::Text>(text), engine::Ref<engine::Animator>(animator)};
}

}  // namespace game
