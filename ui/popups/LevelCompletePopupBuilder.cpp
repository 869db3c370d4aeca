/*
 * Assembles the popup's object tree in code and hands the finished widgets to the UI components
 * through their setters. The item-acquired child is built once and reused, while the body is only
 * described here as a template that runs its lambda at each instantiation. Both get an animator
 * with the same controller layout, whose clips scale an object named "Card" below the animator and
 * emit the string keys that the popup code waits for. Names, trigger and parameter strings
 * therefore have to stay in step with the UI classes.
 */
#include "ui/popups/LevelCompletePopupBuilder.h"

#include <memory>
#include <string>
#include <utility>

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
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

const engine::Color kMeterBack{0.88f, 0.92f, 0.95f, 1.0f};

// Binds the curve to the object named "Card". Both trees built below use that name for their card;
// renaming one of them would leave its clips with nothing to scale.
void ScaleCurve(engine::AnimationClip& clip, const AnimationCurve& curve) {
    widgets::ScaleCurve(clip, "Card", curve);
}

// A rounded accent pill with a label and, for a rewarded action, a small "video" mark.
engine::Button& Pill(const std::string& name, engine::Transform& parent, Vector2 position,
                     const std::string& text, bool video) {
    const Vector2 size{300.0f, 84.0f};
    widgets::Box(widgets::Rect(name + "Shadow", parent, {0.5f, 0.5f},
                               position + Vector2(0.0f, -style::kShadowDrop), size),
                 style::kShadow, style::kPillRadius);
    engine::RectTransform& rect = widgets::Rect(name, parent, {0.5f, 0.5f}, position, size);
    engine::Image& face = widgets::Box(rect, style::kAccent, style::kPillRadius, true);
    engine::Button& button = rect.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    // With the video mark the label moves 24 to the right: 220 wide, it then spans -86 to 134 of a
    // pill that spans -150 to 150, which leaves the left end free for the mark centred at -104.
    // Without the mark it stays centred.
    widgets::Label(
        widgets::Rect("Label", rect.transform(), {0.5f, 0.5f}, {video ? 24.0f : 0.0f, 0.0f}, {220.0f, 70.0f}),
        text, style::kLineText, style::kInkOnAccent);
    if (video) widgets::VideoMark(rect.transform(), {-104.0f, 0.0f}, style::kInkOnAccent, style::kAccent);
    return button;
}

engine::Button& TextLink(const std::string& name, engine::Transform& parent, Vector2 position) {
    engine::RectTransform& rect = widgets::Rect(name, parent, {0.5f, 0.5f}, position, {240.0f, 56.0f});
    // A box with alpha 0 gives the button a 240 x 56 target graphic while only the text is
    // visible.
    engine::Image& hit = widgets::Box(rect, engine::Color(1.0f, 1.0f, 1.0f, 0.0f), 0.0f, true);
    engine::Button& button = rect.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&hit);
    widgets::Label(widgets::Rect("Label", rect.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {240.0f, 56.0f}),
                   "No, thanks", style::kBodyText, style::kInk);
    return button;
}

engine::Animator& AddAnimator(engine::GameObject& go,
                              std::shared_ptr<const engine::AnimatorController> controller) {
    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator.SetController(std::move(controller));
    return animator;
}

}  // namespace

// The states run Opening, Shown, then Closing on "Close"; Closing has no way out, so a closed
// animator does not return to Shown by itself. The body starts afresh because a new one is made at
// each opening.
std::shared_ptr<const engine::AnimatorController> MakeLevelCompleteController() {
    auto opening = std::make_shared<engine::AnimationClip>("LevelComplete_Opening");
    // Scale goes from 0.6 up to 1.05 at 0.25 s, then settles at 1.0 at 0.35 s, which gives a small
    // overshoot.
    ScaleCurve(*opening, AnimationCurve({Keyframe(0.0f, 0.6f), Keyframe(0.25f, 1.05f),
                                         Keyframe(kLevelCompleteOpeningSeconds, 1.0f)}));
    // The no-thanks buttons start disabled and wait for this key, so they cannot be pressed before
    // the swell has ended.
    opening->AddEvent(kLevelCompleteOpeningSeconds, "OnAnimEvent", "OnEnableFinished");
    auto shown = std::make_shared<engine::AnimationClip>("LevelComplete_Shown");
    ScaleCurve(*shown, AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    auto closing = std::make_shared<engine::AnimationClip>("LevelComplete_Closing");
    ScaleCurve(*closing, AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.08f, 1.05f),
                                         Keyframe(kLevelCompleteClosingSeconds, 0.0f)}));
    // Closing by animation depends on this key: the body's handler and the child's both ask for
    // the popup to be closed only when it arrives. It sits at the last keyframe, so the card has
    // shrunk to 0 by then.
    closing->AddEvent(kLevelCompleteClosingSeconds, "OnAnimEvent", "ClosingFinished");

    auto c = std::make_shared<engine::AnimatorController>("LevelCompletePopup");
    c->AddTrigger("Close");
    c->AddFloat("Speed", 1.0f);
    c->AddBool("ReadyToClose", true);
    auto& openingState = c->AddState("Opening", opening);
    // Opening and Closing follow "Speed", so a value of 0 freezes them. A frozen Closing does not
    // reach its event at 0.3 s, which is how a paused body is kept from closing the popup under
    // the child.
    openingState.speedParameter = "Speed";
    openingState.AddTransition("Shown").ExitTime(1.0f);
    c->AddState("Shown", shown).loop = true;
    c->AddState("Closing", closing).speedParameter = "Speed";
    // From any state, so "Close" also works during the opening swell. ToSelf(false) keeps a second
    // trigger from restarting the shrink, as when no-thanks is pressed less than 0.3 s before the
    // x2 step ends and triggers "Close" too.
    c->AddAnyStateTransition("Closing").When("Close").ToSelf(false);
    return c;
}

engine::Prefab MakeLevelCompleteBodyPrefab() {
    // One controller for every body the template makes (a body is made at each opening).
    auto controller = MakeLevelCompleteController();
    // The controller is captured by value, so the template keeps it alive for as long as bodies
    // may still be made from it.
    return engine::Prefab("LevelCompleteBody", [controller](engine::GameObject& root) {
        engine::RectTransform& rootRect = engine::RectTransform::Require(root);
        engine::Image& card = widgets::Card("Card", rootRect.transform(), {0.5f, 0.5f}, {0.0f, 40.0f},
                                            {460.0f, 520.0f}, style::kCard, style::kCardRadius);
        engine::Transform& body = card.transform();
        widgets::Label(widgets::Rect("Title", body, {0.5f, 1.0f}, {0.0f, -70.0f}, {420.0f, 90.0f}),
                       "Level complete!", style::kLineText + 8, style::kInk);
        widgets::Label(widgets::Rect("Caption", body, {0.5f, 1.0f}, {0.0f, -140.0f}, {420.0f, 50.0f}),
                       "Your next reward", style::kBodyText, style::kInk);
        // Bar and coin are placed to meet: the bar, 320 wide and centred at -20, ends at 140, and
        // the coin, 72 wide and centred at 172, begins at 136.
        engine::RectTransform& meter =
            widgets::Rect("Meter", body, {0.5f, 0.5f}, {-20.0f, 30.0f}, {320.0f, 44.0f});
        widgets::Box(meter, kMeterBack, 22.0f);
        engine::Image& fill = widgets::Box(
            widgets::Rect("Fill", meter.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {320.0f, 44.0f}),
            style::kSuccess, 22.0f);
        // The fill has the full size of the meter and is revealed by its fill amount from 0 to 1,
        // so the variant sets one fraction and never resizes it.
        fill.SetType(engine::Image::Type::Filled);
        fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
        fill.SetFillAmount(0.0f);
        widgets::Coin(widgets::Rect("Coin", body, {0.5f, 0.5f}, {172.0f, 30.0f}, {72.0f, 72.0f}));
        engine::Text& percent =
            widgets::Label(widgets::Rect("Percentage", body, {0.5f, 0.5f}, {-20.0f, -30.0f}, {320.0f, 60.0f}),
                           "0%", style::kNumberText + 8, style::kAccentDark);
        engine::Button& x2 = Pill("DoubleRewardButton", body, {0.0f, -120.0f}, "Get x2", true);
        engine::Button& noThanks = TextLink("NoThanksButton", body, {0.0f, -205.0f});

        // Animator, relay and variant go on the root, above "Card". The root is also the object
        // that the popup hides when the meter is full and destroys after closing.
        engine::Animator& animator = AddAnimator(root, controller);
        auto& relay = root.AddComponent<AnimEventTriggerDetector>();
        auto& variant = root.AddComponent<LevelCompletePopupVariantUI>();
        // Only references are stored here; the listeners are added later by Initialize, which
        // skips a reference that is not set.
        variant.SetAnimator(engine::Ref<engine::Animator>(animator));
        variant.SetDoubleRewardButton(engine::Ref<engine::Button>(x2));
        variant.SetNoThanksButton(engine::Ref<engine::Button>(noThanks));
        variant.SetPercentageText(engine::Ref<engine::Text>(percent));
        variant.SetFillImage(engine::Ref<engine::Image>(fill));
        variant.SetAnimEventTriggerDetector(engine::Ref<AnimEventTriggerDetector>(relay));
    });
}

LevelCompletePopupUI& BuildLevelCompletePopup(engine::Transform& parent) {
    engine::RectTransform& root = widgets::Fill("LevelCompletePopup", parent);
    engine::GameObject& go = root.gameObject();
    go.SetActive(false);
    engine::Image& dim = widgets::Box(widgets::Fill("Dim", root.transform()), style::kDim, 0.0f, true);

    engine::RectTransform& childRect = widgets::Fill("ItemAcquired", root.transform());
    engine::GameObject& childGo = childRect.gameObject();
    // The child has its own inactive flag, so activating the popup does not show it; the popup's
    // fill check turns it on.
    childGo.SetActive(false);
    engine::Image& card = widgets::Card("Card", childRect.transform(), {0.5f, 0.5f}, {0.0f, 40.0f},
                                        {460.0f, 520.0f}, style::kCard, style::kCardRadius);
    engine::Transform& body = card.transform();
    widgets::Label(widgets::Rect("Title", body, {0.5f, 1.0f}, {0.0f, -70.0f}, {420.0f, 90.0f}), "New item!",
                   style::kLineText + 8, style::kInk);
    widgets::Gem(widgets::Rect("Gem", body, {0.5f, 0.5f}, {0.0f, 40.0f}, {110.0f, 110.0f}));
    engine::Button& get = Pill("GetRewardButton", body, {0.0f, -120.0f}, "Get it", true);
    engine::Button& noThanks = TextLink("NoThanksButton", body, {0.0f, -205.0f});
    // The child makes its own controller with the same triggers and keys, so both animators answer
    // to "Close" in the same way.
    engine::Animator& animator = AddAnimator(childGo, MakeLevelCompleteController());
    auto& relay = childGo.AddComponent<AnimEventTriggerDetector>();
    auto& child = childGo.AddComponent<ItemAcquiredPopupUI>();
    child.SetAnimator(engine::Ref<engine::Animator>(animator));
    child.SetGetRewardButton(engine::Ref<engine::Button>(get));
    child.SetNoThanksButton(engine::Ref<engine::Button>(noThanks));
    child.SetAnimEventTriggerDetector(engine::Ref<AnimEventTriggerDetector>(relay));

    auto& popup = go.AddComponent<LevelCompletePopupUI>();
    popup.SetPopupType(PopupTypes::LevelCompletePopup);
    popup.SetBackGroundInputBlocker(engine::Ref<engine::Image>(dim));
    // The popup gets the template, not a body: no body exists until the popup opens.
    popup.SetDefaultPrefab(MakeLevelCompleteBodyPrefab());
    popup.SetItemAcquiredPopupUI(engine::Ref<ItemAcquiredPopupUI>(child));
    return popup;
}

}  // namespace game
