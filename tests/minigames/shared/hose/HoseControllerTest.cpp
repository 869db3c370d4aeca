// The deep-cleaning nozzle through its d-pad and the physics: it aims at MaxX/MaxZ times the ratio
// in world space, counts the target areas its trigger sweeps while the finger is down (each once,
// other layers ignored, areas passed with the finger up not counted), raises JobDone from the fifth
// area on, and switches its foam and its haptics with the finger.

#include "minigames/shared/hose/HoseController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"

namespace game {
namespace {

struct Nozzle {
    Nozzle() {
        auto& go = engine::GameObject::Create("Nozzle");
        go.transform().SetPosition({-3.0f, 0.0f, 0.0f});
        auto& trigger = go.AddComponent<engine::SphereCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetRadius(0.2f);
        trigger.SetEnabled(false);
        auto& body = go.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        foam = &go.AddComponent<engine::ParticleSystem>();
        foam->Emission().rateOverTime = 0.0f;
        anim = &go.AddComponent<engine::Animator>();
        anim->SetEnabled(false);
        hose = &go.AddComponent<HoseController>();
        hose->SetHoseInputManager(input);
        hose->SetParticleFoam(*foam);
        hose->SetCollider(trigger);
        hose->MaxX = 3.0f;
        hose->MaxZ = 2.0f;
        // Areas along x, every 0.5 from -2.5 to 2.5; the one at -2.5 is on another layer.
        for (int i = 0; i < 11; ++i) {
            auto& area = engine::GameObject::Create("Area" + std::to_string(i));
            area.SetLayer(i == 0 ? 0 : HoseController::kTargetLayer);
            area.transform().SetPosition({-2.5f + 0.5f * static_cast<float>(i), 0.0f, 0.0f});
            area.AddComponent<engine::BoxCollider>().SetSize({0.1f, 1.0f, 1.0f});
            auto& marker = engine::GameObject::Create("Marker", &area.transform());
            marker.SetActive(false);
        }
        jobDone = hose->JobDone.Subscribe([this] { ++raised; });
        rig.world.Step();
    }

    test::ToolTestRig rig;
    HoseInputManager& input = rig.MakeSurfaceWith<HoseInputManager>();
    HoseController* hose = nullptr;
    engine::ParticleSystem* foam = nullptr;
    engine::Animator* anim = nullptr;
    engine::Subscription jobDone;
    int raised = 0;
};

// Moves a held finger from `from` to `to` over `frames` frames.
void Slide(test::ToolTestRig& rig, float from, float to, int frames) {
    for (int k = 1; k <= frames; ++k) {
        rig.fingers.Move(0, {from + (to - from) * static_cast<float>(k) / static_cast<float>(frames), 480.0f});
        rig.world.Step();
    }
}

TEST(HoseController, CountsTheAreasItSpraysAndRaisesJobDoneFromTheFifth) {
    Nozzle n;
    // A first touch at 300 and a move to 0 drag the centre to 270: ratio -1, aim x -3 (the start).
    n.rig.fingers.Press(0, {300, 480});
    n.rig.world.Step();
    Slide(n.rig, 300, 0, 1);
    EXPECT_EQ(n.foam->Emission().rateOverTime.constantMax, 100.0f);
    EXPECT_EQ(n.hose->TargetMovementPosition(), engine::Vector3(-3.0f, 0.0f, 0.0f));
    // Sweep right to ratio -1/6 (x -0.5): the areas at -2.0 .. -0.5 count; -2.5 is on another layer.
    Slide(n.rig, 0, 225, 60);
    n.rig.world.Step(30);
    EXPECT_EQ(n.hose->HitCount(), 4);
    EXPECT_EQ(n.raised, 0);
    n.rig.fingers.Release(0);
    n.rig.world.Step();
    EXPECT_EQ(n.foam->Emission().rateOverTime.constantMax, 0.0f);
    // The next press resumes at x -0.5; on to x 1.0: the areas at 0, 0.5 and 1.0 each raise JobDone.
    n.rig.fingers.Press(0, {225, 480});
    n.rig.world.Step();
    Slide(n.rig, 225, 360, 30);
    n.rig.world.Step(30);
    EXPECT_EQ(n.hose->HitCount(), 7);
    EXPECT_EQ(n.raised, 3);
    EXPECT_FALSE(n.anim->Enabled());
    n.hose->DisableHose();
    EXPECT_TRUE(n.anim->Enabled());
}

TEST(HoseController, AreasPassedWithTheFingerUpAreNotCounted) {
    Nozzle n;
    // Aim at x 3 with one quick drag and lift at once: the nozzle glides over every area unarmed.
    n.rig.fingers.Press(0, {100, 480});
    n.rig.world.Step();
    n.rig.fingers.Move(0, {640, 480});  // ratio +1 (the centre dragged along): aim x 3
    n.rig.fingers.Release(0);
    n.rig.world.Step(60);
    EXPECT_GT(n.hose->transform().Position().x, 2.9f);
    EXPECT_EQ(n.hose->HitCount(), 0);
    EXPECT_FALSE(n.hose->gameObject().GetComponent<engine::SphereCollider>()->Enabled());
}

// Put away while the finger is still down (its d-pad is switched off, so no release follows):
// the spray stops at once, drags no longer steer it, and a later press does not arm it again.
TEST(HoseController, PuttingTheHoseAwayMidSprayStopsTheSpray) {
    Nozzle n;
    n.rig.fingers.Press(0, {300, 480});
    n.rig.world.Step();
    Slide(n.rig, 300, 0, 1);
    auto* trigger = n.hose->gameObject().GetComponent<engine::SphereCollider>();
    ASSERT_TRUE(trigger->Enabled());
    n.hose->DisableHose();
    EXPECT_TRUE(n.hose->IsPutAway());
    EXPECT_FALSE(trigger->Enabled());
    EXPECT_EQ(n.foam->Emission().rateOverTime.constantMax, 0.0f);
    Slide(n.rig, 0, 300, 20);
    n.rig.fingers.Release(0);
    n.rig.world.Step();
    n.rig.fingers.Press(0, {300, 480});
    n.rig.world.Step();
    Slide(n.rig, 300, 600, 30);
    n.rig.world.Step(30);
    EXPECT_EQ(n.hose->TargetMovementPosition(), engine::Vector3(-3.0f, 0.0f, 0.0f));
    EXPECT_FALSE(trigger->Enabled());
    EXPECT_EQ(n.foam->Emission().rateOverTime.constantMax, 0.0f);
}

}  // namespace
}  // namespace game
