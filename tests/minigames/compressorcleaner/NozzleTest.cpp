#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/PointerEvent.h"
#include "tests/minigames/compressorcleaner/CompressorGame.h"

namespace game::test {
namespace {

using compressorcleaner::ToolController;

// A drag that comes while the nozzle is not blowing starts the blast first; 20 pixels move the
// target one unit, and the target never leaves the nozzle's rectangle.
TEST(Nozzle, DragsStartTheBlastMoveTheTargetByTheStepAndStayInTheRectangle) {
    SeededGame game(MiniGameTypes::CompressorCleaner, {.order = {LevelIDs::Ya, LevelIDs::Na}});
    game->StepSeconds(2.5);
    ToolController& nozzle = Compressor::Nozzle();
    ASSERT_TRUE(nozzle.IsControlled());
    ASSERT_FALSE(nozzle.IsPressed());
    auto drag = std::make_shared<engine::PointerEvent>();
    drag->delta = {20.0f, -10.0f};
    nozzle.ControlCharacter(drag);
    EXPECT_TRUE(nozzle.IsPressed());
    EXPECT_TRUE(nozzle._particleObject->ActiveSelf());
    EXPECT_NEAR(nozzle.CharModelPos().x, 1.0f, 1e-5f);
    EXPECT_NEAR(nozzle.CharModelPos().y, -0.5f, 1e-5f);
    drag->delta = {500.0f, -500.0f};
    nozzle.ControlCharacter(drag);
    EXPECT_EQ(nozzle.CharModelPos().x, nozzle._xMax);
    EXPECT_EQ(nozzle.CharModelPos().y, nozzle._yMin);
    EXPECT_EQ(nozzle.TargetPosWithoutLerp->LocalPosition(), nozzle.CharModelPos());
    nozzle.OnReleased(nullptr);
    EXPECT_FALSE(nozzle._particleObject->ActiveSelf());
}

// The stream wears down what it hits on the dirt layer, and shrugs off a collider there that
// belongs to no dirt piece (the air shows, nothing breaks).
TEST(Nozzle, TheStreamIgnoresAColliderThatIsNoDirtPiece) {
    SeededGame game(MiniGameTypes::CompressorCleaner, {.order = {LevelIDs::Ya, LevelIDs::Na}});
    game->StepSeconds(2.5);
    ToolController& nozzle = Compressor::Nozzle();
    auto& stream = *nozzle._behaviour;
    engine::GameObject& stray = engine::GameObject::Create("Stray", &Compressor::Level().transform());
    stray.SetLayer(compressorcleaner::kDirtLayer);
    stray.AddComponent<engine::BoxCollider>().SetSize({4.0f, 4.0f, 0.1f});
    stray.transform().SetPosition(stream.transform().Position() + stream.transform().Forward() * 0.5f);
    nozzle.OnPressed(nullptr);
    game->StepSeconds(0.2);
    EXPECT_TRUE(stream._airParticle->ActiveSelf());
    for (const auto& piece : Compressor::Level().ParticleList()) EXPECT_EQ(piece->Health(), 10);
    nozzle.OnReleased(nullptr);
    EXPECT_FALSE(stream._airParticle->ActiveSelf());
}

// Zones turn the nozzle to their guide's angles the short way round: from 350 to 10 degrees it
// passes through 0, never through 180.
TEST(Nozzle, TheRotatorTurnsTheShortWayToAZonesGuide) {
    SeededGame game(MiniGameTypes::CompressorCleaner, {.order = {LevelIDs::Ya, LevelIDs::Na}});
    game->StepSeconds(2.5);
    auto& rotator = *Compressor::Nozzle()._rotator;
    engine::Transform& swivel = *rotator._targetRotateTransform;
    swivel.SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
    rotator.Activate();
    engine::GameObject& zone = engine::GameObject::Create("Zone", &Compressor::Level().transform());
    auto& collider = zone.AddComponent<engine::BoxCollider>();
    auto& trigger = zone.AddComponent<compressorcleaner::ToolRotatorTrigger>();
    engine::GameObject& guide = engine::GameObject::Create("Guide", &zone.transform());
    guide.transform().SetLocalEulerAngles({0.0f, 10.0f, 0.0f});
    trigger.rotateGuideTransform = engine::Ref<engine::Transform>(guide.transform());
    rotator.OnTriggerEnter(collider);
    bool passedHalfTurn = false;
    for (int i = 0; i < 120; ++i) {
        game->Step();
        const float y = swivel.LocalEulerAngles().y;
        passedHalfTurn = passedHalfTurn || (y > 20.0f && y < 340.0f);
    }
    EXPECT_FALSE(passedHalfTurn);
    EXPECT_NEAR(swivel.LocalEulerAngles().y, 10.0f, 0.5f);
}

}  // namespace
}  // namespace game::test
