#include "minigames/stickerpeelandclean/cloth/ClothStage.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/Paintable.h"
#include "engine/paint/Painter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/DirtyFloor.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::stickerpeelandclean {

using engine::ObjectBuilder;
using engine::Vector3;

namespace {

constexpr float kPadThickness = 0.07f;  // the pad's height in its middle
constexpr float kPadRim = 0.11f;        // the width of its rounded edge
constexpr float kPadWave = 0.016f;      // the height of its ripples
constexpr float kPadCorner = 0.12f;     // the radius of its corners
constexpr float kRestLift = 0.002f;     // the pad's underside above the surface

// A soft pad: a fine grid drawn in to a rectangle with rounded corners, whose height rises from
// nothing at the outline to the pad's thickness over a rounded rim, with gentle ripples on top,
// as a folded cloth lies. Its underside is never seen, so the grid is its only face; the normals
// follow the ripples.
std::shared_ptr<engine::Mesh> ClothPadMesh(const engine::Vector2& size) {
    std::shared_ptr<engine::Mesh> mesh = engine::Primitives::Plane(size, 32, 24);
    const float hx = size.x * 0.5f;
    const float hz = size.y * 0.5f;
    const float corner = std::min({kPadCorner, hx, hz});
    std::vector<Vector3> vertices = mesh->Vertices();
    for (Vector3& v : vertices) {
        // Distance inside the rounded outline; grid points beyond a corner's arc move onto it.
        const float qx = std::abs(v.x) - (hx - corner);
        const float qz = std::abs(v.z) - (hz - corner);
        float inside = std::min(hx - std::abs(v.x), hz - std::abs(v.z));
        if (qx > 0.0f && qz > 0.0f) {
            const float q = std::sqrt(qx * qx + qz * qz);
            if (q > corner) {
                v.x = std::copysign(hx - corner + qx * corner / q, v.x);
                v.z = std::copysign(hz - corner + qz * corner / q, v.z);
            }
            inside = std::max(corner - q, 0.0f);
        }
        const float rim = std::sin(std::clamp(inside / kPadRim, 0.0f, 1.0f) * 1.5707964f);
        const float ripple =
            std::sin(v.x * 14.0f + 0.4f) * std::cos(v.z * 9.0f + 0.6f) + 0.5f * std::sin((v.x + v.z) * 7.0f);
        v.y = rim * (kPadThickness + kPadWave * ripple);
    }
    mesh->SetVertices(std::move(vertices));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    mesh->SetName("ClothPad");
    return mesh;
}

// The grimy plane the stickers lie on; its change counter (returned) counts the texels still dirty.
engine::ChangeCounter& BuildDirtySurface(ObjectBuilder& level, const ClothLayout& layout) {
    engine::ChangeCounter* counter = nullptr;
    level.Child(kDirtySurfaceName, [&](ObjectBuilder& b) {
        b.At(layout.surfaceCentre);
        counter = stage::BuildDirtyPlane(b, layout.surfaceSize, layout.dirt).counter;
    });
    return *counter;
}

// The box the cloth's centre moves in: the surface's world extent less the margin.
void SetBox(PeelAndCleanClothController& cloth, const engine::Transform& surface, const ClothLayout& layout) {
    const float hx = std::max(layout.surfaceSize.x * 0.5f - layout.boxMargin, 0.0f);
    const float hz = std::max(layout.surfaceSize.y * 0.5f - layout.boxMargin, 0.0f);
    const Vector3 a = surface.TransformPoint({-hx, 0.0f, -hz});
    const Vector3 b = surface.TransformPoint({hx, 0.0f, hz});
    cloth.MinX = std::min(a.x, b.x);
    cloth.MaxX = std::max(a.x, b.x);
    cloth.MinY = std::min(a.z, b.z);
    cloth.MaxY = std::max(a.z, b.z);
}

}  // namespace

PeelAndCleanClothController& BuildClothStage(ObjectBuilder& level, const ClothLayout& layout) {
    engine::ChangeCounter& counter = BuildDirtySurface(level, layout);

    PeelAndCleanClothController* controller = nullptr;
    level.Child(kClothName, [&](ObjectBuilder& cloth) {
        const Vector3 rest =
            layout.surfaceCentre + Vector3(layout.clothStart.x, kRestLift, layout.clothStart.y);
        cloth.At(rest);
        cloth.Child("Pad", [&](ObjectBuilder& b) {
            b.Apply(stage::Shape(ClothPadMesh(layout.clothSize), layout.clothColor, 0.05f));
        });
        engine::GameObject* painter = nullptr;
        cloth.Child(kPaintObjectName, [&](ObjectBuilder& b) {
            painter = &b.Get();
            b.At({0.0f, -kRestLift, 0.0f}).With<engine::Painter>([&](engine::Painter& p) {
                p.SetMode(engine::BlendMode::Restore);
                p.SetRadius(layout.brushRadius);
                p.SetHardness(layout.brushHardness);
                p.SetOpacity(1.0f);
            });
            b.Active(false);
        });

        controller = &cloth.Get().AddComponent<PeelAndCleanClothController>();
        controller->Color = engine::Ref<engine::ChangeCounter>(counter);
        controller->SetPaintObject(painter);
        controller->SetPaintBias(layout.paintBias);
        controller->SetSmooth(layout.smooth);
        controller->SetStepSize(layout.stepSize);
        SetBox(*controller, counter.transform(), layout);
        cloth.Active(false);
    });
    return *controller;
}

PeelAndCleanClothInput& BuildClothInput(engine::Canvas& canvas) {
    engine::GameObject& surface = stage::AddInputSurface(canvas, kClothInputName);
    surface.SetActive(false);
    return surface.AddComponent<PeelAndCleanClothInput>();
}

}  // namespace game::stickerpeelandclean
