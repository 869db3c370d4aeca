/*
 * Builds the host's object tree and hands the manager refs to the parts it drives later: the
 * transition camera, the snapshot camera and the background image. The manager is created first
 * because the nested build callbacks capture it by reference and fill in its fields as each part
 * appears. MiniGameSystemManager::Initialize reads those fields, so it has to run after this
 * function.
 */
#include "core/minigame/MiniGameHostBuilder.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace game {

MiniGameSystemManager& BuildMiniGameSystem(engine::Transform* parent,
                                           std::vector<MiniGameTemplate> miniGamePrefabs) {
    engine::ObjectBuilder host = engine::Build("MiniGameSystem", parent);
    MiniGameSystemManager& manager = host.Get().AddComponent<MiniGameSystemManager>();
    manager.SetMiniGamePrefabs(std::move(miniGamePrefabs));

    host.Child("TransitionCamera", [&manager](engine::ObjectBuilder& b) {
        b.With<engine::Camera>([&manager](engine::Camera& c) {
            c.SetClearFlags(engine::CameraClearFlags::SolidColor);
            c.SetBackgroundColor(engine::Color(0.93f, 0.95f, 0.98f, 1.0f));
            c.SetCullingMask(engine::LayerMask::Nothing());
            c.SetDepth(-10.0f);
            manager.SetTransitionCamera(engine::Ref<engine::Camera>(c));
        });
        b.Child("BackgroundCanvas", [&manager](engine::ObjectBuilder& canvas) {
            canvas.With<engine::Canvas>([](engine::Canvas& c) {
                c.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
                c.SetSortingOrder(kBackgroundSortingOrder);
            });
            canvas.Child("BackgroundImage", [&manager](engine::ObjectBuilder& image) {
                engine::RectTransform& rt = engine::RectTransform::Require(image.Get());
                // Anchors on opposite corners with a zero size delta make the image follow its
                // parent's full area at any screen size.
                rt.SetAnchorMin({0.0f, 0.0f});
                rt.SetAnchorMax({1.0f, 1.0f});
                rt.SetSizeDelta({0.0f, 0.0f});
                rt.SetAnchoredPosition({0.0f, 0.0f});
                image.With<engine::RawImage>([&manager](engine::RawImage& raw) {
                    // Otherwise this full-screen image could catch touches meant for something
                    // else.
                    raw.SetRaycastTarget(false);
                    manager.SetBackgroundImage(engine::Ref<engine::RawImage>(raw));
                });
            });
        });
        // One flag on the parent keeps both the camera and the canvas below it off until the
        // manager's SetTransitionCameraActive turns them on together.
        b.Active(false);
    });
    host.Child("SnapshotCamera", [&manager](engine::ObjectBuilder& b) {
        b.With<engine::Camera>([&manager](engine::Camera& c) {
            // Stays off until Snapshot has copied a mini-game camera into it.
            c.SetEnabled(false);
            manager.SetSnapshotCamera(engine::Ref<engine::Camera>(c));
        });
    });
    return manager;
}

}  // namespace game
