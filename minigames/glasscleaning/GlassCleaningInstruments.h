#pragma once
// The glass's two tools. GlassCleaningInstrumentBase: Activate shows the content, Deactivate hides
// it; StartWorking, StopWorking, Rotate(direction) and TakeRatio(ratio) do nothing in the base.
//
// Spray bottle (stage 0), GlassCleaning_FisfisController:
//   Activate      base, then 0.5 s later "Enter" on the animator (when there is one);
//   Deactivate    "Exit", then 1 s later base;
//   StartWorking  working; the pending pulse wait is cancelled and the pulse sequence starts;
//                 trigger "Stop" reset, "Play" set;
//   pulse         while working: wait 0.25 s (the wait's handle is _workingTween), then spray:
//                 emission on, painter shown, transient (0.5, 0.8); 0.15 s later transient
//                 (0.5, 0.3), emission off, painter hidden, and the next pulse. A held finger
//                 sprays 0.15 s in every 0.4 s;
//   StopWorking   not working, "Stop", the pending wait cancelled. A spray already running ends
//                 its 0.15 s; a touch during it starts a fresh wait, and when that spray ends it
//                 restarts the wait again, so one pulse sequence runs at a time;
//   TakeRatio(r)  every frame with the d-pad's x ratio: the rotation object's world euler angles
//                 become (0, mid + |clampL - mid| * r, 0) with mid = (clampL + clampR) / 2.
// Squeegee (stage 1), GlassCleaning_CekcekController:
//   Activate      base and the painter shown at once (it wipes wherever it goes); 0.5 s later
//                 "Enter";
//   Deactivate    painter hidden at once, "Exit", 1 s later base;
//   StartWorking  nothing; StopWorking: a soft impact haptic;
//   Rotate(d)     the look rotation: forward along d, up along world back (0, 0, -1);
//   every frame   the rotating element's world rotation slerps toward it by 6 x the fixed step.
// The delays are delayed calls bound to the tool's object.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "core/util/TweenWrapper.h"

namespace game::glasscleaning {

class GlassCleaningInstrumentBase : public engine::Component {
public:
    virtual void Activate();
    virtual void Deactivate();
    virtual void StartWorking() {}
    virtual void StopWorking() {}
    virtual void Rotate(const engine::Vector3&) {}
    virtual void TakeRatio(float) {}

    void SetContent(engine::GameObject& content) { _content = engine::Ref<engine::GameObject>(content); }
    void SetPainter(engine::GameObject& painter) { _painter = engine::Ref<engine::GameObject>(painter); }
    void SetActivationAnim(engine::Animator& anim) { _activationAnim = engine::Ref<engine::Animator>(anim); }
    const engine::Ref<engine::GameObject>& Painter() const { return _painter; }
    const engine::Ref<engine::GameObject>& Content() const { return _content; }

protected:
    GlassCleaningInstrumentBase() = default;
    void Trigger(const char* trigger);
    void ShowPainter(bool shown);

    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::GameObject> _painter;
    engine::Ref<engine::Animator> _activationAnim;
};

class GlassCleaning_FisfisController final : public GlassCleaningInstrumentBase {
public:
    static constexpr float kWaitSeconds = 0.25f;
    static constexpr float kSpraySeconds = 0.15f;

    float _rotationClampL = 25.0f;
    float _rotationClampR = -25.0f;

    void SetSprayParticles(engine::ParticleSystem& p) { _fisfisParticles = engine::Ref<engine::ParticleSystem>(p); }
    void SetRotationObject(engine::Transform& t) { _rotationObject = engine::Ref<engine::Transform>(t); }

    void Activate() override;
    void Deactivate() override;
    void StartWorking() override;
    void StopWorking() override;
    void TakeRatio(float ratio) override;

    bool IsWorking() const { return _working; }
    bool IsSpraying() const;

private:
    void Pulse();

    engine::Ref<engine::ParticleSystem> _fisfisParticles;
    engine::Ref<engine::Transform> _rotationObject;
    TweenWrapper _workingTween;
    bool _working = false;
};

class GlassCleaning_CekcekController final : public GlassCleaningInstrumentBase {
public:
    void SetRotateElement(engine::Transform& t) { _rotateElement = engine::Ref<engine::Transform>(t); }

    void Activate() override;
    void Deactivate() override;
    void StopWorking() override;
    void Rotate(const engine::Vector3& direction) override;

    const engine::Quaternion& LookRotation() const { return _lookRotation; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> _rotateElement;
    engine::Quaternion _lookRotation = engine::Quaternion::identity;
};

}  // namespace game::glasscleaning
