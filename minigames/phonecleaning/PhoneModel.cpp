/*
 * Builds either face of the phone from primitive shapes, paints its home screen into a texture,
 * and makes the animator that moves the phone in and out. Both faces start from the same slab and
 * then lay thin parts on it, spaced by thousandths of a unit around kPhoneTop so that surfaces
 * don't coincide. The builders attach no animator; PhoneAnimatorController returns one for the
 * caller to put on the phone's object. Its clips find their targets by path, so the controller for
 * the second stage relies on the "Glint" child that BuildPhoneBack makes.
 */
#include "minigames/phonecleaning/PhoneModel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/math/Mathf.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::phonecleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// One to two, close to the screen plane's 1.7 x 3.38, so a square icon in pixels stays almost
// square on the phone.
constexpr int kWallpaperWidth = 128;
constexpr int kWallpaperHeight = 256;
const Color kBezel{0.10f, 0.11f, 0.13f};
const Color kGlassDark{0.08f, 0.09f, 0.12f};

const std::array<Color, 6> kIconColors{{{1.0f, 0.55f, 0.45f},
                                        {0.45f, 0.80f, 0.55f},
                                        {1.0f, 0.82f, 0.30f},
                                        {0.45f, 0.65f, 1.0f},
                                        {0.80f, 0.55f, 0.95f},
                                        {1.0f, 1.0f, 1.0f}}};

// Whether (x, y) lies in the w x h rectangle at (x0, y0) with corners rounded by `r`.
bool InRoundedRect(int x, int y, int x0, int y0, int w, int h, int r) {
    // The right and top edges are exclusive: with x0 = 14 and w = 20 the columns are 14 to 33.
    if (x < x0 || y < y0 || x >= x0 + w || y >= y0 + h) return false;
    const int cx = std::clamp(x, x0 + r, x0 + w - 1 - r), cy = std::clamp(y, y0 + r, y0 + h - 1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// The home screen: the wallpaper gradient, a clock bar near the top, four rows of four icons and
// a dock; v = 1 is the phone's top.
std::shared_ptr<engine::Texture2D> Wallpaper(const PhoneLook& look) {
    // Paints in layers, each overwriting what lies below: first the gradient over the full
    // texture, then the clock, the icons, the dock and the dock's icons. Row 0 is the bottom of
    // the screen. Each call makes a new texture, so phones don't share one.
    auto t = std::make_shared<engine::Texture2D>(kWallpaperWidth, kWallpaperHeight, "PhoneWallpaper");
    auto pixels = t->MutablePixels();
    for (int y = 0; y < kWallpaperHeight; ++y)
        for (int x = 0; x < kWallpaperWidth; ++x) {
            // Dividing by the height minus one makes the last row exactly 1, the pure top colour.
            const float v = static_cast<float>(y) / (kWallpaperHeight - 1);
            Color c = Color::Lerp(look.wallpaperBottom, look.wallpaperTop, v);
            // A soft diagonal wave across the gradient.
            const float wave = std::sin(static_cast<float>(x) * 0.05f + v * 6.0f) * 0.5f + 0.5f;
            // The wave runs from 0 to 1, so at most a tenth of white is mixed in.
            c = Color::Lerp(c, Color::white, 0.10f * wave);
            pixels[static_cast<std::size_t>(y * kWallpaperWidth + x)] = engine::Color32(c);
        }
    // Writes opaque pixels without blending, and clips the loops to the texture so that a
    // rectangle reaching past an edge can't write outside the pixel array.
    const auto fill = [&](int x0, int y0, int w, int h, int r, const Color& c) {
        for (int y = std::max(y0, 0); y < std::min(y0 + h, kWallpaperHeight); ++y)
            for (int x = std::max(x0, 0); x < std::min(x0 + w, kWallpaperWidth); ++x)
                if (InRoundedRect(x, y, x0, y0, w, h, r))
                    pixels[static_cast<std::size_t>(y * kWallpaperWidth + x)] = engine::Color32(c);
    };
    fill(34, 206, 60, 16, 8, Color::white);  // the clock
    constexpr int kIcon = 20, kGap = 9, kLeft = 14;
    // Rows go downward from y = 168 in steps of 34, so the lowest starts at 66, clear of the
    // dock's top at 40. The colour index alternates between two colours within a row: row 0 gives
    // 0, 3, 0, 3, row 1 gives 4, 1, 4, 1, and row 3 repeats row 0.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            fill(kLeft + col * (kIcon + kGap), 168 - row * (kIcon + 14), kIcon, kIcon, 6,
                 kIconColors[static_cast<std::size_t>((row * 4 + col * 3) % kIconColors.size())]);
    // Has to come before the dock's icons, which are painted over it. It covers y = 10 to 39, and
    // the icons at 15 to 34 sit in its middle.
    fill(8, 10, kWallpaperWidth - 16, 30, 10, Color::Lerp(look.wallpaperBottom, Color::white, 0.55f));  // the dock
    for (int col = 0; col < 4; ++col)
        fill(kLeft + col * (kIcon + kGap), 15, kIcon, kIcon, 6,
             kIconColors[static_cast<std::size_t>((col * 2 + 1) % kIconColors.size())]);
    // The pixels were written directly through the view from MutablePixels, so the texture has to
    // be told that they changed.
    t->MarkAllDirty();
    return t;
}

// The case, with the volume keys on its left edge and the power key on its right (as seen from the
// front; `back` mirrors them).
void BuildSlab(ObjectBuilder& b, const PhoneLook& look, bool back) {
    b.Child("Case", [&](ObjectBuilder& c) {
        c.Apply(stage::Shape(P::RoundedBox(kPhoneSize, 0.16f, 6), look.caseColor, 0.55f));
    });
    const Color key = Color::Lerp(look.caseColor, Color(0.3f, 0.3f, 0.32f), 0.2f);
    // The key's axis lies 0.01 outside the case's side, so with a radius of 0.035 it stands out by
    // 0.045 and the rest is sunk into the case.
    const float edge = kPhoneSize.x * 0.5f + 0.01f;
    // Turning the phone over swaps its long sides: the volume keys are at x = -0.96 on the front
    // and at +0.96 on the back.
    const float left = back ? edge : -edge, right = -left;
    const auto keyAt = [&](const char* name, float x, float z, float length) {
        b.Child(name, [&](ObjectBuilder& k) {
            k.At({x, 0.0f, z}).Euler({90.0f, 0.0f, 0.0f}).Apply(stage::Shape(P::Capsule(0.035f, length, 10, 3), key, 0.5f));
        });
    };
    keyAt("VolumeUp", left, 0.95f, 0.42f);
    keyAt("VolumeDown", left, 0.42f, 0.42f);
    keyAt("Power", right, 0.7f, 0.55f);
}

}  // namespace

void BuildPhoneFront(ObjectBuilder& b, const PhoneLook& look) {
    BuildSlab(b, look, false);
    // The layers rise from here: the bezel is centred at 0.078 and its surface is at 0.083, and
    // the screen lies at 0.085. Putting the screen at or below 0.083 would let the bezel cover it
    // or flicker through.
    const float top = kPhoneTop + 0.002f;
    b.Child("Bezel", [&](ObjectBuilder& c) {
        c.At({0.0f, top - 0.004f, 0.0f})
            .Apply(stage::Shape(P::RoundedBox({kPhoneSize.x - 0.08f, 0.01f, kPhoneSize.z - 0.08f}, 0.12f, 4), kBezel, 0.8f));
    });
    b.Child("Screen", [&](ObjectBuilder& c) {
        // Unlit, so the wallpaper keeps its painted colours whatever the desk light does, and
        // white so that the material adds no tint of its own.
        auto material = stage::Unlit(Color::white);
        material->SetMainTexture(Wallpaper(look));
        // Moved 0.04 toward the bottom, the screen spans z = -1.73 to 1.65. That leaves a wider
        // strip at the top, where the earpiece and the front camera sit at z = 1.77.
        c.At({0.0f, top + 0.003f, -0.04f}).Apply(stage::Shape(P::Plane({kPhoneSize.x - 0.2f, kPhoneSize.z - 0.42f}, 1, 1), material));
    });
    b.Child("Earpiece", [&](ObjectBuilder& c) {
        c.At({0.0f, top + 0.004f, kPhoneSize.z * 0.5f - 0.13f}).Euler({0.0f, 0.0f, 90.0f})
            .Apply(stage::Shape(P::Capsule(0.025f, 0.34f, 12, 3), Color(0.22f, 0.23f, 0.26f), 0.4f));
    });
    stage::Piece(b, "FrontCamera", {0.42f, top + 0.004f, kPhoneSize.z * 0.5f - 0.13f}, P::Sphere(0.035f, 12, 8),
                 Color(0.18f, 0.22f, 0.32f), 0.9f);
}

void BuildPhoneBack(ObjectBuilder& b, const PhoneLook& look) {
    BuildSlab(b, look, true);
    // The glass back: a slightly paler panel inside the case's rim.
    b.Child("BackGlass", [&](ObjectBuilder& c) {
        c.At({0.0f, kPhoneTop - 0.002f, 0.0f})
            .Apply(stage::Shape(P::RoundedBox({kPhoneSize.x - 0.14f, 0.01f, kPhoneSize.z - 0.14f}, 0.12f, 4),
                                Color::Lerp(look.caseColor, Color::white, 0.16f), 0.8f));
    });
    const Color bump = Color::Lerp(look.caseColor, Color(0.2f, 0.2f, 0.22f), 0.25f);
    // The bump's centre is 0.02 above the surface and its half height is 0.04, so its lower 0.02
    // is sunk into the case and no gap shows. The lenses and the flash are its children and move
    // with it; their offset of 0.045 puts them on its upper face at 0.04.
    b.Child("CameraBump", [&](ObjectBuilder& c) {
        c.At({-0.42f, kPhoneTop + 0.02f, kPhoneSize.z * 0.5f - 0.55f})
            .Apply(stage::Shape(P::RoundedBox({0.78f, 0.08f, 0.78f}, 0.16f, 4), bump, 0.6f));
        for (int i = 0; i < 2; ++i) {
            c.Child(i == 0 ? "LensTop" : "LensBottom", [&](ObjectBuilder& lens) {
                lens.At({-0.12f, 0.045f, i == 0 ? 0.16f : -0.16f});
                lens.Apply(stage::Shape(P::Cylinder(0.13f, 0.03f, 24), Color(0.30f, 0.31f, 0.34f), 0.6f));
                lens.Child("Glass", [](ObjectBuilder& g) {
                    g.At({0.0f, 0.018f, 0.0f}).Apply(stage::Shape(P::Cylinder(0.085f, 0.01f, 24), kGlassDark, 1.0f));
                });
            });
        }
        stage::Piece(c, "Flash", {0.2f, 0.045f, 0.16f}, P::Cylinder(0.05f, 0.02f, 16), Color(1.0f, 0.96f, 0.82f), 0.5f);
    });
    // The exit clip of the second stage addresses this child by its name, so the two strings must
    // stay equal.
    b.Child("Glint", [](ObjectBuilder& g) { stage::SparkleBurst(g, {0.0f, kPhoneTop + 0.1f, 0.0f}, 0.35f); });
}

// Stage 0 gets the front's movements and any other number the back's. The clips animate local
// position, so `rest` must be in the space of the phone's parent; its values are copied into the
// curves here and later changes to it have no effect.
std::shared_ptr<const engine::AnimatorController> PhoneAnimatorController(int stage, const Vector3& rest) {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    // The height is taken from `rest` and not from `at`, so a held pose can differ from the
    // resting place only along x and z.
    const auto hold = [&rest](engine::AnimationClip& clip, const Vector3& at) {
        clip.SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0.0f, 0.1f, at.x));
        clip.SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Constant(0.0f, 0.1f, rest.y));
        clip.SetCurve("", AnimatedProperty::LocalPositionZ, AnimationCurve::Constant(0.0f, 0.1f, at.z));
    };
    // For a rest of (0, 0.12, 0) this is (0, 0.12, -7) in the first stage and (6, 0.12, 0) in the
    // second. Idle holds this point and Enter starts from it, so the phone doesn't jump between
    // the two.
    const Vector3 away = stage == 0 ? Vector3(rest.x, rest.y, rest.z - 7.0f) : Vector3(rest.x + 6.0f, rest.y, rest.z);
    auto idle = std::make_shared<engine::AnimationClip>("Phone_Idle");
    hold(*idle, away);
    auto enter = std::make_shared<engine::AnimationClip>("Phone_Enter");
    enter->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::EaseInOut(0.0f, away.x, 0.6f, rest.x));
    enter->SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Constant(0.0f, 0.6f, rest.y));
    enter->SetCurve("", AnimatedProperty::LocalPositionZ, AnimationCurve::EaseInOut(0.0f, away.z, 0.6f, rest.z));
    auto exit = std::make_shared<engine::AnimationClip>("Phone_Exit");
    if (stage == 0) {
        exit->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::EaseInOut(0.0f, rest.x, 0.6f, rest.x - 6.0f));
        exit->SetCurve("", AnimatedProperty::LocalEulerY, AnimationCurve::EaseInOut(0.0f, 0.0f, 0.6f, -25.0f));
    } else {
        // With a rest height of 0.12 the hop rises to 0.72 at 0.35 s and is back at 0.12 at 0.8 s.
        // The turn takes the same 0.8 s and ends at 360 degrees, so the phone lands facing as
        // before.
        exit->SetCurve("", AnimatedProperty::LocalPositionY,
                       AnimationCurve({{0.0f, rest.y}, {0.35f, rest.y + 0.6f}, {0.8f, rest.y}}));
        exit->SetCurve("", AnimatedProperty::LocalEulerY, AnimationCurve::EaseInOut(0.0f, 0.0f, 0.8f, 360.0f));
        exit->SetCurve("Glint", AnimatedProperty::Active, AnimationCurve::Constant(0.0f, 0.8f, 1.0f));
    }
    auto c = std::make_shared<engine::AnimatorController>(stage == 0 ? "PhoneFront" : "PhoneBack");
    c->AddTrigger("Enter");
    c->AddTrigger("Exit");
    c->AddState("Idle", idle).loop = true;
    c->AddState("Enter", enter);
    c->AddState("Exit", exit);
    // Both transitions start from any state, so a trigger works whatever is playing. None leads
    // back to Idle.
    c->AddAnyStateTransition("Enter").When("Enter");
    c->AddAnyStateTransition("Exit").When("Exit");
    return c;
}

}  // namespace game::phonecleaning
