/*
 * Builds an offer's object tree and the animator controller that moves it. The two are tied by
 * names: the curve paths "Dim", "Body" and "Body/Prize" must match the objects created in
 * BuildRewardedOffer, and the triggers and the "Finish" key must match those used by
 * AnimatedRewardedPopup. Both kinds of offer share the layout and the controller, and differ in
 * the prize, the texts, the object name and the component class.
 */
#include "ui/offers/RewardedOfferBuilder.h"

#include <string>

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/UIRootBuilder.h"
#include "ui/offers/MysteryRewardedPopup.h"
#include "ui/offers/RegularRewardedPopup.h"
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
const engine::Color kGiftRed{0.94f, 0.36f, 0.40f, 1.0f};
const engine::Color kGiftRibbon{1.0f, 0.84f, 0.30f, 1.0f};
const engine::Color kBristle{1.0f, 0.84f, 0.30f, 1.0f};
const engine::Color kQuiet{0.45f, 0.50f, 0.58f, 1.0f};

using widgets::PillButton;
using widgets::ScaleCurve;

// The turn is applied to the rect itself, so `position` and `size` are given as if the box were
// upright.
engine::RectTransform& Tilted(const std::string& name, engine::Transform& parent, Vector2 position,
                              Vector2 size, float degrees, const engine::Color& color, float radius) {
    engine::RectTransform& rect = widgets::Rect(name, parent, kCentre, position, size);
    widgets::Box(rect, color, radius);
    rect.transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, degrees));
    return rect;
}

// The better tool: a tilted scrubbing brush (handle, head, bristles) with a shine.
void ToolPrize(engine::Transform& prize) {
    // All brush parts are children of this rect, so one turn tilts them together and their
    // positions can be written for an upright brush.
    engine::RectTransform& brush = widgets::Rect("Brush", prize, kCentre, {0.0f, 0.0f}, {160.0f, 160.0f});
    brush.transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -35.0f));
    widgets::Box(widgets::Rect("Handle", brush.transform(), kCentre, {0.0f, 40.0f}, {30.0f, 96.0f}),
                 style::kAccent, 14.0f);
    widgets::Box(widgets::Rect("Head", brush.transform(), kCentre, {0.0f, -22.0f}, {96.0f, 40.0f}),
                 style::kAccentDark, 14.0f);
    // The x positions come out as -36, -18, 0, 18 and 36. At a width of 10 that leaves a gap of 8
    // between neighbours.
    for (int i = 0; i < 5; ++i) {
        widgets::Box(widgets::Rect("Bristle" + std::to_string(i), brush.transform(), kCentre,
                                   {-36.0f + 18.0f * static_cast<float>(i), -54.0f}, {10.0f, 28.0f}),
                     kBristle, 4.0f);
    }
    // Two bars on the same spot, one turned by 90 degrees, form a cross named "Shine0" and
    // "Shine90". They hang on the prize, not the brush, so the brush's tilt does not turn them.
    for (float degrees : {0.0f, 90.0f})
        Tilted("Shine" + std::to_string(static_cast<int>(degrees)), prize, {62.0f, 58.0f}, {10.0f, 40.0f},
               degrees, kBristle, 5.0f);
}

// The gift: a red box with a lid, a golden ribbon cross and a bow.
void GiftPrize(engine::Transform& prize) {
    // Creation order matters where shapes overlap: box and lid first, then the ribbon, then the
    // bow, with the knot last to cover the place where its halves meet.
    widgets::Box(widgets::Rect("Box", prize, kCentre, {0.0f, -20.0f}, {130.0f, 100.0f}), kGiftRed, 12.0f);
    widgets::Box(widgets::Rect("Lid", prize, kCentre, {0.0f, 38.0f}, {150.0f, 34.0f}), kGiftRed, 10.0f);
    widgets::Box(widgets::Rect("RibbonDown", prize, kCentre, {0.0f, -4.0f}, {26.0f, 150.0f}), kGiftRibbon,
                 4.0f);
    widgets::Box(widgets::Rect("RibbonAcross", prize, kCentre, {0.0f, 38.0f}, {150.0f, 14.0f}), kGiftRibbon,
                 4.0f);
    Tilted("BowLeft", prize, {-24.0f, 66.0f}, {46.0f, 30.0f}, 25.0f, kGiftRibbon, 14.0f);
    Tilted("BowRight", prize, {24.0f, 66.0f}, {46.0f, 30.0f}, -25.0f, kGiftRibbon, 14.0f);
    widgets::Circle(widgets::Rect("Knot", prize, kCentre, {0.0f, 60.0f}, {22.0f, 22.0f}), kGiftRibbon);
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> MakeRewardedOfferController() {
    auto opening = std::make_shared<engine::AnimationClip>("Offer_Opening");
    // Grows past full size and settles: 0.6 at the start, 1.05 at 0.2 s, 1.0 at the end. The fixed
    // middle key needs kOfferOpeningSeconds to stay above 0.2, or the keys fall out of order; the
    // Paid and Closing curves depend on their constants in the same way.
    ScaleCurve(
        *opening, "Body",
        AnimationCurve({Keyframe(0.0f, 0.6f), Keyframe(0.2f, 1.05f), Keyframe(kOfferOpeningSeconds, 1.0f)}));
    // Ends on the alpha of style::kDim, the colour the dim box is built with, so the fade stops at
    // the intended look.
    opening->SetCurve("Dim", AnimatedProperty::ColorA,
                      AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(kOfferOpeningSeconds, style::kDim.a)}));

    auto shown = std::make_shared<engine::AnimationClip>("Offer_Shown");
    ScaleCurve(*shown, "Body", AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    // Starts and ends at 1.0, so the looping pulse has no jump where it wraps.
    ScaleCurve(*shown, "Body/Prize",
               AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.6f, 1.06f), Keyframe(1.2f, 1.0f)}));

    // Prize lies under Body, so the scales multiply. At 0.45 s the prize shows at 1.45 x 1.05,
    // about 1.52, and at 0.7 s it is gone with the card, because Body reaches 0 although the
    // prize's own scale is still 1.45.
    auto paid = std::make_shared<engine::AnimationClip>("Offer_Paid");
    ScaleCurve(
        *paid, "Body/Prize",
        AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.35f, 1.45f), Keyframe(kOfferPaidSeconds, 1.45f)}));
    ScaleCurve(
        *paid, "Body",
        AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.45f, 1.05f), Keyframe(kOfferPaidSeconds, 0.0f)}));
    // Placed at the very end so the card has shrunk away before the offer hides.
    // AnimatedRewardedPopup::OnAnimEvent ignores every key but "Finish"; with another spelling the
    // offer would stay up.
    paid->AddEvent(kOfferPaidSeconds, "OnAnimEvent", "Finish");

    auto closing = std::make_shared<engine::AnimationClip>("Offer_Closing");
    ScaleCurve(
        *closing, "Body",
        AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.08f, 1.04f), Keyframe(kOfferClosingSeconds, 0.0f)}));
    closing->AddEvent(kOfferClosingSeconds, "OnAnimEvent", "Finish");

    auto controller = std::make_shared<engine::AnimatorController>("RewardedOffer");
    controller->AddTrigger("Start");
    controller->AddTrigger("Open");
    controller->AddTrigger("Close");
    // Needs no trigger: an exit time of 1.0 moves on to Shown when the opening clip has played
    // through once.
    controller->AddState("Opening", opening).AddTransition("Shown").ExitTime(1.0f);
    controller->AddState("Shown", shown).loop = true;
    // Paid and Closing have no transitions of their own, so they are left only through the
    // any-state transitions below.
    controller->AddState("Paid", paid);
    controller->AddState("Closing", closing);
    // Opening is also the default state, so it may already be playing when "Start" arrives;
    // ToSelf(false) keeps the trigger from restarting it. Likewise a repeated "Open" or "Close"
    // does not replay its clip.
    controller->AddAnyStateTransition("Opening").When("Start").ToSelf(false);
    controller->AddAnyStateTransition("Paid").When("Open").ToSelf(false);
    controller->AddAnyStateTransition("Closing").When("Close").ToSelf(false);
    return controller;
}

RewardedPopupBase& BuildRewardedOffer(engine::Transform& parent, RewardedPopupBase::RewardedPopupType type) {
    // Any type other than Mystery takes the regular branch in each choice below.
    const bool mystery = type == RewardedPopupBase::RewardedPopupType::Mystery;
    engine::GameObject& go =
        engine::GameObject::Create(std::string(RewardedPopupBase::ToString(type)) + "Offer", &parent);
    // Switched off before any component is added, so the offer is never active half built.
    go.SetActive(false);
    go.SetLayer(kUILayer);
    engine::RectTransform::Require(go);
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(kOfferSortingOrder);
    auto& scaler = go.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(style::kReferenceResolution);
    // Halfway between matching the width and matching the height, so both count equally in the
    // scale.
    scaler.SetMatchWidthOrHeight(0.5f);
    engine::Transform& root = go.transform();

    // Has to be a direct child of the root, where the opening's alpha curve looks for "Dim". It is
    // created before Body so that the card lies over it.
    widgets::Box(widgets::Fill("Dim", root), style::kDim, 0.0f, true);

    const Vector2 cardSize{460.0f, 600.0f};
    // Card, texts, prize and buttons all hang on Body, so scaling this one object moves the whole
    // card.
    engine::RectTransform& body = widgets::Rect("Body", root, kCentre, {0.0f, 10.0f}, cardSize);
    widgets::Card("Card", body.transform(), kCentre, {0.0f, 0.0f}, cardSize, style::kCard,
                  style::kCardRadius);
    widgets::Label(widgets::Rect("Title", body.transform(), kCentre, {0.0f, 236.0f}, {420.0f, 70.0f}),
                   mystery ? "Mystery gift!" : "Better tool!", 48, style::kInk);

    // A sibling of Prize on the same centre, not its parent or child, so it keeps its size while
    // the prize pulses.
    engine::RectTransform& halo =
        widgets::Rect("Halo", body.transform(), kCentre, {0.0f, 70.0f}, {220.0f, 220.0f});
    widgets::Circle(halo, engine::Color(style::kAccent.r, style::kAccent.g, style::kAccent.b, 0.14f));
    // Must stay directly under Body with this name, as the clips address it as "Body/Prize".
    engine::RectTransform& prize =
        widgets::Rect("Prize", body.transform(), kCentre, {0.0f, 70.0f}, {200.0f, 200.0f});
    if (mystery)
        GiftPrize(prize.transform());
    else
        ToolPrize(prize.transform());

    widgets::Label(widgets::Rect("Line", body.transform(), kCentre, {0.0f, -84.0f}, {420.0f, 80.0f}),
                   mystery ? "Watch a video to open it" : "Watch a video to unlock it", style::kBodyText,
                   kQuiet);

    engine::Button& rewarded = PillButton("RewardedButton", body.transform(), {0.0f, -166.0f},
                                          {320.0f, 92.0f}, style::kAccent, true);
    // Shifted right by 22 to make room for the video mark: at a width of 220 the label runs from
    // -88 to 132, and the mark is placed at -102.
    widgets::Label(widgets::Rect("Label", rewarded.transform(), kCentre, {22.0f, 0.0f}, {220.0f, 92.0f}),
                   "Unlock", style::kLineText, style::kInkOnAccent);
    widgets::VideoMark(rewarded.transform(), {-102.0f, 0.0f}, style::kInkOnAccent, style::kAccent);

    // The fill has zero alpha, so only the text shows while the button keeps its full 240 by 60
    // area.
    engine::Button& noThanks = PillButton("NoThanksButton", body.transform(), {0.0f, -248.0f},
                                          {240.0f, 60.0f}, engine::Color(1.0f, 1.0f, 1.0f, 0.0f), false);
    widgets::Label(widgets::Rect("Label", noThanks.transform(), kCentre, {0.0f, 0.0f}, {240.0f, 60.0f}),
                   "No thanks", style::kBodyText, kQuiet);

    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetController(MakeRewardedOfferController());
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    auto& relay = go.AddComponent<AnimEventTriggerDetector>();

    // The two AddComponent calls return unrelated sibling types. Casting one to the shared base
    // gives the conditional a common type, to which the other converts by itself.
    AnimatedRewardedPopup& offer =
        mystery ? static_cast<AnimatedRewardedPopup&>(go.AddComponent<MysteryRewardedPopup>())
                : go.AddComponent<RegularRewardedPopup>();
    offer.SetPopupType(type);
    offer.SetButtons(engine::Ref<engine::Button>(rewarded), engine::Ref<engine::Button>(noThanks));
    // The offer closes through this pair: the animator plays the closing clip and the relay passes
    // its "Finish" on to the offer.
    offer.SetAnimation(engine::Ref<engine::Animator>(animator), engine::Ref<AnimEventTriggerDetector>(relay));
    return offer;
}

}  // namespace game
