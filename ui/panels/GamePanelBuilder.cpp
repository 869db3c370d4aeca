/*
 * Builds the in-game panel with its buttons, level caption, money counter, coin burst and two
 * banners, together with the animator controllers that move them. BuildGamePanel places the parts
 * made by the small helpers, then adds the GamePanelUI component and gives it the references.
 * Controllers find their targets by object path and react to named triggers, so a name used in a
 * clip must match the object created for it further down. Siblings are drawn in order of creation,
 * so later ones cover earlier ones. The panel, the banners and the burst are left inactive.
 */
#include "ui/panels/GamePanelBuilder.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "meta/shop/ShopButtonsBuilder.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"

namespace game {

namespace {

using engine::Vector2;
namespace style = ui_style;
namespace widgets = ui_widgets;

const Vector2 kCentre{0.5f, 0.5f};
constexpr float kButton = 84.0f;
// Shared by the banner's last scale key and its end event, so the two stay together when the
// duration changes.
constexpr float kBannerSeconds = 1.3f;
constexpr float kBurstSeconds = 0.6f;
// Sets both the number of coin objects and the number of fade curves, whose paths run from Coin0
// to Coin5; the two loops must agree.
constexpr int kBurstCoins = 6;

engine::RectTransform& Bar(const std::string& name, engine::Transform& parent, Vector2 position, Vector2 size,
                           float degrees, const engine::Color& color) {
    engine::RectTransform& rect = widgets::Rect(name, parent, kCentre, position, size);
    // Half the shorter side as radius gives fully round ends: a 16 by 6 bar gets radius 3.
    widgets::Box(rect, color, std::min(size.x, size.y) * 0.5f);
    rect.transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, degrees));
    return rect;
}

// A circular arrow: a ring with a gap and an arrow head at one end.
void RestartIcon(engine::Transform& button) {
    engine::RectTransform& ring = widgets::Rect("Ring", button, kCentre, {0.0f, 0.0f}, {46.0f, 46.0f});
    engine::Image& arc = widgets::Circle(ring, style::kInkOnAccent);
    arc.SetType(engine::Image::Type::Filled);
    arc.SetFillMethod(engine::Image::FillMethod::Radial360);
    arc.SetFillOrigin(2);  // from the top, clockwise
    // 0.8 of 360 degrees is an arc of 288, which leaves a gap of 72 degrees at the upper left.
    arc.SetFillAmount(0.8f);
    // A smaller disc on top turns the filled circle into a ring (46 - 28) / 2 = 9 units thick. It
    // is painted in the accent colour, not cut out, so it relies on the button's face having that
    // colour.
    widgets::Circle(widgets::Rect("Hole", button, kCentre, {0.0f, 0.0f}, {28.0f, 28.0f}), style::kAccent);
    // The head at the top end of the ring, pointing left-down along the missing part.
    Bar("HeadUpper", button, {-4.0f, 27.0f}, {16.0f, 6.0f}, -30.0f, style::kInkOnAccent);
    Bar("HeadLower", button, {-4.0f, 17.0f}, {16.0f, 6.0f}, 30.0f, style::kInkOnAccent);
}

// A phone; its "on" marks and "off" stroke are separate objects for the toggle.
void VibrateIcon(engine::Transform& button, engine::GameObject*& on, engine::GameObject*& off) {
    widgets::Box(widgets::Rect("Phone", button, kCentre, {0.0f, 0.0f}, {24.0f, 40.0f}), style::kInkOnAccent,
                 6.0f);
    widgets::Box(widgets::Rect("Screen", button, kCentre, {0.0f, 1.0f}, {15.0f, 27.0f}), style::kAccent,
                 2.0f);
    // The "On" and "Off" groups both have the button's size and centre, so their bars are placed
    // relative to the phone and each group can be switched as a whole.
    engine::RectTransform& marks = widgets::Rect("On", button, kCentre, {0.0f, 0.0f}, {kButton, kButton});
    for (float side : {-1.0f, 1.0f}) {
        Bar(side < 0 ? "NearLeft" : "NearRight", marks.transform(), {side * 20.0f, 0.0f}, {5.0f, 18.0f}, 0.0f,
            style::kInkOnAccent);
        Bar(side < 0 ? "FarLeft" : "FarRight", marks.transform(), {side * 28.0f, 0.0f}, {5.0f, 11.0f}, 0.0f,
            style::kInkOnAccent);
    }
    engine::RectTransform& stroke = widgets::Rect("Off", button, kCentre, {0.0f, 0.0f}, {kButton, kButton});
    // The edge lies under the line and is 6 units wider, so it shows 3 units on each side and
    // separates the stroke from the phone.
    Bar("Edge", stroke.transform(), {0.0f, 0.0f}, {12.0f, 60.0f}, 45.0f, style::kAccent);
    Bar("Line", stroke.transform(), {0.0f, 0.0f}, {6.0f, 56.0f}, 45.0f, style::kInkOnAccent);
    on = &marks.gameObject();
    off = &stroke.gameObject();
}

const engine::Color kLossRed{0.92f, 0.33f, 0.36f, 1.0f};

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Keyframe;

using widgets::ScaleCurve;

// Holds full strength for the first 60 percent of the time: with 0.9 s the target is opaque until
// 0.54 s and gone at 0.9 s.
AnimationCurve Fade(float seconds) {
    return AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(seconds * 0.6f, 1.0f), Keyframe(seconds, 0.0f)});
}

// The counter: "Gain" and "Loss" pop the pill and show the change text, which grows in and fades.
std::shared_ptr<const engine::AnimatorController> CounterController() {
    // Idle is the clip that turns both texts off, so a change text disappears when its state
    // returns here.
    auto idle = std::make_shared<engine::AnimationClip>("Counter_Idle");
    idle->SetCurve("GainText", AnimatedProperty::Active, AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
    idle->SetCurve("LossText", AnimatedProperty::Active, AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
    auto change = [](const char* name, const char* text) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        clip->SetCurve(text, AnimatedProperty::Active, AnimationCurve::Constant(0.0f, 0.9f, 1.0f));
        ScaleCurve(*clip, text,
                   AnimationCurve({Keyframe(0.0f, 0.5f), Keyframe(0.15f, 1.15f), Keyframe(0.3f, 1.0f)}));
        clip->SetCurve(text, AnimatedProperty::ColorA, Fade(0.9f));
        // Only the pill grows. The coin and the number are its siblings, not its children, so they
        // keep their size.
        ScaleCurve(*clip, "MoneyPill",
                   AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.12f, 1.1f), Keyframe(0.3f, 1.0f)}));
        return clip;
    };
    auto controller = std::make_shared<engine::AnimatorController>("GamePanelCounter");
    controller->AddTrigger("Gain");
    controller->AddTrigger("Loss");
    controller->AddState("Idle", idle).loop = true;
    controller->AddState("Gain", change("Counter_Gain", "GainText")).AddTransition("Idle").ExitTime(1.0f);
    controller->AddState("Loss", change("Counter_Loss", "LossText")).AddTransition("Idle").ExitTime(1.0f);
    controller->AddAnyStateTransition("Gain").When("Gain");
    controller->AddAnyStateTransition("Loss").When("Loss");
    return controller;
}

// A banner: pops in on its trigger, stays, shrinks away; "OverlapReset" when it starts to leave,
// "FeedBackAnimEnd" at its end.
std::shared_ptr<const engine::AnimatorController> BannerController(const char* trigger) {
    auto idle = std::make_shared<engine::AnimationClip>("Banner_Idle");
    // Zero scale keeps the card unseen while the banner is active but not yet triggered.
    ScaleCurve(*idle, "Card", AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
    auto show = std::make_shared<engine::AnimationClip>(std::string("Banner_") + trigger);
    ScaleCurve(*show, "Card",
               AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(0.2f, 1.12f), Keyframe(0.3f, 1.0f),
                               Keyframe(1.0f, 1.0f), Keyframe(kBannerSeconds, 0.0f)}));
    // The time repeats the last key above at which the card has full scale; moving one means
    // moving the other.
    show->AddEvent(1.0f, "OnAnimEvent", "OverlapReset");
    show->AddEvent(kBannerSeconds, "OnAnimEvent", "FeedBackAnimEnd");
    auto controller = std::make_shared<engine::AnimatorController>(std::string("GamePanelBanner") + trigger);
    controller->AddTrigger(trigger);
    controller->AddState("Idle", idle).loop = true;
    // Show has no transition back to Idle and needs none: it is not set to loop, and its last key
    // leaves the card at scale 0, just as Idle does.
    controller->AddState("Show", show);
    controller->AddAnyStateTransition("Show").When(trigger);
    return controller;
}

// The small burst: a ring of little coins that spreads out and fades; "Finished" at its end.
std::shared_ptr<const engine::AnimatorController> BurstController() {
    auto idle = std::make_shared<engine::AnimationClip>("Burst_Idle");
    ScaleCurve(*idle, "Ring", AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
    auto burst = std::make_shared<engine::AnimationClip>("Burst_Play");
    ScaleCurve(*burst, "Ring", AnimationCurve({Keyframe(0.0f, 0.3f), Keyframe(kBurstSeconds, 1.5f)}));
    // Each coin is an image of its own, so the fade needs a separate curve for each, addressed
    // below "Ring".
    for (int i = 0; i < kBurstCoins; ++i)
        burst->SetCurve("Ring/Coin" + std::to_string(i), AnimatedProperty::ColorA, Fade(kBurstSeconds));
    burst->AddEvent(kBurstSeconds, "OnAnimEvent", "Finished");
    auto controller = std::make_shared<engine::AnimatorController>("GamePanelBurst");
    controller->AddTrigger("Play");
    controller->AddState("Idle", idle).loop = true;
    // By the time of the return to Idle the coins have faded to alpha 0, so the jump to zero scale
    // is not visible.
    controller->AddState("Play", burst).AddTransition("Idle").ExitTime(1.0f);
    controller->AddAnyStateTransition("Play").When("Play");
    return controller;
}

// `texts` must not be empty: front() supplies the label's first wording, and the whole list is
// moved into the result only after that. Both banners use the same place below the top edge.
GamePanelUI::Banner BuildBanner(const std::string& name, engine::Transform& parent, const char* trigger,
                                const engine::Color& color, std::vector<std::string> texts) {
    engine::RectTransform& root =
        widgets::Rect(name, parent, {0.5f, 1.0f}, {0.0f, -272.0f}, {380.0f, 110.0f});
    engine::RectTransform& card =
        widgets::Rect("Card", root.transform(), kCentre, {0.0f, 0.0f}, {380.0f, 110.0f});
    widgets::Card("Face", card.transform(), kCentre, {0.0f, 0.0f}, {360.0f, 96.0f}, color, 48.0f);
    engine::Text& text =
        widgets::Label(widgets::Rect("Text", card.transform(), kCentre, {0.0f, 0.0f}, {360.0f, 96.0f}),
                       texts.front(), 52, style::kInkOnAccent);
    // The animator sits on the root because its clips look for "Card" directly below it. The relay
    // shares that object so that it can receive the clip's "OnAnimEvent" calls.
    auto& animator = root.gameObject().AddComponent<engine::Animator>();
    animator.SetController(BannerController(trigger));
    // Unscaled time lets the banner play through to its end events even while the time scale is 0.
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    auto& relay = root.gameObject().AddComponent<AnimEventTriggerDetector>();
    root.gameObject().SetActive(false);
    return {engine::Ref<engine::Text>(text), engine::Ref<engine::Animator>(animator),
            engine::Ref<AnimEventTriggerDetector>(relay), std::move(texts)};
}

}  // namespace

GamePanelUI& BuildGamePanel(engine::Transform& parent) {
    engine::RectTransform& root = widgets::Fill("GamePanel", parent);
    engine::GameObject& go = root.gameObject();
    go.SetActive(false);
    const Vector2 topLeft{0.0f, 1.0f};
    const Vector2 top{0.5f, 1.0f};
    const Vector2 topRight{1.0f, 1.0f};

    // What hides under popups and offers: the buttons and the caption.
    engine::RectTransform& hideable = widgets::Fill("Hideable", root.transform());
    engine::Transform& group = hideable.transform();
    // The restart button and its shadow share one object, so hiding the button hides both.
    engine::Transform& restartGroup = widgets::Fill("RestartGroup", group).transform();
    engine::Button& restart =
        widgets::RoundButton("RestartButton", restartGroup, topLeft, {24.0f, -30.0f}, kButton);
    RestartIcon(restart.transform());
    // The 104 units between the two buttons are one button of 84 and a gap of 20.
    engine::Button& vibrate =
        widgets::RoundButton("VibrateButton", group, topLeft, {24.0f, -134.0f}, kButton);
    engine::GameObject* on = nullptr;
    engine::GameObject* off = nullptr;
    VibrateIcon(vibrate.transform(), on, off);

    // Top row: 20 units of margin, the caption centred, the money pill right of it.
    const Vector2 levelSize{180.0f, 76.0f};
    widgets::Card("LevelPill", group, top, {0.0f, -34.0f}, levelSize, style::kCard, style::kPillRadius);
    engine::Text& level = widgets::Label(widgets::Rect("LevelText", group, top, {0.0f, -34.0f}, levelSize),
                                         "Level", style::kCaptionText, style::kInk);

    // The counter and its change texts; the animator pops the pill and shows the change.
    engine::RectTransform& moneyGroup = widgets::Fill("Money", root.transform());
    engine::Transform& money = moneyGroup.transform();
    widgets::Card("MoneyPill", money, topRight, {-20.0f, -34.0f}, {150.0f, 76.0f}, style::kCard,
                  style::kPillRadius);
    // The coin's y is the pill's 34 plus half the difference in height, (76 - 44) / 2 = 16, so 50
    // centres it vertically in the pill.
    widgets::Coin(widgets::Rect("Coin", money, topRight, {-114.0f, -50.0f}, {44.0f, 44.0f}));
    engine::Text& counter =
        widgets::Label(widgets::Rect("MoneyText", money, topRight, {-34.0f, -34.0f}, {76.0f, 76.0f}), "0",
                       style::kNumberText, style::kInk, engine::TextAnchor::MiddleRight);
    // Gain and loss share one slot under the pill, which ends at 34 + 76 = 110; starting at 116
    // leaves a gap of 6.
    engine::Text& gained =
        widgets::Label(widgets::Rect("GainText", money, topRight, {-20.0f, -116.0f}, {150.0f, 52.0f}), "+0",
                       style::kNumberText, style::kSuccess);
    engine::Text& lost =
        widgets::Label(widgets::Rect("LossText", money, topRight, {-20.0f, -116.0f}, {150.0f, 52.0f}), "-0",
                       style::kNumberText, kLossRed);
    gained.gameObject().SetActive(false);
    lost.gameObject().SetActive(false);
    auto& counterAnimator = moneyGroup.gameObject().AddComponent<engine::Animator>();
    counterAnimator.SetController(CounterController());
    counterAnimator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);

    // The small burst of coins around the money pill.
    engine::RectTransform& burst =
        widgets::Rect("SmallBurst", root.transform(), topRight, {-20.0f, -14.0f}, {150.0f, 116.0f});
    // The burst has the pill's right offset and width and the same centre height, 14 + 116 / 2 =
    // 72 against 34 + 76 / 2 = 72, so the ring opens evenly around the pill.
    engine::RectTransform& ring =
        widgets::Rect("Ring", burst.transform(), kCentre, {0.0f, 0.0f}, {150.0f, 116.0f});
    for (int i = 0; i < kBurstCoins; ++i) {
        // Steps of 60 degrees around an ellipse with radii 80 and 56, wider than tall like the
        // pill: coin 0 sits at (80, 0) and coin 1 at about (40, 48.5).
        const float angle = 6.2831853f * static_cast<float>(i) / kBurstCoins;
        widgets::Circle(widgets::Rect("Coin" + std::to_string(i), ring.transform(), kCentre,
                                      {std::cos(angle) * 80.0f, std::sin(angle) * 56.0f}, {22.0f, 22.0f}),
                        style::kCoinGold);
    }
    auto& burstAnimator = burst.gameObject().AddComponent<engine::Animator>();
    burstAnimator.SetController(BurstController());
    burstAnimator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    auto& burstRelay = burst.gameObject().AddComponent<AnimEventTriggerDetector>();
    burst.gameObject().SetActive(false);

    BuildShopButtons(root.transform());
    auto& panel = go.AddComponent<GamePanelUI>();
    // The banners are created after the root's other children and so are drawn over them. The word
    // "Success" becomes the controller's trigger, and it is the name that has to be fired to show
    // this banner.
    panel.SetPositiveBanner(BuildBanner("PositiveBanner", root.transform(), "Success", style::kSuccess,
                                        {"Great!", "Awesome!", "Sparkling!", "So clean!"}));
    panel.SetNegativeBanner(
        BuildBanner("NegativeBanner", root.transform(), "Fail", kLossRed, {"Oops!", "Careful!", "Too bad!"}));
    panel.SetPanelType(PanelTypes::GamePanel);
    panel.SetLevelText(engine::Ref<engine::Text>(level));
    panel.SetScoreText(engine::Ref<engine::Text>(counter));
    panel.SetScoreFeedback(engine::Ref<engine::Text>(gained), engine::Ref<engine::Text>(lost),
                           engine::Ref<engine::Animator>(counterAnimator));
    panel.SetSmallFeedbackParticle(engine::Ref<engine::Animator>(burstAnimator),
                                   engine::Ref<AnimEventTriggerDetector>(burstRelay));
    panel.SetRefreshLevelButton(engine::Ref<engine::Button>(restart),
                                engine::Ref<engine::GameObject>(restartGroup.gameObject()));
    panel.SetVibrateButton(engine::Ref<engine::Button>(vibrate));
    panel.SetVibrateToggle(engine::Ref<engine::GameObject>(on), engine::Ref<engine::GameObject>(off));
    // The money counter, the burst, the shop buttons and the banners are built outside this group,
    // so they stay when it is hidden.
    panel.SetHideableObjects(engine::Ref<engine::GameObject>(hideable.gameObject()));
    return panel;
}

}  // namespace game
