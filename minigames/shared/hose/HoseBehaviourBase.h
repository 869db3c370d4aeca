#pragma once
// A switchable spraying tool (the tyre's foam and water hoses derive from it and call these base
// steps first): its visible body, its spray particles and the painting tool that cleans (or foams)
// where the spray lands.
//
//   Activate()      shows the content object;
//   Deactivate()    hides it;
//   StartWorking()  turns the spray's emission on and shows the painter;
//   StopWorking()   turns the emission off and hides the painter.
//
// None of them fails or reports anything: a missing field is skipped. The animator is for the
// subclasses' "Enter" and "Exit" moves.
//
// Editor-set: SetContent, SetFlowParticle, SetPainter, SetAnimator.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

class HoseBehaviourBase : public engine::Component {
public:
    virtual void Activate();
    virtual void Deactivate();
    virtual void StartWorking();
    virtual void StopWorking();

    void SetContent(engine::GameObject& content) { _content = engine::Ref<engine::GameObject>(content); }
    void SetFlowParticle(engine::ParticleSystem& flow) { _flowParticle = engine::Ref<engine::ParticleSystem>(flow); }
    void SetPainter(engine::GameObject& painter) { _painter = engine::Ref<engine::GameObject>(painter); }
    void SetAnimator(engine::Animator& anim) { _anim = engine::Ref<engine::Animator>(anim); }

    const engine::Ref<engine::GameObject>& Content() const { return _content; }
    const engine::Ref<engine::GameObject>& Painter() const { return _painter; }
    const engine::Ref<engine::ParticleSystem>& FlowParticle() const { return _flowParticle; }
    const engine::Ref<engine::Animator>& Anim() const { return _anim; }

protected:
    HoseBehaviourBase() = default;

    // Sets `trigger` on the animator, if there is one.
    void Trigger(const char* trigger);

private:
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::ParticleSystem> _flowParticle;
    engine::Ref<engine::GameObject> _painter;
    engine::Ref<engine::Animator> _anim;
};

}  // namespace game
