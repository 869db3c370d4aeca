#pragma once
// The full-screen input surface of a shop scene (a raycast-target element of its canvas, under
// the cards): a finger that goes down on the rewarded chest (a physics ray from the shop camera
// through the finger, default layers) releases the camera's fingers and taps the chest, and the
// camera gets no touch down; every other press, drag and release goes to the shop camera.
//
// Initialize() (every opening of a scene) shows the welcome overlay while the heaven shop has not
// been opened before; both sides test that heaven flag.
//
// Scene data: the shop camera and the welcome overlay.

#include <string_view>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Camera;
}

namespace game {

class ShopMetaCamera;
class WelcomeScreen;

class ShopCanvas : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IDragHandler {
public:
    void Initialize();

    void OnPointerDown(const engine::PointerEventPtr& eventData) override;
    void OnDrag(const engine::PointerEventPtr& eventData) override;
    void OnPointerUp(const engine::PointerEventPtr& eventData) override;

    void SetShopCamera(engine::Ref<ShopMetaCamera> camera) { _shopCamera = std::move(camera); }
    void SetWelcomeScreen(engine::Ref<WelcomeScreen> welcome) { _welcomeScreen = std::move(welcome); }

private:
    engine::Ref<ShopMetaCamera> _shopCamera;
    engine::Ref<WelcomeScreen> _welcomeScreen;
    engine::Ref<engine::Camera> _camera;
};

// The welcome overlay of the shops; its animation's last event (OnAnimCompleted) hides it.
class WelcomeScreen : public engine::Component, public engine::IAnimationEventReceiver {
public:
    void OnAnimCompleted() { gameObject().SetActive(false); }
    void OnAnimationEvent(std::string_view function, std::string_view) override {
        if (function == "OnAnimCompleted") OnAnimCompleted();
    }
};

}  // namespace game
