/*
 * Builds one wheel button as a child object: a look is turned into size, colours and caption, then
 * the body, collider, label and animator are laid out from that size. The manager gets back a
 * Wheel3DButton whose three animation names point at states of one controller, built on first use
 * and shared by every button. A change to a curve or state here therefore shows on all of them.
 */
#include "meta/wheel/WheelButtons.h"

#include <memory>

#include "core/input/InputEventHandler.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "meta/wheel/Wheel3DButton.h"
#include "meta/wheel/WorldLabel.h"
#include "minigames/shared/scene/StageKit.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"

namespace game::wheel {

using engine::AnimationCurve;
using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

struct Look {
    Vector3 size;
    Color body;
    Color text;
    const char* label;
    int fontSize;
};

Look LookOf(WheelButtonLook look) {
    switch (look) {
        case WheelButtonLook::Spin: return {{2.3f, 0.9f, 0.4f}, Color(1.0f, 0.78f, 0.16f), ui_style::kInk, "SPIN", 80};
        case WheelButtonLook::Rewarded: return {{2.3f, 0.9f, 0.4f}, Color(0.22f, 0.78f, 0.45f), Color(1, 1, 1), "SPIN", 80};
        case WheelButtonLook::NoThanks: return {{1.7f, 0.56f, 0.26f}, Color(0.97f, 0.97f, 0.96f), Color(0.45f, 0.5f, 0.58f), "No thanks", 52};
    }
    // Reached only by a value without a case above. Its label is null, which cannot be turned into
    // the std::string that WorldLabel takes, so a new look needs its own case.
    return {};
}

std::shared_ptr<engine::AnimationClip> ScaleClip(const char* name, AnimationCurve curve) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    // The curve is handed on as it is here and moved from only in the next call; swapping the two
    // would pass on an emptied curve.
    ui_widgets::ScaleCurve(*clip, "", curve);
    clip->SetCurve("", engine::AnimatedProperty::LocalScaleZ, std::move(curve));
    return clip;
}

std::shared_ptr<engine::AnimatorController> ButtonController() {
    // A function-local static is initialised once, at the first call, so later buttons reuse the
    // same clips and states.
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("WheelButton");
        c->AddFloat(Wheel3DButton::kDirection, 1.0f);
        c->AddState("Idle");
        const auto add = [&](const char* name, AnimationCurve curve) {
            c->AddState(name, ScaleClip(name, std::move(curve))).speedParameter = Wheel3DButton::kDirection;
        };
        // The keys are time and scale: from 0 the button overshoots to 1.12 at 0.22, then settles
        // at 1 by 0.35.
        add(kEnableState, AnimationCurve({{0.0f, 0.0f}, {0.22f, 1.12f}, {0.35f, 1.0f}}));
        add(kDisableState, AnimationCurve({{0.0f, 1.0f}, {0.08f, 1.08f}, {0.25f, 0.0f}}));
        add(kClickState, AnimationCurve({{0.0f, 1.0f}, {0.08f, 0.86f}, {0.22f, 1.0f}}));
        return c;
    }();
    return controller;
}

// A small "video" mark: a white rounded screen with a green play triangle.
void VideoMark(ObjectBuilder& b, const Vector3& at) {
    b.Child("VideoMark", [&](ObjectBuilder& mark) {
        mark.At(at).Apply(stage::Shape(P::RoundedBox({0.46f, 0.34f, 0.08f}, 0.06f), Color(1, 1, 1), 0.4f));
        mark.Child("Play", [](ObjectBuilder& play) {
            // The screen is 0.08 deep, so its front lies at -0.04; -0.05 brings the mark through
            // it. The three-sided cone, turned a quarter and flattened, reads as a triangle.
            play.At({0.02f, 0.0f, -0.05f}).Euler({0.0f, 0.0f, -90.0f}).Scale({1.0f, 1.0f, 0.3f});
            play.Apply(stage::Shape(P::Cone(0.11f, 0.2f, 3), Color(0.16f, 0.62f, 0.35f), 0.3f));
        });
    });
}

}  // namespace

Wheel3DButton& BuildWheelButton(ObjectBuilder& parent, const std::string& name, const Vector3& at,
                                WheelButtonLook look) {
    const Look l = LookOf(look);
    Wheel3DButton* button = nullptr;
    parent.Child(name, [&](ObjectBuilder& b) {
        b.At(at);
        b.With<InputEventHandler>();
        b.With<engine::BoxCollider>([&](engine::BoxCollider& c) { c.SetSize(l.size); });
        stage::Piece(b, "Body", Vector3::zero, P::RoundedBox(l.size, l.size.y * 0.45f, 6), l.body, 0.45f);
        const bool video = look == WheelButtonLook::Rewarded;
        // The label floats 0.02 in front of the face: a depth of 0.4 gives z -0.22. For a 2.3 by
        // 0.9 body the canvas is 414 by 180 units, or 2.07 by 0.9 in the world.
        WorldLabel(b, "Label", {video ? 0.28f : 0.0f, 0.0f, -l.size.z * 0.5f - 0.02f}, l.label, l.fontSize, l.text,
                   {l.size.x * 180.0f, l.size.y * 200.0f});
        if (video) VideoMark(b, {-0.62f, 0.0f, -l.size.z * 0.5f - 0.02f});
        button = &b.Get().AddComponent<Wheel3DButton>();
        button->EnableName = kEnableState;
        button->DisableName = kDisableState;
        button->OnClickAnimName = kClickState;
        b.Get().AddComponent<engine::Animator>().SetController(ButtonController());
    });
    // The child callback has run by now, which is what makes this pointer valid.
    return *button;
}

}  // namespace game::wheel
