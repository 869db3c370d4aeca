// The glass tools in the whole game: the spray bottle's pulses while a finger is held (a short
// touch sprays nothing, a second of holding gives two sprays, a release lets a spray finish, one
// pulse sequence at a time), the bottle turning with the finger, and the squeegee facing the way
// it moves after the switch, steered by a finger still held from the spray stage.

#include <gtest/gtest.h>

#include <vector>

#include "engine/paint/ChangeCounter.h"
#include "engine/time/Time.h"
#include "tests/minigames/glasscleaning/GlassGame.h"

namespace game::test {
namespace {

using glasscleaning::GlassCleaning_FisfisController;

GlassCleaning_FisfisController& Bottle() {
    return dynamic_cast<GlassCleaning_FisfisController&>(*GlassGame::Holder().Instruments()[0]);
}

// Whether the bottle sprays at each of `frames` frames from now.
std::vector<bool> SprayFrames(GameTestWorld& game, int frames) {
    std::vector<bool> out;
    for (int i = 0; i < frames; ++i) {
        game.Step();
        out.push_back(Bottle().IsSpraying());
    }
    return out;
}

// The first and last frame of each run of spraying frames.
std::vector<std::pair<int, int>> Runs(const std::vector<bool>& frames) {
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
        if (!frames[static_cast<std::size_t>(i)]) continue;
        if (runs.empty() || runs.back().second != i - 1) runs.push_back({i, i});
        runs.back().second = i;
    }
    return runs;
}

TEST(GlassCleaningTools, TheBottleSpraysInPulsesWhileHeld) {
    GlassGame game;
    game->StepSeconds(1.0);
    // A touch of 0.2 s sprays nothing.
    game->Input().Press(0, {190, 230});
    std::vector<bool> frames = SprayFrames(*game, 12);
    game->Input().Release(0);
    auto rest = SprayFrames(*game, 40);
    frames.insert(frames.end(), rest.begin(), rest.end());
    EXPECT_TRUE(Runs(frames).empty());

    // Holding 1 s: sprays from 0.25 to 0.4 s and from 0.65 to 0.8 s (frames of 1/60 s).
    game->Input().Press(0, {190, 230});
    frames = SprayFrames(*game, 60);
    const auto runs = Runs(frames);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[0].first, 15, 2);
    EXPECT_NEAR(runs[0].second - runs[0].first, 9, 2);
    EXPECT_NEAR(runs[1].first - runs[0].first, 24, 2);
    // A release during the third spray lets it end on time; a touch at once then waits afresh.
    while (!Bottle().IsSpraying()) game->Step();
    game->Input().Release(0);
    game->Input().Press(0, {190, 230});
    frames = SprayFrames(*game, 50);
    const auto after = Runs(frames);
    ASSERT_GE(after.size(), 2u);
    EXPECT_LE(after[0].second, 10) << "the running spray ends within its 0.15 s";
    EXPECT_GE(after[1].first - after[0].second, 13) << "the next one comes a whole wait later";
    game->Input().Release(0);
}

TEST(GlassCleaningTools, TheSqueegeeTakesOverUnderAHeldFingerAndFacesTheWayItMoves) {
    GlassGame game;
    game->StepSeconds(1.0);
    game->Input().Press(0, {190, 230});
    game->Step(2);
    GlassGame::Play().Counters()[0]->SetFixedCount(1 << 20);  // a lot of spraying
    game->StepSeconds(2.2);
    ASSERT_EQ(GlassGame::Play().CurrentStageIndex(), 1);
    auto& holder = GlassGame::Holder();
    EXPECT_FALSE(holder.IsWorking()) << "the new tool waits for the next touch";
    EXPECT_TRUE(holder.Instruments()[1]->Painter()->ActiveSelf()) << "the squeegee wipes wherever it goes";
    // The held finger still steers: moving left turns the blade's forward axis to the left.
    for (int i = 1; i <= 20; ++i) {
        game->Input().Move(0, {190.0f - 4.0f * static_cast<float>(i), 230.0f});
        game->Step();
    }
    game->StepSeconds(0.3);
    engine::Transform* blade = holder.transform().Find("Squeegee/Content/Blade");
    ASSERT_NE(blade, nullptr);
    EXPECT_LT(blade->Forward().x, -0.7f);
    EXPECT_LT(holder.transform().LocalPosition().x, -0.3f);
}

}  // namespace
}  // namespace game::test
