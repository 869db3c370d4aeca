/*
 * Builds both sides' popping buttons in code, with their objects, animation clips and state
 * machines. BuildShopButtons makes one root, puts the controller on it and gives it the heaven and
 * hell sets from BuildSide. Each button is a PopRoot object run by a PopController: triggers start
 * a pop clip, and the clip's last key sends a finished event to the relay on the same object. The
 * clips change just the "Body" child, which carries the graphics, while the root with the animator
 * is left active.
 */
#include "meta/shop/ShopButtonsBuilder.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "meta/shop/ShopButtonAnimatorEvents.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"

namespace game {

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vector2;
namespace style = ui_style;
namespace widgets = ui_widgets;

// Anchors are fractions of the parent: {1, 0.5} is the middle of its right edge and {0.5, 0} the
// middle of its bottom edge.
const Vector2 kCentre{0.5f, 0.5f};
const Vector2 kRight{1.0f, 0.5f};
const Vector2 kBottom{0.5f, 0.0f};
constexpr float kPopSeconds = 0.25f;
// PopRoot gives a new body this same scale, so a first pop-in starts from the size the body
// already has.
constexpr float kHiddenScale = 0.01f;
const engine::Color kHeavenFace{1.0f, 0.98f, 0.92f, 1.0f};
const engine::Color kHellFace{0.62f, 0.12f, 0.16f, 1.0f};

// A hidden button's body is inactive, so it catches no touch; while it pops its scale starts or
// ends just above zero.
std::shared_ptr<const engine::AnimationClip> Pop(const std::string& name, const AnimationCurve& curve,
                                                 const char* endEvent, bool shown = true) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    // The path is looked up below the animator's object, so it must match the name of the child
    // made in PopRoot.
    widgets::ScaleCurve(*clip, "Body", curve);
    // The active flag has to cover the whole scale curve: 0.25 s for a normal pop, 1 s for an
    // empty curve, and never less than 0.01 s.
    const float end = curve.keys().empty() ? 1.0f : std::max(curve.keys().back().time, 0.01f);
    clip->SetCurve("Body", engine::AnimatedProperty::Active, AnimationCurve::Constant(0.0f, end, shown ? 1.0f : 0.0f));
    if (endEvent && !curve.keys().empty()) clip->AddEvent(curve.keys().back().time, endEvent);
    return clip;
}

// Hidden (scale 0) until one of `showTriggers` pops the button in, and one of `hideTriggers`
// pops it out; "FirstTime..." pops in with a bigger overshoot.
std::shared_ptr<const engine::AnimatorController> PopController(const std::string& name,
                                                                std::initializer_list<const char*> showTriggers,
                                                                std::initializer_list<const char*> hideTriggers) {
    auto controller = std::make_shared<engine::AnimatorController>(name);
    // Hidden and Shown hold a fixed pose for one second and loop. They have no end event, so a
    // resting button raises nothing.
    controller->AddState("Hidden", Pop(name + "_Hidden", AnimationCurve::Constant(0.0f, 1.0f, kHiddenScale), nullptr, false))
        .loop = true;
    controller->AddState("Shown", Pop(name + "_Shown", AnimationCurve::Constant(0.0f, 1.0f, 1.0f), nullptr)).loop =
        true;
    for (const char* trigger : showTriggers) {
        // "Open" peaks at 1.12 after 0.15 s and settles at 0.25 s; "FirstTimeHeaven" peaks at 1.35
        // after the same 0.15 s but settles at 0.5 s, which also delays its finished event.
        const bool firstTime = std::string(trigger).starts_with("FirstTime");
        controller->AddTrigger(trigger);
        controller
            ->AddState(trigger, Pop(name + "_" + trigger,
                                    AnimationCurve({Keyframe(0.0f, kHiddenScale), Keyframe(kPopSeconds * 0.6f, firstTime ? 1.35f : 1.12f),
                                                    Keyframe(firstTime ? kPopSeconds * 2 : kPopSeconds, 1.0f)}),
                                    "ShopButtonAnimationsEnableFinished"))
            .AddTransition("Shown")
            .ExitTime(1.0f);
        // The pop can start from any state, so it may interrupt a pop-out; ToSelf(false) keeps a
        // repeated trigger from restarting a pop that is already running.
        controller->AddAnyStateTransition(trigger).When(trigger).ToSelf(false);
    }
    for (const char* trigger : hideTriggers) {
        controller->AddTrigger(trigger);
        // The body shrinks from 1 to 0.01 but stays active to the last key. It is the Hidden
        // state, entered at exit time 1, that switches it off.
        controller
            ->AddState(trigger, Pop(name + "_" + trigger, AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(kPopSeconds, kHiddenScale)}),
                                    "ShopButtonAnimationsDisableFinished"))
            .AddTransition("Hidden")
            .ExitTime(1.0f);
        controller->AddAnyStateTransition(trigger).When(trigger).ToSelf(false);
    }
    return controller;
}

// An object that pops: `Body` scales, the animator and its event relay sit on the root.
engine::RectTransform& PopRoot(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 position,
                               Vector2 size, std::shared_ptr<const engine::AnimatorController> controller,
                               engine::Animator*& animator) {
    engine::RectTransform& root = widgets::Rect(name, parent, anchor, position, size);
    engine::RectTransform& body = widgets::Rect("Body", root.transform(), kCentre, {0.0f, 0.0f}, size);
    body.transform().SetLocalScale({kHiddenScale, kHiddenScale, 1.0f});
    // Only the body starts inactive. An animator on an inactive object does not run, so a root
    // switched off here could not pop its button in again.
    body.gameObject().SetActive(false);
    animator = &root.gameObject().AddComponent<engine::Animator>();
    animator->SetController(std::move(controller));
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    root.gameObject().AddComponent<ShopButtonAnimatorEvents>();
    // The body is returned, not the root, so that what the caller hangs on it scales and hides
    // with the pop.
    return body;
}

engine::Button& LabelPill(const std::string& name, engine::Transform& parent, Vector2 size, const engine::Color& color,
                          const std::string& text, const engine::Color& ink) {
    engine::Button& pill = widgets::PillButton(name, parent, {0.0f, 0.0f}, size, color, true);
    widgets::Label(widgets::Rect("Text", pill.transform(), kCentre, {0.0f, 0.0f}, size), text, style::kBodyText, ink);
    return pill;
}

// The round shop button's icon: a coin under a halo (heaven) or a gem under horns (hell).
void ShopIcon(engine::Transform& button, bool heaven) {
    if (heaven) {
        widgets::Box(widgets::Rect("Halo", button, kCentre, {0.0f, 26.0f}, {50.0f, 12.0f}), style::kCoinGold, 6.0f);
        widgets::Coin(widgets::Rect("Coin", button, kCentre, {0.0f, -6.0f}, {42.0f, 42.0f}));
        return;
    }
    // The sign mirrors the pair: the left horn sits at x -20 and turns by 25 degrees, the right
    // one sits at x 20 and turns by -25.
    for (float side : {-1.0f, 1.0f})
        widgets::Box(widgets::Rect(side < 0 ? "HornLeft" : "HornRight", button, kCentre, {side * 20.0f, 24.0f},
                                   {12.0f, 24.0f}),
                     style::kInkOnAccent, 6.0f)
            .transform()
            .SetLocalEulerAngles({0.0f, 0.0f, side * -25.0f});
    widgets::Gem(widgets::Rect("Gem", button, kCentre, {0.0f, -6.0f}, {34.0f, 34.0f}));
}

ShopMetaButtonsController::SideButtons BuildSide(engine::Transform& parent, bool heaven, float y) {
    const std::string side = heaven ? "Heaven" : "Hell";
    const engine::Color face = heaven ? kHeavenFace : kHellFace;
    const engine::Color ink = heaven ? style::kInk : style::kInkOnAccent;
    ShopMetaButtonsController::SideButtons b;
    // PopRoot overwrites this pointer on each call, so it must be stored in `b` before the next
    // button is built.
    engine::Animator* animator = nullptr;

    // The trigger names are a contract with the code that drives the animators: "Open", this
    // side's "FirstTime..." and "Close" here, but "Enable" and "Disable" on the two other buttons.
    engine::RectTransform& shop =
        PopRoot(side + "ShopButton", parent, kRight, {-20.0f, y}, {96.0f, 130.0f},
                PopController(side + "ShopButton", {"Open", heaven ? "FirstTimeHeaven" : "FirstTimeHell"}, {"Close"}),
                animator);
    b.shopButtonAnimator = engine::Ref<engine::Animator>(*animator);
    engine::Button& round = widgets::RoundButton("Round", shop.transform(), {0.5f, 1.0f}, {0.0f, 0.0f}, 88.0f);
    // The face is tinted only if the button has an image on its own object; otherwise it keeps the
    // colour it was built with.
    if (auto* image = round.gameObject().GetComponent<engine::Image>()) image->SetColor(face);
    ShopIcon(round.transform(), heaven);
    b.shopButton = engine::Ref<engine::Button>(round);
    // The label is a second button beside the round one, handed over separately as `uiButton`.
    // Both hang on the same body and so pop together.
    engine::RectTransform& labelRect = widgets::Rect("Label", shop.transform(), {0.5f, 0.0f}, {0.0f, 0.0f}, {96.0f, 40.0f});
    b.uiButton = engine::Ref<engine::Button>(LabelPill("ShopLabel", labelRect.transform(), {96.0f, 40.0f}, face, "Shop", ink));

    engine::RectTransform& threeSec =
        PopRoot(side + "NewButton", parent, kRight, {-126.0f, y + 20.0f}, {110.0f, 52.0f},
                PopController(side + "NewButton", {"Enable"}, {"Disable"}), animator);
    b.threeSecButtonAnimator = engine::Ref<engine::Animator>(*animator);
    b.threeSecButton =
        engine::Ref<engine::Button>(LabelPill("New", threeSec.transform(), {110.0f, 52.0f}, style::kAccent, "New!", style::kInkOnAccent));

    // The place does not depend on `y`, so the Back buttons of both sides lie exactly on top of
    // each other and should not be shown together.
    engine::RectTransform& back = PopRoot(side + "BackButton", parent, kBottom, {0.0f, 60.0f}, {220.0f, 76.0f},
                                          PopController(side + "BackButton", {"Enable"}, {"Disable"}), animator);
    b.backButtonAnimator = engine::Ref<engine::Animator>(*animator);
    b.backButton = engine::Ref<engine::Button>(LabelPill("Back", back.transform(), {220.0f, 76.0f}, face, "Back", ink));
    return b;
}

}  // namespace

ShopMetaButtonsController& BuildShopButtons(engine::Transform& panel) {
    engine::RectTransform& root = widgets::Fill("ShopButtons", panel);
    // The controller is added before any button exists and learns of them only through the two
    // setters below.
    auto& controller = root.gameObject().AddComponent<ShopMetaButtonsController>();
    // The groups are 130 high and their offsets of 70 and -90 lie 160 apart, which leaves a gap of
    // 30 between them.
    controller.SetHeavenButtons(BuildSide(root.transform(), true, 70.0f));
    controller.SetHellButtons(BuildSide(root.transform(), false, -90.0f));
    return controller;
}

}  // namespace game
