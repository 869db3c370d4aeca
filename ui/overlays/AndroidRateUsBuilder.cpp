/*
 * Assembles the rate-us prompt as a UI tree and the animator controller that moves it. The clips
 * scale the child named "Body", which holds the card, texts, stars and buttons, while the dimmed
 * background is its sibling and keeps its full size. The animator sits on the root together with
 * the AndroidRateUs component, so "Body" is resolved from there and renaming the child would leave
 * the clips without a target. The component receives its references last, once the widgets exist.
 */
#include "ui/overlays/AndroidRateUsBuilder.h"

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"

namespace game {

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vector2;
namespace style = ui_style;
namespace widgets = ui_widgets;

// Clips for the prompt go through here so that they share one target path, which must match the
// child made in BuildAndroidRateUsOverlay.
void ScaleCurve(engine::AnimationClip& clip, const AnimationCurve& curve) {
    widgets::ScaleCurve(clip, "Body", curve);
}

engine::Button& PillButton(const std::string& name, engine::Transform& parent, Vector2 position, Vector2 size,
                           const engine::Color& face, const std::string& text, int fontSize,
                           const engine::Color& ink) {
    // The last argument is true only for a face with some opacity. "No thanks" passes alpha 0 and
    // so gets false, leaving a button that shows as text.
    engine::Button& button = widgets::PillButton(name, parent, position, size, face, face.a > 0.0f);
    widgets::Label(widgets::Rect("Label", button.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, size), text,
                   fontSize, ink);
    return button;
}

// A gold star drawn from five rounded rays around a round centre (the font has no star glyph).
void Star(const std::string& name, engine::Transform& parent, Vector2 centre) {
    constexpr float kRadius = 30.0f;
    engine::RectTransform& star = widgets::Rect(name, parent, {0.5f, 0.5f}, centre, {2.0f, 2.0f});
    for (int ray = 0; ray < 5; ++ray) {
        engine::RectTransform& rect = widgets::Rect("Ray" + std::to_string(ray), star.transform(),
                                                    {0.5f, 0.5f}, {0.0f, 0.0f}, {kRadius * 0.5f, kRadius});
        // The pivot is the middle of the ray's lower edge, so the ray turns around the star's
        // centre and points outwards. The five turns are 0, 72, 144, 216 and 288 degrees, a full
        // circle in equal steps.
        rect.SetPivot({0.5f, 0.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        rect.transform().SetLocalEulerAngles({0.0f, 0.0f, 72.0f * static_cast<float>(ray)});
        widgets::Box(rect, style::kCoinGold, kRadius * 0.16f);
    }
    // Slightly wider than a ray is long (31.5 against 30), this disc covers the place where the
    // rays' inner ends meet.
    widgets::Circle(widgets::Rect("Centre", star.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                  {kRadius * 1.05f, kRadius * 1.05f}),
                    style::kCoinGold);
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> MakeAndroidRateUsController() {
    const std::string direction(AndroidRateUs::kDirectionParameter);
    auto opening = std::make_shared<engine::AnimationClip>("Rate_Us_Opening");
    // The card grows from 0.6 past its full size to 1.06 at 0.22 s and settles at 1 at 0.35 s,
    // which gives the pop.
    ScaleCurve(*opening, AnimationCurve({Keyframe(0.0f, 0.6f), Keyframe(0.22f, 1.06f),
                                         Keyframe(kRateUsOpeningSeconds, 1.0f)}));
    auto shown = std::make_shared<engine::AnimationClip>("Rate_Us_Shown");
    ScaleCurve(*shown, AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    auto ending = std::make_shared<engine::AnimationClip>("Rate_Us_Ending");
    ScaleCurve(*ending, AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.08f, 1.05f),
                                        Keyframe(kRateUsEndingSeconds, 0.0f)}));

    auto controller = std::make_shared<engine::AnimatorController>("RateUs");
    controller->AddFloat(direction, 1.0f);
    // The state names come from the AndroidRateUs constants because the prompt looks them up with
    // HasState. If they differed, the opening would be skipped and the ending would close the
    // prompt with no animation.
    auto& openingState = controller->AddState(std::string(AndroidRateUs::kOpeningState), opening);
    openingState.speedParameter = direction;
    openingState.AddTransition("Rate_Us_Shown").ExitTime(1.0f);
    controller->AddState("Rate_Us_Shown", shown).loop = true;
    // No transition leads into or out of this state: PlayAnimationNamed enters it by name, and the
    // prompt's own task closes the overlay after the clip's length.
    controller->AddState(std::string(AndroidRateUs::kEndingState), ending).speedParameter = direction;
    return controller;
}

AndroidRateUs& BuildAndroidRateUsOverlay(engine::Transform& parent) {
    engine::RectTransform& root = widgets::Fill("RateUsOverlay", parent);
    engine::GameObject& go = root.gameObject();
    // Switched off before the children and components are added and not switched on again here, so
    // the prompt comes back hidden and waits for the overlay to be opened.
    go.SetActive(false);

    widgets::Box(widgets::Fill("Dim", root.transform()), style::kDim, 0.0f, true);
    const Vector2 size{460.0f, 500.0f};
    engine::RectTransform& body = widgets::Rect("Body", root.transform(), {0.5f, 0.5f}, {0.0f, 20.0f}, size);
    widgets::Card("Card", body.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, size, style::kCard,
                  style::kCardRadius);
    engine::Transform& card = body.transform();

    // Centred on the middle star: the x offsets are -144, -72, 0, 72 and 144.
    for (int i = 0; i < 5; ++i)
        Star("Star" + std::to_string(i), card, {(static_cast<float>(i) - 2.0f) * 72.0f, 172.0f});
    widgets::Label(widgets::Rect("Title", card, {0.5f, 0.5f}, {0.0f, 88.0f}, {420.0f, 60.0f}),
                   "Enjoying the game?", style::kLineText, style::kInk);
    widgets::Label(widgets::Rect("Line", card, {0.5f, 0.5f}, {0.0f, 24.0f}, {420.0f, 60.0f}),
                   "Tell us in the store!", style::kBodyText, style::kInk);

    engine::Button& rate = PillButton("RateButton", card, {0.0f, -76.0f}, {300.0f, 84.0f}, style::kAccent,
                                      "Rate", style::kNumberText, style::kInkOnAccent);
    engine::Button& noThanks =
        PillButton("NoThanksButton", card, {0.0f, -182.0f}, {280.0f, 64.0f},
                   engine::Color(1.0f, 1.0f, 1.0f, 0.0f), "No thanks", style::kBodyText, style::kAccentDark);

    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetController(MakeAndroidRateUsController());

    auto& prompt = go.AddComponent<AndroidRateUs>();
    // Enable() and Disable() pass this type to the UIManager to open, test and close the prompt,
    // so it has to be set before either is called.
    prompt.SetOverlayType(OverlayTypes::AndroidRateUsOverlayUI);
    prompt.SetAnimator(engine::Ref<engine::Animator>(animator));
    prompt.SetRateButton(engine::Ref<engine::Button>(rate));
    prompt.SetNoThanksButton(engine::Ref<engine::Button>(noThanks));
    prompt.SetMaxShowCount(kRateUsMaxShowCount);
    return prompt;
}

}  // namespace game
