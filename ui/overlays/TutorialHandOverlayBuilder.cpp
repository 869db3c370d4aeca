/*
 * Assembles the tutorial hand from rounded boxes and a circle and gives it an animator whose clips
 * are written in code. The clip curves address objects by path from the hand object, "Art" and
 * "Art/Ring", so those names and their nesting have to match between the controller and the
 * builder. The builder creates the shapes, orders them for drawing, passes their graphics to the
 * overlay component and returns with both the root and the hand inactive.
 */
#include "ui/overlays/TutorialHandOverlayBuilder.h"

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

constexpr float kOutline = 7.0f;

// Each clip writes the same three things, the art's scale, the ring's active state and the ring's
// scale, so a state leaves nothing behind from the one before it. The explicit length matters
// where curves stop early: Hand_Click lasts 0.9 s although its ring curves end near 0.7 s.
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length, const AnimationCurve& art,
                                            const AnimationCurve& ringActive, const AnimationCurve& ring) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    widgets::ScaleCurve(*clip, "Art", art);
    clip->SetCurve("Art/Ring", AnimatedProperty::Active, ringActive);
    widgets::ScaleCurve(*clip, "Art/Ring", ring);
    clip->SetLength(length);
    return clip;
}

// One rounded piece of the hand with its outline behind it; both images go into `graphics`.
void Piece(const std::string& name, engine::Transform& art, Vector2 centre, Vector2 size, float radius,
           const engine::Color& fill, std::vector<engine::Ref<engine::Graphic>>& outlines,
           std::vector<engine::Ref<engine::Graphic>>& fills) {
    // The outline grows by kOutline on each side and its radius by the same amount, which keeps
    // the corners concentric: a 36 by 100 finger with radius 18 gets a 50 by 114 outline with
    // radius 25.
    const Vector2 outer{size.x + 2.0f * kOutline, size.y + 2.0f * kOutline};
    outlines.emplace_back(widgets::Box(widgets::Rect(name + "Outline", art, {0.5f, 0.5f}, centre, outer),
                                       style::kInk, radius + kOutline));
    fills.emplace_back(widgets::Box(widgets::Rect(name, art, {0.5f, 0.5f}, centre, size), fill, radius));
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> MakeTutorialHandController() {
    const AnimationCurve one = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    const AnimationCurve off = AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    auto idle = Clip("Hand_Idle", 1.0f, one, off, one);
    auto freeMove =
        Clip("Hand_Free", 1.0f,
             AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.5f, 1.06f), Keyframe(1.0f, 1.0f)}), off, one);
    // The press reaches 0.84 at 0.2 s, the moment the ring turns on; the ring then grows to 1.3
    // and turns off just after 0.7 s, while the hand is back at full scale. The close key pairs at
    // 0.19/0.2 and 0.7/0.71 make the switch almost a step.
    auto click = Clip("Hand_Click", 0.9f,
                      AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.2f, 0.84f), Keyframe(0.4f, 0.84f),
                                      Keyframe(0.6f, 1.0f), Keyframe(0.9f, 1.0f)}),
                      AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(0.19f, 0.0f), Keyframe(0.2f, 1.0f),
                                      Keyframe(0.7f, 1.0f), Keyframe(0.71f, 0.0f)}),
                      AnimationCurve({Keyframe(0.2f, 0.4f), Keyframe(0.7f, 1.3f)}));
    auto drag = Clip("Hand_Drag", 1.0f,
                     AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.15f, 0.86f), Keyframe(1.0f, 0.86f)}),
                     AnimationCurve::Constant(0.0f, 1.0f, 1.0f),
                     AnimationCurve({Keyframe(0.0f, 0.4f), Keyframe(0.15f, 1.0f), Keyframe(1.0f, 1.0f)}));
    // Starts at 0.86, the scale that Drag holds, so the lift begins without a jump.
    auto dragEnd =
        Clip("Hand_DragEnd", 1.0f,
             AnimationCurve({Keyframe(0.0f, 0.86f), Keyframe(0.2f, 1.0f), Keyframe(1.0f, 1.0f)}), off, one);

    auto controller = std::make_shared<engine::AnimatorController>("TutorialHand");
    for (const char* trigger : {"Free", "Drag", "Click", "DragEnd"}) controller->AddTrigger(trigger);
    controller->AddState("Idle", idle).loop = true;
    controller->AddState("Free", freeMove).loop = true;
    controller->AddState("Click", click).loop = true;
    controller->AddState("Drag", drag).loop = true;
    controller->AddState("DragEnd", dragEnd).loop = true;
    // Triggers and states share their names, so one loop can link them. ToSelf(false) keeps a
    // trigger for the state already playing from restarting its clip.
    for (const char* state : {"Free", "Drag", "Click", "DragEnd"})
        controller->AddAnyStateTransition(state).When(state).ToSelf(false);
    return controller;
}

TutorialHandOverlayUI& BuildTutorialHandOverlay(engine::Transform& parent) {
    engine::RectTransform& root = widgets::Fill("TutorialHandOverlay", parent);
    engine::GameObject& go = root.gameObject();
    go.SetActive(false);

    // The hand's rectangle is a point at the fingertip; the art hangs below it, tilted a little.
    engine::RectTransform& hand =
        widgets::Rect("Hand", root.transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, {2.0f, 2.0f});
    engine::RectTransform& art =
        widgets::Rect("Art", hand.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {2.0f, 2.0f});
    art.transform().SetLocalEulerAngles({0.0f, 0.0f, 18.0f});

    std::vector<engine::Ref<engine::Graphic>> graphics;
    engine::RectTransform& ring =
        widgets::Rect("Ring", art.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {96.0f, 96.0f});
    engine::Color ringColour = style::kAccent;
    ringColour.a = 0.45f;
    graphics.emplace_back(widgets::Circle(ring, ringColour));
    ring.gameObject().SetActive(false);

    std::vector<engine::Ref<engine::Graphic>> outlines;
    std::vector<engine::Ref<engine::Graphic>> fills;
    engine::Transform& a = art.transform();
    Piece("Cuff", a, {26.0f, -190.0f}, {86.0f, 36.0f}, 12.0f, style::kAccent, outlines, fills);
    Piece("Thumb", a, {-22.0f, -116.0f}, {30.0f, 62.0f}, 15.0f, style::kCard, outlines, fills);
    Piece("Palm", a, {26.0f, -132.0f}, {94.0f, 92.0f}, 32.0f, style::kCard, outlines, fills);
    // A centre at -50 with a height of 100 puts the top edge at y 0, the hand's own point, so the
    // fingertip is what lands on the target.
    Piece("Finger", a, {0.0f, -50.0f}, {36.0f, 100.0f}, 18.0f, style::kCard, outlines, fills);
    Piece("Knuckle1", a, {32.0f, -88.0f}, {30.0f, 40.0f}, 15.0f, style::kCard, outlines, fills);
    Piece("Knuckle2", a, {56.0f, -94.0f}, {28.0f, 38.0f}, 14.0f, style::kCard, outlines, fills);
    // Outlines first, then fills, so the pieces merge into one shape with one outline.
    for (auto& outline : outlines) outline->transform().SetAsFirstSibling();
    // Has to follow the loop above, which would otherwise move the outlines below the ring. As the
    // first sibling the ring is drawn under the whole hand.
    ring.transform().SetAsFirstSibling();
    // The list needs each image of the hand, because the overlay's SetGraphicsEnabled walks this
    // list and nothing else.
    graphics.insert(graphics.end(), outlines.begin(), outlines.end());
    graphics.insert(graphics.end(), fills.begin(), fills.end());
    hand.gameObject().SetActive(false);

    auto& animator = hand.gameObject().AddComponent<engine::Animator>();
    animator.SetController(MakeTutorialHandController());

    auto& overlay = go.AddComponent<TutorialHandOverlayUI>();
    overlay.SetOverlayType(OverlayTypes::TutorialHandOverlayUI);
    overlay.SetHandTransform(engine::Ref<engine::RectTransform>(hand));
    overlay.SetHandAnimator(engine::Ref<engine::Animator>(animator));
    overlay.SetHandGraphics(std::move(graphics));
    return overlay;
}

}  // namespace game
