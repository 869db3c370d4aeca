#pragma once
// One sticker on the device: a skinned mesh whose blend shape 3 curls it off from one edge, a
// kinematic rigid body with a box collider, and its own touch input (PeelAndCleanInputManager on
// the same object).
//
// Peeling. A selection (ignored unless IsInteractable) plays a medium impact and casts the ray
// through the finger (camera near plane to far plane, any distance, default layers); when the
// first collider hit carries a sticker (any sticker) this one starts peeling. Every frame while
// it peels, blend shape 3 is set to the progress and then the progress grows by BlendSpeed (per
// frame, not per second: the shown shape lags one step behind), with a soft tick whenever the
// progress is exactly a multiple of 4. Above 100 the sticker is off: no longer interactable, its
// body turns dynamic, a force of 50 (continuous mode, one call) pushes it along world +x (Right)
// or -x (Left), and OnPeeled is raised.
//
// Release before that (while interactable) plays the warning haptic and springs the sticker
// back: a value tween from the current weight of blend shape 3 to 0 over StickBackTime, each
// step written into the shape and the progress. Grabbing the sticker again leaves that tween
// running: it keeps writing the progress until it ends at 0, and the new hold peels on from
// there, so its soft ticks fall on the multiples of 4 again.
//
// Landing. The first collision with an object tagged "Finish" starts, 0.5 s later, a shrink to
// zero scale over 0.3 s, after which the object is deactivated. Later contacts start nothing;
// the delayed call and the tween are bound to the sticker's object, so they die with it.
//
// Scene fields (set by the level builder): SetSkinnedMesh, SetRigidbody, SetInputManager,
// SetBlendSpeed, SetStickBackTime, DirectionToBurst, BackgroundOfSticker (the mark under the
// sticker, hidden at the level's end). `Camera` is set by the level to the mini-game camera.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TweenWrapper.h"
#include "engine/ui/PointerEvent.h"
#include "minigames/stickerpeelandclean/PeelAndCleanTypes.h"

namespace game::stickerpeelandclean {

class PeelAndCleanInputManager;

class PeelAndCleanStickerBehaviour final : public engine::Component, public engine::ICollisionHandler {
public:
    static constexpr int kCurlBlendShape = 3;
    static constexpr float kPeeledAbove = 100.0f;
    static constexpr float kBurstForce = 50.0f;
    static constexpr float kShrinkDelaySeconds = 0.5f;
    static constexpr float kShrinkSeconds = 0.3f;
    static constexpr const char* kLandingTag = "Finish";

    engine::Event<> OnPeeled;

    // Scene fields.
    engine::Ref<engine::Camera> Camera;
    bool IsInteractable = false;
    engine::Ref<engine::GameObject> BackgroundOfSticker;
    Direction DirectionToBurst = Direction::Right;

    void SetSkinnedMesh(engine::SkinnedMeshRenderer& renderer) { _skinnedMesh = engine::Ref(renderer); }
    void SetRigidbody(engine::Rigidbody& body) { _rigidbody = engine::Ref(body); }
    void SetInputManager(PeelAndCleanInputManager& input);
    void SetBlendSpeed(float speed) { _blendSpeed = speed; }
    void SetStickBackTime(float seconds) { _stickBackTime = seconds; }

    // Not interactable; listens to its input's selection and release.
    void Initialize();

    float ShapeValue() const { return _shapeValue; }
    bool IsPeeling() const { return _moving; }
    bool HasLanded() const { return _landed; }

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Update() override;

private:
    void OnObjectSelected(const engine::PointerEventPtr& eventData);
    void OnObjectReleased(const engine::Vector3& delta);
    void HandleStickerPeel(bool peeling);
    void Peeled();

    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMesh;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<PeelAndCleanInputManager> _inputManager;
    float _blendSpeed = 2.0f;
    float _stickBackTime = 0.35f;
    float _shapeValue = 0.0f;
    bool _moving = false;
    bool _landed = false;
    engine::TweenWrapper _stickBack;
};

}  // namespace game::stickerpeelandclean
