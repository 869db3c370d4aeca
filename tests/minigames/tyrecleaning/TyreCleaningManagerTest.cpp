// The tyre-cleaning manager and its hoses in the whole game: a variant index beyond the list wraps,
// the variant's camera becomes the mini-game camera, the foam hose is stopped (with its soft
// impact) as the level starts, a finger held through the switch keeps the water hose spraying at
// once, and a lift stops the hose with a soft impact and sends it home.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/paint/ChangeCounter.h"
#include "tests/minigames/tyrecleaning/TyreGame.h"

namespace game::test {
namespace {

using engine::HapticCall;

std::size_t SoftImpacts(const engine::RecordingHapticsBackend& haptics) {
    return static_cast<std::size_t>(std::count_if(haptics.Calls().begin(), haptics.Calls().end(), [](const HapticCall& c) {
        return c.kind == HapticCall::Kind::Preset && c.preset == engine::HapticPatterns::PresetType::SoftImpact;
    }));
}

TEST(TyreCleaningManager, VariantSevenOfThreePlaysTheSecondTemplateThroughItsCamera) {
    TyreGame game({.order = {LevelIDs::Gh}});
    EXPECT_EQ(TyreGame::Play().gameObject().Name(), "TyreLevel_Gb");
    EXPECT_EQ(TyreGame::Manager().MiniGameCamera().Get(), TyreGame::Play().LevelCamera().Get());
    EXPECT_TRUE(TyreGame::Manager().HideRestartButton());
    EXPECT_EQ(TyreGame::Play().CurrentStageIndex(), 0);
}

TEST(TyreCleaningManager, AHeldFingerKeepsSprayingThroughTheSwitchAndALiftSendsTheHoseHome) {
    auto haptics = std::make_shared<engine::RecordingHapticsBackend>();
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), [&] {
        GameConfig::SetLevelOrder({LevelIDs::Ga});
        engine::Haptics::SetBackend(haptics);
    });
    game.Step(2);
    EXPECT_GE(SoftImpacts(*haptics), 1u) << "the foam hose is stopped as the level starts";
    game.StepSeconds(1.0);  // the foam hose has entered

    auto& holder = TyreGame::Holder();
    auto& foamHose = *holder.Hoses()[0];
    auto& waterHose = *holder.Hoses()[1];
    game.Input().Press(0, {190, 250});
    game.Input().Move(0, {230, 280});
    game.Step(3);
    EXPECT_TRUE(foamHose.Painter()->ActiveSelf());
    EXPECT_TRUE(foamHose.FlowParticle()->Emission().enabled);
    EXPECT_NE(holder.TargetMovementPosition(), holder.HomePosition());

    TyreGame::Play().Counters()[0]->SetFixedCount(1 << 20);  // the tyre is foamed
    game.StepSeconds(2.1);
    EXPECT_EQ(TyreGame::Play().CurrentStageIndex(), 1);
    EXPECT_EQ(holder.CurrentHose().Get(), &waterHose);
    EXPECT_TRUE(waterHose.Painter()->ActiveSelf()) << "the held finger sprays water at once";
    EXPECT_TRUE(waterHose.FlowParticle()->Emission().enabled);
    EXPECT_FALSE(foamHose.Painter()->ActiveSelf());

    game.StepSeconds(0.3);  // past the haptics cooldown of the foam hose's stop at the switch
    const std::size_t before = SoftImpacts(*haptics);
    game.Input().Release(0);
    game.StepSeconds(0.5);
    EXPECT_FALSE(waterHose.Painter()->ActiveSelf());
    EXPECT_EQ(holder.TargetMovementPosition(), holder.HomePosition());
    EXPECT_GT(SoftImpacts(*haptics), before);
    EXPECT_LT((holder.transform().LocalPosition() - holder.HomePosition()).Magnitude(), 0.05f);
}

}  // namespace
}  // namespace game::test
