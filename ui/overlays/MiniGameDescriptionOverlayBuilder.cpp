/*
 * Creates the description pill together with the animation that shows and removes it. The
 * controller's clips address the pill by its child name, and the builder creates a child of that
 * name under the object holding the animator. A trigger starts the show clip, and exit times carry
 * it through the fade and back to hidden without further calls.
 */
#include "ui/overlays/MiniGameDescriptionOverlayBuilder.h"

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
namespace style = ui_style;
namespace widgets = ui_widgets;

// Binds the curve to the path "Pill"; renaming that child in the builder means changing this and
// the Active curves too.
void ScaleCurve(engine::AnimationClip& clip, const AnimationCurve& curve) {
    widgets::ScaleCurve(clip, "Pill", curve);
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> MakeMiniGameDescriptionController() {
    auto hidden = std::make_shared<engine::AnimationClip>("Description_Hidden");
    hidden->SetCurve("Pill", AnimatedProperty::Active, AnimationCurve::Constant(0.0f, 1.0f, 0.0f));

    const float show = kDescriptionShowSeconds;
    auto shown = std::make_shared<engine::AnimationClip>("Description_Show");
    shown->SetCurve("Pill", AnimatedProperty::Active, AnimationCurve::Constant(0.0f, show, 1.0f));
    // The pill grows from 0.6 to 1.06 at 0.18 s, settles at 1 by 0.3 s, then holds until 2.6 s.
    ScaleCurve(*shown, AnimationCurve({Keyframe(0.0f, 0.6f), Keyframe(0.18f, 1.06f), Keyframe(0.3f, 1.0f),
                                       Keyframe(show, 1.0f)}));
    shown->SetLength(show);

    const float fade = kDescriptionFadeSeconds;
    auto fading = std::make_shared<engine::AnimationClip>("Description_FadeOut");
    // The pill stays active until 0.99 * 0.4 = 0.396 s and goes inactive at 0.4 s, so the shrink
    // remains visible almost to its end.
    fading->SetCurve(
        "Pill", AnimatedProperty::Active,
        AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(fade * 0.99f, 1.0f), Keyframe(fade, 0.0f)}));
    ScaleCurve(*fading, AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.1f, 1.04f), Keyframe(fade, 0.0f)}));
    // Placed at the very end of the clip, when the scale has reached 0, so listeners are told
    // after the text has gone.
    fading->AddEvent(fade, std::string(MiniGameDescriptionOverlayUI::kFadedAwayEvent));
    fading->SetLength(fade);

    auto controller = std::make_shared<engine::AnimatorController>("MiniGameDescription");
    controller->AddTrigger(std::string(MiniGameDescriptionOverlayUI::kShowTrigger));
    controller->AddState("Hidden", hidden).loop = true;
    // An exit time of 1 means the end of the clip, so an undisturbed run takes 2.6 + 0.4 = 3
    // seconds from trigger to hidden.
    controller->AddState("Show", shown).AddTransition("FadeOut").ExitTime(1.0f);
    controller->AddState("FadeOut", fading).AddTransition("Hidden").ExitTime(1.0f);
    controller->AddAnyStateTransition("Show").When(std::string(MiniGameDescriptionOverlayUI::kShowTrigger));
    return controller;
}

MiniGameDescriptionOverlayUI& BuildMiniGameDescriptionOverlay(engine::Transform& parent) {
    engine::RectTransform& root = widgets::Fill("DescriptionOverlay", parent);
    engine::GameObject& go = root.gameObject();
    // The root is switched off before its components are added and is still off on return, so
    // whoever opens the overlay has to activate it.
    go.SetActive(false);

    const engine::Vector2 size{480.0f, 104.0f};
    engine::RectTransform& pill =
        widgets::Rect("Pill", root.transform(), {0.5f, 1.0f}, {0.0f, -250.0f}, size);
    // The corner radius is half the height, 104 / 2 = 52, which makes the ends of the pill full
    // half circles.
    engine::Image& back = widgets::Box(pill, style::kToast, size.y * 0.5f);
    // The label is 480 - 48 = 432 wide and centred, leaving 24 on each side; its text starts empty
    // and is set through the overlay.
    engine::Text& label = widgets::Label(
        widgets::Rect("Text", pill.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {size.x - 48.0f, size.y}), "",
        style::kBodyText, style::kInkOnAccent);
    // Matches the Hidden state, so the empty pill does not show before the animator has first
    // applied a clip.
    pill.gameObject().SetActive(false);

    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetController(MakeMiniGameDescriptionController());

    auto& overlay = go.AddComponent<MiniGameDescriptionOverlayUI>();
    overlay.SetOverlayType(OverlayTypes::MiniGameDescriptionOverlayUI);
    overlay.SetDescriptionText(engine::Ref<engine::Text>(label));
    overlay.SetAnimator(engine::Ref<engine::Animator>(animator));
    overlay.SetMaskableGraphics({engine::Ref<engine::Graphic>(back), engine::Ref<engine::Graphic>(label)});
    return overlay;
}

}  // namespace game
