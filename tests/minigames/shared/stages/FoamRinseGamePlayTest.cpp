// The foam-and-rinse stage tests with pinned counter values: the strict foam threshold for both
// measures, the rinse stage's arming above 1000 and its end in the frame it arms, one wait per
// stage however much is painted during it, the 200 and the finish after the second wait, and a
// third stage that waits for the scene's FinishCurrentStage.

#include "minigames/shared/stages/FoamRinseGamePlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Records the stage flow as an ordered list of strings: the overridden hooks append to one trace,
// so a test can compare tool switches, the score and the finish in a single sequence.
class RecordingGamePlay final : public FoamRinseGamePlay {
public:
    explicit RecordingGamePlay(FoamMeasure measure) : FoamRinseGamePlay(measure) {}
    // Begin runs from Start and not from the constructor, which leaves the rig time to hand over
    // stages, counters and thresholds after AddComponent.
    void Start() override { Begin(); }
    void FinishGamePlay() override { trace.push_back("finish"); }
    std::vector<std::string> trace;

protected:
    void SwitchTool(int stage) override { trace.push_back("tool " + std::to_string(stage)); }
    void GainFinishScore() override { trace.push_back("+200"); }
};

// Builds a game play with stageCount child stages and two pinned counters, then runs one frame so
// that the first stage is under way when the constructor returns.
struct Rig {
    explicit Rig(FoamRinseGamePlay::FoamMeasure measure, int stageCount = 2) {
        auto& root = engine::GameObject::Create("GamePlay");
        std::vector<engine::Ref<FoamRinseStageBehaviour>> stages;
        for (int i = 0; i < stageCount; ++i)
            stages.emplace_back(engine::GameObject::Create("Stage" + std::to_string(i), &root.transform())
                                    .AddComponent<FoamRinseStageBehaviour>());
        foam = &engine::GameObject::Create("Foam").AddComponent<engine::ChangeCounter>();
        rinse = &engine::GameObject::Create("Rinse").AddComponent<engine::ChangeCounter>();
        // Both counters are pinned at 0 before the first frame, so the summed measure starts from
        // 0 and the rinse stage starts unarmed.
        foam->SetFixedCount(0);
        rinse->SetFixedCount(0);
        play = &root.AddComponent<RecordingGamePlay>(measure);
        play->SetStages(stages);
        play->SetCounters({engine::Ref<engine::ChangeCounter>(*foam), engine::Ref<engine::ChangeCounter>(*rinse)});
        play->FoamingCompleteValue = 5000;
        play->WateringCompleteValue = 2000;
        // Everything above must be set before this step, because it triggers Start and with it
        // Begin; afterwards the trace already holds "tool 0".
        world.Step();
    }
    void Seconds(double s) { world.StepSeconds(s); }

    engine::test::TestWorld world;
    engine::ChangeCounter* foam = nullptr;
    engine::ChangeCounter* rinse = nullptr;
    RecordingGamePlay* play = nullptr;
};

using Measure = FoamRinseGamePlay::FoamMeasure;

TEST(FoamRinseGamePlay, TheFoamThresholdIsStrictForBothMeasures) {
    struct Case {
        Measure measure;
        std::vector<int> counts;  // counter 0, one frame each
        int measured;
        bool ends;
    };
    // Count keeps the latest value, while SummedChanges adds the size of each change between
    // frames: 0 to 2500 to 5001 gives 2500 + 2501 = 5001, one above the threshold of 5000.
    const std::vector<Case> cases = {
        {Measure::Count, {3000, 5000}, 5000, false},
        {Measure::Count, {3000, 5001}, 5001, true},
        {Measure::SummedChanges, {2500, 5000}, 5000, false},
        {Measure::SummedChanges, {2500, 5001}, 5001, true},
        {Measure::SummedChanges, {300, 0}, 600, false},  // up by 300 and back adds 600
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        Rig rig(c.measure);
        for (int count : c.counts) {
            rig.foam->SetFixedCount(count);
            // One frame per count lets the summed measure see every change; without it, 300
            // followed by 0 would look like no change at all.
            rig.world.Step();
        }
        EXPECT_EQ(rig.play->FoamMeasureValue(), c.measured);
        // StageInitialized turns false as soon as a stage ends, before the wait for the next one
        // is over, so no extra time has to pass here.
        EXPECT_EQ(!rig.play->StageInitialized(), c.ends);
    }
}

TEST(FoamRinseGamePlay, ATimeLineThroughBothStages) {
    Rig rig(Measure::Count);
    EXPECT_EQ(rig.play->trace, std::vector<std::string>{"tool 0"});
    EXPECT_TRUE(rig.play->Stages()[0]->gameObject().ActiveSelf());
    EXPECT_FALSE(rig.play->Stages()[1]->gameObject().ActiveSelf());

    rig.foam->SetFixedCount(9000);
    rig.world.Step();
    rig.foam->SetFixedCount(9500);  // painting on during the wait starts no second wait
    // The two checks at 1.9 and 2.1 seconds bracket the wait. A wait restarted by the change to
    // 9500 would still be accepted by neither a missing nor a doubled "tool 1" below.
    rig.Seconds(1.9);
    EXPECT_EQ(rig.play->trace.size(), 1u);
    rig.Seconds(0.2);
    EXPECT_EQ(rig.play->trace, (std::vector<std::string>{"tool 0", "tool 1"}));
    EXPECT_EQ(rig.play->CurrentStageIndex(), 1);
    EXPECT_TRUE(rig.play->Stages()[1]->gameObject().ActiveSelf());
    EXPECT_EQ(rig.play->Stages()[1]->GamePlay().Get(), rig.play);

    // 2500 is above 1000, which arms the stage, but not below 2000, so arming and ending can be
    // checked apart.
    rig.rinse->SetFixedCount(2500);
    rig.world.Step();
    EXPECT_TRUE(rig.play->RinseArmed());
    rig.rinse->SetFixedCount(2000);  // not below 2000
    rig.Seconds(0.5);
    EXPECT_TRUE(rig.play->StageInitialized());
    rig.rinse->SetFixedCount(1999);
    rig.world.Step();
    EXPECT_FALSE(rig.play->StageInitialized());
    rig.Seconds(1.9);
    EXPECT_EQ(rig.play->trace.back(), "tool 1");
    rig.Seconds(0.2);
    // With two stages the second wait leads to the score and then the finish, with no further tool
    // switch in between.
    EXPECT_EQ(rig.play->trace, (std::vector<std::string>{"tool 0", "tool 1", "+200", "finish"}));
    rig.Seconds(3.0);
    EXPECT_EQ(rig.play->trace.size(), 4u) << "nothing after the finish";
}

TEST(FoamRinseGamePlay, TheRinseStageArmsOnlyAboveOneThousandAndMayEndInThatFrame) {
    Rig rig(Measure::Count);
    rig.foam->SetFixedCount(5001);
    rig.Seconds(2.1);
    // Arming matters because the rinse counter starts at 0, already below 2000; without it the
    // stage would end before any foam was rinsed. Exactly 1000 does not arm it.
    rig.rinse->SetFixedCount(1000);  // below 2000, but never above 1000
    rig.Seconds(1.0);
    EXPECT_FALSE(rig.play->RinseArmed());
    EXPECT_TRUE(rig.play->StageInitialized());
    // 1001 is above 1000 and below 2000, so one frame both arms the stage and ends it.
    rig.rinse->SetFixedCount(1001);
    rig.world.Step();
    EXPECT_TRUE(rig.play->RinseArmed());
    EXPECT_FALSE(rig.play->StageInitialized());
}

TEST(FoamRinseGamePlay, AThirdStageWaitsForTheScene) {
    Rig rig(Measure::Count, 3);
    rig.foam->SetFixedCount(6000);
    rig.Seconds(2.1);
    rig.rinse->SetFixedCount(5000);
    // This frame has to see 5000 before the count drops: going straight from 0 to 100 would never
    // pass 1000, and the stage would stay unarmed.
    rig.world.Step();
    rig.rinse->SetFixedCount(100);
    rig.Seconds(2.2);
    // The score belongs to the end of the rinse stage and not to the finish, so it comes before
    // the switch to the third tool.
    EXPECT_EQ(rig.play->trace, (std::vector<std::string>{"tool 0", "tool 1", "+200", "tool 2"}));
    rig.Seconds(5.0);
    EXPECT_EQ(rig.play->trace.back(), "tool 2") << "no test in stage 2";
    // The finish is recorded during this call, with no frame stepped and no wait, unlike the ends
    // of the first two stages.
    rig.play->CurrentStage()->FinishCurrentStage();
    EXPECT_EQ(rig.play->trace.back(), "finish");
}

}  // namespace
}  // namespace game
