#pragma once
// One food in the fridge, taking the engine's pointer down, drag and up on its own (trigger)
// collider through the mini-game camera.
//
// - Pointer down (ignored unless interactable): the pointer's camera ray is cast into the physics
//   scene (any distance, default layers); nothing hit, nothing happens. Then
//   - a healthy food raises OnFoodClicked(true), stops being interactable, plays the warning
//     haptic and hops: its local y to (its world y + 0.2) over 0.1 s, then to (the then world
//     y - 0.2) over 0.1 s, then it is interactable again;
//   - a trash food raises OnFoodClicked(false), plays the medium-impact haptic, takes the hit
//     object as the one it moves, the drag plane through it (normal: the fridge's plane object's
//     up axis) and the offset from the touch point on that plane, and pulls forward to local z
//     -1.5 over 0.05 s, after which it follows drags.
// - Drag (a trash food, interactable, grabbed and pulled out): the camera ray meets the drag
//   plane at p; the grabbed object's local position becomes (p.x, p.y, its current local z),
//   p = the ray point + the touch offset.
// - Pointer up (a trash food, interactable): it stops following, is not interactable, returns to
//   its place (local y over the return time, then the whole local position over 0.1 s) and is
//   interactable again.
// - Into the bin (its trigger meets a collider carrying the bin; trash foods not yet thrown only):
//   thrown, not interactable; its local x slides to the bin's StablePath1 local x over the place
//   time; then it moves to the bin's Target local position over half the place time (hidden when
//   it arrives) and raises OnThrownToTrash at once. A pointer up that follows is ignored.
//
// Points are read in world space and written as local ones: the fridge's builder keeps the food
// parents and the bin's frame at the fridge's own identity (RefrigeratorFridge.h), so both agree.
//
// Editor-set: FoodType, IsInteractable (a healthy food's start value; Initialize makes a trash food
// interactable), SetReturnSpeed, SetPlaceSpeed, SetCircleAnimator (the hint circle, optional).
// Set by the fridge: Camera, Plane.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandlers.h"

namespace game::refrigeratorcleaning {

enum class FoodType { Trash = 0, Healthy = 1 };

class RefrigatorFoodBehaviour final : public engine::Component,
                                      public engine::IPointerDownHandler,
                                      public engine::IPointerUpHandler,
                                      public engine::IDragHandler,
                                      public engine::ITriggerHandler {
public:
    static constexpr int Feedback = engine::Animator::StringToHash("Feedback");
    static constexpr float kPullOutZ = -1.5f;
    static constexpr float kPullOutSeconds = 0.05f;
    static constexpr float kHopHeight = 0.2f;
    static constexpr float kHopSeconds = 0.1f;
    static constexpr float kHomeSeconds = 0.1f;

    engine::Event<> OnThrownToTrash;
    engine::Event<bool> OnFoodClicked;

    // Editor-set.
    refrigeratorcleaning::FoodType FoodType = refrigeratorcleaning::FoodType::Trash;
    bool IsInteractable = false;
    void SetReturnSpeed(float seconds) { _returnSpeed = seconds; }
    void SetPlaceSpeed(float seconds) { _placeSpeed = seconds; }
    void SetCircleAnimator(engine::Ref<engine::Animator> circle) { _circleAnimator = std::move(circle); }
    // Set by the fridge.
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::GameObject> Plane;

    void Initialize();
    void SetCircleFeedback(bool isActive);

    void OnPointerDown(const engine::PointerEventPtr& eventData) override;
    void OnPointerUp(const engine::PointerEventPtr& eventData) override;
    void OnDrag(const engine::PointerEventPtr& eventData) override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool IsTrashed() const { return _isTrashed; }
    bool IsMoving() const { return _moving; }
    const engine::Vector3& InitialPos() const { return _initialPos; }
    float PlaceSpeed() const { return _placeSpeed; }
    const engine::Ref<engine::Animator>& CircleAnimator() const { return _circleAnimator; }

private:
    void Hop();
    void GoHome();

    float _returnSpeed = 0.2f;
    float _placeSpeed = 0.25f;
    engine::Plane _objPlane;
    engine::Vector3 _firstTouchPoint;
    engine::Ref<engine::GameObject> _touchObj;
    bool _moving = false;
    bool _isTrashed = false;
    engine::Vector3 _initialPos;
    engine::Ref<engine::Animator> _circleAnimator;
};

}  // namespace game::refrigeratorcleaning
