/*
 * Builds an animator controller whose four clips all write one value, the local Y of the child at
 * the given path, and leave its other axes alone. Two constant clips hold the child at either end
 * and two eased clips carry it between them. The triggers start the eased clips, which pass on to
 * the holding states by themselves.
 */
#include "minigames/shared/scene/ToolEntrance.h"

#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"

namespace game::stage {

std::shared_ptr<const engine::AnimatorController> MakeToolEntranceController(
    const std::string& path, float drop, const std::vector<std::string>& extraTriggers,
    const std::string& enterTrigger, const std::string& exitTrigger) {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    auto hidden = std::make_shared<engine::AnimationClip>("Tool_Hidden");
    // The drop goes into the curves with its sign, so a child that waits below its place needs a
    // negative value.
    hidden->SetCurve(path, AnimatedProperty::LocalPositionY, AnimationCurve::Constant(0.0f, 0.1f, drop));
    auto shown = std::make_shared<engine::AnimationClip>("Tool_Shown");
    shown->SetCurve(path, AnimatedProperty::LocalPositionY, AnimationCurve::Constant(0.0f, 0.1f, 0.0f));
    auto enter = std::make_shared<engine::AnimationClip>("Tool_Enter");
    // Both eased clips start and end on the values the constant clips hold, so the hand-over has
    // no step: with a drop of -2, Y runs from -2 to 0 in 0.45 s and Shown then holds 0.
    enter->SetCurve(path, AnimatedProperty::LocalPositionY, AnimationCurve::EaseInOut(0.0f, drop, 0.45f, 0.0f));
    auto exit = std::make_shared<engine::AnimationClip>("Tool_Exit");
    exit->SetCurve(path, AnimatedProperty::LocalPositionY, AnimationCurve::EaseInOut(0.0f, 0.0f, 0.4f, drop));
    auto c = std::make_shared<engine::AnimatorController>("ToolEntrance");
    c->AddTrigger(enterTrigger);
    c->AddTrigger(exitTrigger);
    for (const std::string& trigger : extraTriggers) c->AddTrigger(trigger);
    c->AddState("Hidden", hidden).loop = true;
    c->AddState("Shown", shown).loop = true;
    // An exit time of 1.0 lets the slide play to its end before the holding state takes over.
    c->AddState("Enter", enter).AddTransition("Shown").ExitTime(1.0f);
    c->AddState("Exit", exit).AddTransition("Hidden").ExitTime(1.0f);
    c->AddAnyStateTransition("Enter").When(enterTrigger);
    c->AddAnyStateTransition("Exit").When(exitTrigger);
    return c;
}

}  // namespace game::stage
