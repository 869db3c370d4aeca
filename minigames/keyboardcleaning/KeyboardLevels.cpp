/*
 * Builds the keyboard levels from a small table of colours and dirt settings, with the meshes and
 * animation clips made in code. The board's constants drive the keys, the spread of the dirt, the
 * reach of the slime and the size of the bent sheet, so these follow when the board is resized.
 * BuildLevel puts the pieces together and hands their references to the slime and level
 * components. The order of the blend shapes and the names of the clips' target, states and trigger
 * are agreements with KC_SlimeBehaviour and have to change on both sides together.
 */
#include "minigames/keyboardcleaning/KeyboardLevels.h"

#include <array>
#include <cmath>
#include <string>

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "minigames/keyboardcleaning/KC_InputManager.h"
#include "minigames/keyboardcleaning/KC_LevelBehaviour.h"
#include "minigames/keyboardcleaning/KC_SlimeBehaviour.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::keyboardcleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// kKeyTop is the height of the key caps' upper face; the slime, the sheet and the loose dirt are
// placed relative to it.
constexpr float kBoardWidth = 4.6f, kBoardDepth = 1.8f, kKeyTop = 0.36f;
constexpr int kRows = 4, kColumns = 12;

struct Layout {
    const char* name;
    Color board, keys, desk;
    std::array<Color, 2> dirt;
    int dirtCount;
    // Radians added to each fleck's angle; it turns the whole spiral, so the levels do not share
    // one dirt pattern.
    float spiralTurn;
};

// The position in this list is the level index, and BuildLevel wraps by kLevelCount, so the list
// needs at least that many entries.
std::vector<Layout> Layouts() {
    return {
        {"Fa", {0.97f, 0.97f, 0.98f}, {0.70f, 0.94f, 0.84f}, {0.93f, 0.78f, 0.60f},
         {{{0.55f, 0.40f, 0.24f}, {0.72f, 0.56f, 0.34f}}}, 26, 0.2f},
        {"Fb", {0.62f, 0.80f, 1.0f}, {0.95f, 0.97f, 1.0f}, {0.96f, 0.88f, 0.80f},
         {{{0.50f, 0.50f, 0.47f}, {0.36f, 0.32f, 0.28f}}}, 30, 1.1f},
        {"Fc", {1.0f, 0.55f, 0.48f}, {1.0f, 0.88f, 0.42f}, {0.84f, 0.92f, 0.98f},
         {{{0.38f, 0.24f, 0.14f}, {0.52f, 0.36f, 0.22f}}}, 28, 2.4f},
    };
}

// Centre of a key. The pitch is (4.6 - 0.3) / 12 = 0.358, so keys 0.3 wide leave gaps of about
// 0.06, and the columns run from x = -1.97 to 1.97. Row 0 is the far one at z = 0.6 and row 3 the
// near one at z = -0.6. The height is kKeyTop less half of the 0.12 key, which also sets its
// underside on the board's top at 0.24.
Vector3 KeyPosition(int row, int column) {
    const float pitch = (kBoardWidth - 0.3f) / static_cast<float>(kColumns);
    return {-kBoardWidth * 0.5f + 0.15f + pitch * (static_cast<float>(column) + 0.5f), kKeyTop - 0.06f,
            kBoardDepth * 0.5f - 0.3f - 0.4f * static_cast<float>(row)};
}

void Keyboard(ObjectBuilder& level, const Layout& layout) {
    level.Child("Desk", [&](ObjectBuilder& b) {
        b.At({0.0f, -0.1f, 0.4f}).Apply(stage::Shape(P::RoundedBox({9.0f, 0.2f, 7.0f}, 0.05f), layout.desk, 0.2f));
    });
    level.Child("Board", [&](ObjectBuilder& b) {
        b.At({0.0f, 0.12f, 0.0f}).Apply(stage::Shape(P::RoundedBox({kBoardWidth, 0.24f, kBoardDepth}, 0.1f), layout.board, 0.35f));
    });
    auto keyMesh = P::RoundedBox({0.3f, 0.12f, 0.32f}, 0.05f, 2);
    auto keyMaterial = stage::Lit(layout.keys, 0.4f);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            if (row == kRows - 1 && column > 2 && column < 9) continue;  // the space bar's place
            level.Child("Key_" + std::to_string(row) + "_" + std::to_string(column), [&](ObjectBuilder& b) {
                b.At(KeyPosition(row, column)).Apply(stage::Shape(keyMesh, keyMaterial));
            });
        }
    level.Child("SpaceBar", [&](ObjectBuilder& b) {
        // Columns 3 and 8 are the first and last keys left out above. Their centres are 1.79
        // apart, and adding one key width gives a bar of 2.09 that ends exactly where those keys
        // would have ended.
        const Vector3 left = KeyPosition(kRows - 1, 3), right = KeyPosition(kRows - 1, 8);
        b.At((left + right) * 0.5f)
            .Apply(stage::Shape(P::RoundedBox({right.x - left.x + 0.3f, 0.12f, 0.32f}, 0.05f), keyMaterial));
    });
}

// Crumbs and specks over the keys, on a sunflower spiral; `height` lifts them (the bent sheet
// carries a copy under it).
void Dirt(ObjectBuilder& parent, const Layout& layout, float height, int count) {
    constexpr float kGoldenAngle = 2.39996323f;
    auto fleck = P::RoundedBox({0.12f, 0.04f, 0.09f}, 0.015f, 1);
    for (int i = 0; i < count; ++i) {
        // The square root spreads the flecks evenly over the area instead of crowding them in the
        // middle. With 26 flecks the radius runs from 0.14 for the first to 0.99 for the last, so
        // their centres stay inside the ellipse set below. The half in the formula keeps the first
        // fleck off the exact centre.
        const float r = std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        const float a = layout.spiralTurn + kGoldenAngle * static_cast<float>(i);
        parent.Child("Dirt_" + std::to_string(i), [&](ObjectBuilder& b) {
            // Nothing here is random: the same layout and count give the same x and z, so the copy
            // under the bent sheet lies where the loose dirt lay. Only the height differs.
            b.At({(kBoardWidth * 0.5f - 0.3f) * r * std::cos(a), height, (kBoardDepth * 0.5f - 0.2f) * r * std::sin(a)})
                .Euler({0.0f, std::fmod(static_cast<float>(i) * 53.0f, 180.0f), 0.0f})
                .Scale(0.8f + 0.5f * static_cast<float>(i % 3) / 2.0f)
                .Apply(stage::Shape(fleck, layout.dirt[static_cast<std::size_t>(i) % 2], 0.05f));
        });
    }
}

// The blob and its four stretches: each pulls the vertices on one side of the blob out until the
// slime covers the keys on that side.
std::shared_ptr<engine::Mesh> SlimeMesh() {
    auto sphere = P::Sphere(0.5f, 36, 18);
    // A copy is reshaped, and the normals are computed again because the uneven scale no longer
    // fits the sphere's.
    auto mesh = engine::Mesh::Instantiate(*sphere);
    mesh->SetName("Slime");
    const Vector3 blob{1.7f, 0.5f, 1.0f};
    std::vector<Vector3> vertices = sphere->Vertices();
    for (Vector3& v : vertices) v = Vector3::Scale(v, blob);
    mesh->SetVertices(vertices);
    mesh->RecalculateNormals();
    // The share by which a side has to grow to end just inside the board's edge. Across, 2.25 /
    // 0.85 - 1 = 1.65, so at weight 100 the outermost vertex moves from x = 0.85 to 2.25 on a
    // board that ends at 2.3. In depth, 0.88 / 0.5 - 1 = 0.76.
    const float stretchX = (kBoardWidth * 0.5f - 0.05f) / (blob.x * 0.5f) - 1.0f;
    const float stretchZ = (kBoardDepth * 0.5f - 0.02f) / (blob.z * 0.5f) - 1.0f;
    const auto shape = [&](const char* name, int axis, float sign, float stretch) {
        std::vector<Vector3> deltas(vertices.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const float along = axis == 0 ? vertices[i].x : vertices[i].z;
            // Vertices on the other side or on the middle plane keep a zero delta. As the pull
            // grows from zero at that plane, the two halves stay joined without a step.
            if (along * sign <= 0.0f) continue;
            Vector3& d = deltas[i];
            (axis == 0 ? d.x : d.z) = along * stretch;
            // A vertex away from both middle planes belongs to one sideways and one depth shape,
            // so with all shapes full it loses 36 percent of its height.
            d.y = -vertices[i].y * 0.18f;  // it thins as it spreads
        }
        mesh->AddBlendShape(name, std::move(deltas));
    };
    // The order of these calls gives the shape indices 0 to 3 that MeasureDrag uses; swapping two
    // would stretch the slime the wrong way.
    shape("StretchLeft", 0, -1.0f, stretchX);
    shape("StretchRight", 0, 1.0f, stretchX);
    shape("StretchDown", 2, -1.0f, stretchZ);
    shape("StretchUp", 2, 1.0f, stretchZ);
    return mesh;
}

std::shared_ptr<engine::AnimatorController> BendController() {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    // The curves address the child "Peel" below the animator's object by name. The clip lasts 1.2
    // s, so at kBendSpeed 0.5 the finger has to be held for 2.4 s in all.
    auto bend = std::make_shared<engine::AnimationClip>("Slime_Bend");
    bend->SetCurve("Peel", AnimatedProperty::LocalEulerX, AnimationCurve::EaseInOut(0.0f, 0.0f, 1.2f, 68.0f));
    bend->SetCurve("Peel", AnimatedProperty::LocalPositionY, AnimationCurve::EaseInOut(0.0f, kKeyTop + 0.04f, 1.2f, kKeyTop + 0.3f));
    // Sits at the very end of the clip, so BendAnimEnd is reached only after the full bend.
    bend->AddEvent(1.2f, "OnAnimEventNonParam");
    auto remove = std::make_shared<engine::AnimationClip>("Slime_RemoveEnd");
    // Starts from the angle and height at which the bend ends, 68 degrees and kKeyTop + 0.3, and
    // from the depth at which Peel is placed, so the sheet does not jump between the clips. At
    // kRemoveSpeed 0.75 its 0.8 s take about 1.07 s.
    remove->SetCurve("Peel", AnimatedProperty::LocalEulerX, AnimationCurve::EaseInOut(0.0f, 68.0f, 0.8f, 100.0f));
    remove->SetCurve("Peel", AnimatedProperty::LocalPositionY, AnimationCurve::EaseInOut(0.0f, kKeyTop + 0.3f, 0.8f, 4.5f));
    remove->SetCurve("Peel", AnimatedProperty::LocalPositionZ, AnimationCurve::EaseInOut(0.0f, kBoardDepth * 0.5f, 0.8f, 2.5f));
    auto controller = std::make_shared<engine::AnimatorController>("BentSlime");
    controller->AddTrigger("RemoveEnd");
    controller->AddState("Idle");
    controller->AddState("Slime_Bend", bend);
    controller->AddState("RemoveEnd", remove);
    controller->AddAnyStateTransition("RemoveEnd").When("RemoveEnd").ToSelf(false);
    return controller;
}

}  // namespace

std::vector<std::shared_ptr<engine::Material>> MakeSlimeMaterials() {
    return {stage::Lit({0.55f, 0.95f, 0.30f}, 0.9f), stage::Lit({1.0f, 0.50f, 0.76f}, 0.9f),
            stage::Lit({0.62f, 0.42f, 1.0f}, 0.9f)};
}

KC_LevelBehaviour& BuildLevel(ObjectBuilder& levels, int index, const engine::Ref<KC_InputManager>& input) {
    // An index past the last layout wraps around: 4 gives layout 1, "Fb". A negative index is not
    // handled and must not be passed.
    const Layout layout = Layouts()[static_cast<std::size_t>(index % kLevelCount)];
    KC_LevelBehaviour* behaviour = nullptr;
    levels.Child(std::string("Level_") + layout.name, [&](ObjectBuilder& level) {
        behaviour = &level.Get().AddComponent<KC_LevelBehaviour>();
        auto& slime = level.Get().AddComponent<KC_SlimeBehaviour>();
        behaviour->_slime = engine::Ref<KC_SlimeBehaviour>(slime);
        slime._blendShapeNoticer = input;
        // The level's own slime material: the free variant's lime, a touch paler.
        auto authored = stage::Lit({0.62f, 0.96f, 0.42f}, 0.9f);
        Keyboard(level, layout);
        level.Child("Dirts", [&](ObjectBuilder& dirts) {
            Dirt(dirts, layout, kKeyTop + 0.02f, layout.dirtCount);
            slime._dirtsContainer = engine::Ref<engine::GameObject>(dirts.Get());
        });
        level.Child("Slime", [&](ObjectBuilder& blob) {
            blob.At({0.0f, kKeyTop + 0.12f, 0.0f});
            auto& skinned = blob.Get().AddComponent<engine::SkinnedMeshRenderer>();
            skinned.SetSharedMesh(SlimeMesh());
            skinned.SetSharedMaterial(authored);
            slime._blendReadySlime = engine::Ref<engine::SkinnedMeshRenderer>(skinned);
            behaviour->_slimeMeshes.emplace_back(skinned);
        });
        level.Child("BentSlime", [&](ObjectBuilder& bent) {
            bent.Child("Peel", [&](ObjectBuilder& peel) {
                // The pivot lies on the board's far edge and the sheet is shifted back by the same
                // distance, so it covers the keys at rest and its near edge rises when Peel turns.
                peel.At({0.0f, kKeyTop + 0.04f, kBoardDepth * 0.5f});
                peel.Child("Sheet", [&](ObjectBuilder& sheet) {
                    sheet.At({0.0f, 0.0f, -kBoardDepth * 0.5f})
                        .Apply(stage::Shape(P::RoundedBox({kBoardWidth + 0.1f, 0.1f, kBoardDepth + 0.1f}, 0.05f), authored));
                    // Has to follow Apply, which gives the sheet the renderer that is dereferenced
                    // here. Blob and sheet are both listed, so a material switch in Apply also
                    // shows after the change to the bent slime.
                    behaviour->_slimeMeshes.emplace_back(*sheet.Get().GetComponent<engine::MeshRenderer>());
                    // The sheet's underside is at -0.05 from its centre; at -0.06 the flecks show
                    // just below it, and as its children they are carried off with it.
                    sheet.Child("Dirt", [&](ObjectBuilder& stuck) { Dirt(stuck, layout, -0.06f, layout.dirtCount); });
                });
            });
            auto& animator = bent.Get().AddComponent<engine::Animator>();
            animator.SetController(BendController());
            slime._animReadySlime = engine::Ref<engine::Animator>(animator);
            // Placed on the animator's own object, where the clip's event is delivered; the slime
            // subscribes to it in Initialize.
            slime._animEvent = engine::Ref<AnimEventTriggerDetector>(bent.Get().AddComponent<AnimEventTriggerDetector>());
            bent.Active(false);
        });
        level.Active(false);
    });
    // The child callback has already run by now and set the pointer; the level object itself stays
    // owned by the tree under `levels`.
    return *behaviour;
}

}  // namespace game::keyboardcleaning
