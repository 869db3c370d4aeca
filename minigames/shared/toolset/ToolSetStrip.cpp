/*
 * Builds the on-screen strip of the tool picker from code: a column of three round buttons with
 * locks, tags and animators, plus a helper that paints simple round tool icons. BuildToolSetStrip
 * creates the objects top down, collects references to them in arrays indexed by variant, and
 * passes these to a ToolSetUi component. The strip and the handler are then linked to each other,
 * and the strip is left hidden. The animation clips find their targets by object name, so the
 * names used while building and the paths in the clips must agree.
 */
#include "minigames/shared/toolset/ToolSetStrip.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"

namespace game {

namespace {

using engine::AnimationCurve;
using engine::Color;
using engine::Keyframe;
using engine::Vector2;
namespace w = ui_widgets;
namespace style = ui_style;

const Vector2 kCentre{0.5f, 0.5f};
const Color kFace{1.0f, 1.0f, 1.0f, 1.0f};
const Color kLockBadge{0.14f, 0.19f, 0.27f, 0.92f};
const Color kPriceTooHigh{0.55f, 0.58f, 0.63f, 1.0f};
const Color kVideoTag{0.93f, 0.33f, 0.42f, 1.0f};

// Also part of the row height in BuildToolSetStrip, so a taller tag moves the buttons further
// apart.
constexpr float kTagHeight = 40.0f;
// Shorter than ToolSetHandler::kSwapDelay, so the pop is over before the tool's pieces change.
constexpr float kPopSeconds = 0.35f;

// Names the button objects and also forms the clip paths in MakeStripController, so both stay in
// step.
std::string VariantName(int index) {
    return "Variant" + std::to_string(index);
}

// A padlock drawn from rounded boxes on a dark badge at the button's upper right.
engine::GameObject& AddLock(engine::Transform& button, float diameter) {
    // The lock's measures are all fractions of the badge, so it scales with the button: a diameter
    // of 80 gives a badge of 33.6, set off by 8.4 in both directions.
    const float badge = diameter * 0.42f;
    engine::RectTransform& rect =
        w::Rect("Lock", button, {1.0f, 1.0f}, {badge * 0.25f, badge * 0.25f}, {badge, badge});
    w::Circle(rect, kLockBadge);
    w::Box(
        w::Rect("Shackle", rect.transform(), kCentre, {0.0f, badge * 0.12f}, {badge * 0.42f, badge * 0.46f}),
        style::kInkOnAccent, badge * 0.2f);
    // The hole is a smaller box in the badge's colour laid over the shackle, which leaves an arch.
    // The body comes last and covers the lower ends of both.
    w::Box(w::Rect("ShackleHole", rect.transform(), kCentre, {0.0f, badge * 0.14f},
                   {badge * 0.22f, badge * 0.30f}),
           kLockBadge, badge * 0.1f);
    w::Box(w::Rect("Body", rect.transform(), kCentre, {0.0f, -badge * 0.1f}, {badge * 0.56f, badge * 0.36f}),
           style::kInkOnAccent, badge * 0.06f);
    return rect.gameObject();
}

// One look of the price tag: a pill with the coin and the price.
engine::Text& AddPriceLook(const std::string& name, engine::Transform& tag, Vector2 size, const Color& pill,
                           const Color& ink) {
    engine::RectTransform& rect = w::Fill(name, tag);
    w::Box(rect, pill, size.y * 0.5f);
    const float coin = size.y * 0.72f;
    engine::RectTransform& coinRect =
        w::Rect("Coin", rect.transform(), {0.0f, 0.5f}, {size.y * 0.16f, 0.0f}, {coin, coin});
    w::Coin(coinRect);
    // The label gets the width the coin and the margins leave. For a tag of 108 by 40 the coin is
    // 28.8 wide and the label 108 - 28.8 - 16 = 63.2.
    engine::RectTransform& label = w::Rect("Price", rect.transform(), {1.0f, 0.5f}, {-size.y * 0.2f, 0.0f},
                                           {size.x - coin - size.y * 0.4f, size.y});
    return w::Label(label, "0", style::kBodyText, ink, engine::TextAnchor::MiddleCenter);
}

// What one built button hands back to BuildToolSetStrip. `root` is a plain pointer, used only
// while the strip is being built, to hang the tags and the video animator on.
struct VariantButton {
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> lock;
    engine::Ref<engine::GameObject> tag;
    engine::RectTransform* root = nullptr;
};

// Layers are added from back to front: shadow, frame, face, then icon and lock on the face. The
// frame is 12 units wider than the face, so a ring of 6 shows around it, and that ring carries the
// regular or selected colour.
VariantButton AddVariantButton(engine::Transform& column, int index, Vector2 position,
                               const ToolSetStripOptions& options) {
    const float d = options.buttonDiameter;
    VariantButton out;
    engine::RectTransform& root =
        w::Rect(VariantName(index), column, {0.5f, 1.0f}, position, {d + 12.0f, d + 12.0f});
    out.root = &root;
    w::Circle(
        w::Rect("Shadow", root.transform(), kCentre, {0.0f, -style::kShadowDrop}, {d + 16.0f, d + 16.0f}),
        style::kShadow);
    out.frame = engine::Ref(
        &w::Circle(w::Rect("Frame", root.transform(), kCentre, {0.0f, 0.0f}, {d + 12.0f, d + 12.0f}),
                   options.regularColor));
    engine::RectTransform& faceRect = w::Rect("Face", root.transform(), kCentre, {0.0f, 0.0f}, {d, d});
    engine::Image& face = w::Circle(faceRect, kFace);
    // The face is the button's touch target. The icon lies on top of it and has its own raycast
    // turned off, so it does not catch the touch.
    face.SetRaycastTarget(true);
    engine::Button& button = faceRect.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    out.button = engine::Ref(&button);
    engine::RectTransform& iconRect =
        w::Rect("Icon", faceRect.transform(), kCentre, {0.0f, 0.0f}, {d * 0.74f, d * 0.74f});
    engine::Image& icon = iconRect.gameObject().AddComponent<engine::Image>();
    icon.SetRaycastTarget(false);
    out.icon = engine::Ref(&icon);
    // Variant 0 is free: it has no lock (and no tag); the strip skips the missing ones.
    if (index != 0) out.lock = engine::Ref(&AddLock(faceRect.transform(), d));
    return out;
}

// Builds a controller that rests in Idle and plays one pop for a purchase or a reward. Both
// triggers work from any state, and each pop returns to Idle once its clip has played through.
std::shared_ptr<const engine::AnimatorController> MakeStripController() {
    // The curve starts and ends at scale 1, so the button is back at its normal size when Idle
    // takes over; it overshoots to 1.22 and dips to 0.96 in between.
    const AnimationCurve pop(
        {Keyframe(0.0f, 1.0f), Keyframe(0.12f, 1.22f), Keyframe(0.24f, 0.96f), Keyframe(kPopSeconds, 1.0f)});
    auto idle = std::make_shared<engine::AnimationClip>("ToolSet_Idle");
    idle->SetLength(1.0f);
    auto bought = std::make_shared<engine::AnimationClip>("ToolSet_BuyPaid");
    // The path is relative to the object that holds the animator, the "ToolSet" frame. Renaming
    // "Column" or the variant objects would leave the clip without a target.
    w::ScaleCurve(*bought, "Column/" + VariantName(ToolSetHandler::kCoinVariant), pop);
    auto rewarded = std::make_shared<engine::AnimationClip>("ToolSet_GetRewarded");
    w::ScaleCurve(*rewarded, "Column/" + VariantName(ToolSetHandler::kRewardedVariant), pop);

    auto controller = std::make_shared<engine::AnimatorController>("ToolSet");
    controller->AddTrigger(std::string(ToolSetUi::kBuyTrigger));
    controller->AddTrigger(std::string(ToolSetUi::kRewardedTrigger));
    controller->AddState("Idle", idle).loop = true;
    controller->AddState("BuyPaid", bought).AddTransition("Idle").ExitTime(1.0f);
    controller->AddState("GetRewarded", rewarded).AddTransition("Idle").ExitTime(1.0f);
    controller->AddAnyStateTransition("BuyPaid").When(std::string(ToolSetUi::kBuyTrigger));
    controller->AddAnyStateTransition("GetRewarded").When(std::string(ToolSetUi::kRewardedTrigger));
    return controller;
}

std::shared_ptr<const engine::AnimatorController> MakeVideoTagController() {
    auto pulse = std::make_shared<engine::AnimationClip>("ToolSet_VideoPulse");
    // The path starts at the variant's button root, where this animator sits. The first and last
    // keys are equal, so the 1.2 second loop has no jump.
    w::ScaleCurve(*pulse, "Tag",
                  AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.6f, 1.1f), Keyframe(1.2f, 1.0f)}));
    auto controller = std::make_shared<engine::AnimatorController>("ToolSetVideo");
    controller->AddState("Pulse", pulse).loop = true;
    return controller;
}

}  // namespace

ToolSetUi& BuildToolSetStrip(engine::Canvas& canvas, ToolSetHandler& handler,
                             const ToolSetStripOptions& options) {
    const float d = options.buttonDiameter;
    // One row holds the button, its tag and a gap. A diameter of 80 gives 80 + 40 + 6 = 126, so
    // the column is 378 high and the buttons sit at -8, -134 and -260.
    const float cell = d + kTagHeight + 6.0f;
    const Vector2 columnSize{d + 48.0f, cell * ToolSetUi::kVariantCount};

    engine::RectTransform& frame =
        w::Rect("ToolSet", canvas.transform(), options.anchor, options.position, columnSize);
    engine::GameObject& mainFrame = frame.gameObject();
    engine::RectTransform& column = w::Fill("Column", frame.transform());

    // Entry i belongs to variant i in every array. Entry 0 of `locks` and `tags` stays empty
    // because variant 0 has neither.
    std::array<engine::Ref<engine::Image>, 3> icons, frames;
    std::array<engine::Ref<engine::Button>, 3> buttons;
    std::array<engine::Ref<engine::GameObject>, 3> locks, tags;
    std::array<engine::RectTransform*, 3> roots{};
    for (int i = 0; i < ToolSetUi::kVariantCount; ++i) {
        VariantButton variant = AddVariantButton(column.transform(), i, {0.0f, -cell * i - 8.0f}, options);
        icons[i] = variant.icon;
        frames[i] = variant.frame;
        buttons[i] = variant.button;
        locks[i] = variant.lock;
        roots[i] = variant.root;
    }

    const Vector2 tagSize{d + 28.0f, kTagHeight};
    const Vector2 tagPosition{0.0f, -kTagHeight * 0.55f};
    // Variant 1: the price tag in its two looks.
    engine::RectTransform& priceTag =
        w::Rect("Tag", roots[1]->transform(), {0.5f, 0.0f}, tagPosition, tagSize);
    // Both looks fill the same tag and lie on top of each other, so they are meant to be shown one
    // at a time; the strip receives each as a separate object further down.
    engine::Text& priceAvailable =
        AddPriceLook("PriceAvailable", priceTag.transform(), tagSize, style::kSuccess, style::kInkOnAccent);
    engine::Text& priceLocked =
        AddPriceLook("PriceLocked", priceTag.transform(), tagSize, kPriceTooHigh, style::kInkOnAccent);
    tags[1] = engine::Ref(&priceTag.gameObject());
    // Variant 2: the video tag, pulsing by its own animator until the variant is won.
    // Wide enough for the camera mark and the word on the smallest buttons.
    const Vector2 videoTagSize{std::max(tagSize.x, 126.0f), kTagHeight};
    engine::RectTransform& videoTag =
        w::Rect("Tag", roots[2]->transform(), {0.5f, 0.0f}, tagPosition, videoTagSize);
    w::Box(videoTag, kVideoTag, kTagHeight * 0.5f);
    engine::RectTransform& camera =
        w::Rect("Camera", videoTag.transform(), {0.0f, 0.5f}, {14.0f, 0.0f}, {20.0f, 15.0f});
    w::Box(camera, style::kInkOnAccent, 4.0f);
    w::Box(w::Rect("Lens", camera.transform(), {1.0f, 0.5f}, {6.0f, 0.0f}, {7.0f, 11.0f}),
           style::kInkOnAccent, 2.0f);
    w::Label(w::Rect("Text", videoTag.transform(), {1.0f, 0.5f}, {-8.0f, 0.0f},
                     {videoTagSize.x - 50.0f, kTagHeight}),
             "VIDEO", style::kBodyText - 6, style::kInkOnAccent);
    tags[2] = engine::Ref(&videoTag.gameObject());
    // A separate animator from the strip's: this one scales the tag, the strip's scales the whole
    // button, so the pulse and the pop do not write to the same transform.
    engine::Animator& videoAnimator = roots[2]->gameObject().AddComponent<engine::Animator>();
    videoAnimator.SetController(MakeVideoTagController());

    engine::Animator& stripAnimator = mainFrame.AddComponent<engine::Animator>();
    stripAnimator.SetController(MakeStripController());

    ToolSetUi& strip = mainFrame.AddComponent<ToolSetUi>();
    strip.SetToolSetHandler(engine::Ref(&handler));
    strip.SetMainFrame(engine::Ref(&mainFrame));
    strip.SetIconImages(icons);
    strip.SetLocks(locks);
    strip.SetTags(tags);
    strip.SetSelectedFrameRenderers(frames);
    strip.SetSelectionButtons(buttons);
    strip.SetCoinItemPriceLabels(engine::Ref(&priceAvailable), engine::Ref(&priceLocked));
    // The parent of each label is the whole pill made by AddPriceLook, so switching it takes the
    // background and the coin along with the number.
    strip.SetPriceTags(engine::Ref(&priceAvailable.transform().Parent()->gameObject()),
                       engine::Ref(&priceLocked.transform().Parent()->gameObject()));
    strip.SetButtonAnimators(engine::Ref(&stripAnimator));
    strip.SetRewardedAnimator(engine::Ref(&videoAnimator));
    strip.SetColors(options.regularColor, options.selectedColor);
    // The handler needs this link before its Initialize runs; without it, it logs an error and
    // keeps the picker off.
    handler.SetToolSetUi(engine::Ref(&strip));

    // Hidden last, once everything is linked, because whether the picker is offered is decided
    // later, in ToolSetHandler::Initialize.
    mainFrame.SetActive(false);
    return strip;
}

// Paints a disc texel by texel: a rim mixed 35% towards black, a face in the given colour and a
// highlight mixed 60% towards white. Texels outside the disc keep the transparent fill.
std::shared_ptr<const engine::Sprite> MakeRoundToolIcon(const engine::Color& color, std::string name) {
    constexpr int kSize = 64;
    const Color rim = Color::LerpUnclamped(color, Color::black, 0.35f);
    const Color shine = Color::LerpUnclamped(color, Color::white, 0.6f);
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, engine::Color32(0, 0, 0, 0), name);
    const float r = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Measures from the texel's centre, which keeps the disc symmetric: with a radius of
            // 32, x runs from -31.5 to 31.5.
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            const float dist = std::sqrt(dx * dx + dy * dy);
            if (dist > r) continue;
            // The rim starts at 32 * 0.84 = 26.88 texels from the centre. The highlight is tested
            // afterwards and so replaces whichever colour was chosen here.
            Color c = dist > r * 0.84f ? rim : color;
            const float sx = dx + r * 0.32f, sy = dy - r * 0.32f;  // shine at the upper left
            if (std::sqrt(sx * sx + sy * sy) < r * 0.22f) c = shine;
            // Replaces the alpha of the given colour: a distance of 31.4 gives 0.6, and anything
            // up to 31 is fully opaque.
            c.a = std::clamp(r - dist, 0.0f, 1.0f);  // a soft one-texel edge
            texture->SetPixel(x, y, c);
        }
    }
    texture->Apply();
    // The name is moved only here, after the texture was created with it.
    return engine::Sprite::Create(texture, std::move(name));
}

}  // namespace game
