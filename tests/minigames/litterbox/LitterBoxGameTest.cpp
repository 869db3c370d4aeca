// The litter-box mini-game in the game test world: the intro that holds the scoop back, the scoop
// following the finger at the sand's height, its tilt and its scraping rattle (and the player's
// vibration switch), the disposal box counting each clump once, the finish paid once, and the
// clumps on real physics: pushed by the scoop over the sand's edge into the drawer, the same on
// every run of the same play.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/data/GameData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "minigames/litterbox/LitterBoxMinigameManager.h"
#include "minigames/litterbox/LitterBoxScene.h"
#include "minigames/litterbox/LitterSandBox.h"
#include "minigames/litterbox/PoopScoopController.h"
#include "minigames/litterbox/SandVibrator.h"
#include "tests/support/MathAssertions.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/ToolGameStart.h"
#include "tests/support/minigames/LitterBoxPlayer.h"
#include "tests/support/minigames/Payments.h"

namespace game::test {
namespace {

using engine::HapticCall;
using engine::Vector3;
using litterbox::LitterBoxMinigameManager;
using litterbox::LitterSandBox;
using litterbox::PoopScoopController;

// The litter-box level Ha (then Na) on a fresh data directory, with a recording haptics backend.
struct LitterGame {
    explicit LitterGame(bool vibrationOn = true)
        : game(dir.Path(), [this, vibrationOn] {
              SeedToolGame(MiniGameTypes::LitterBox, {.order = {LevelIDs::Ha, LevelIDs::Na}})();
              engine::PlayerPrefs::SetInt(GameData::VIBRATIONKEY, vibrationOn ? 1 : 0);
              engine::Haptics::SetBackend(haptics);
          }) {
        game.Step(2);
    }
    static LitterBoxMinigameManager& Manager() {
        auto* manager = dynamic_cast<LitterBoxMinigameManager*>(GameTestWorld::CurrentMiniGame().Get());
        if (!manager) throw std::logic_error("the litter-box mini-game is not running");
        return *manager;
    }
    static PoopScoopController& Scoop() { return *Manager().Controller; }
    static LitterSandBox& Box() { return *Manager().SandBox; }
    // Until the intro has ended and the scoop listens to the finger.
    void RunIntro() { ASSERT_TRUE(game.RunUntil([] { return Scoop().IsSubscribed(); }, 2.0)); }
    int Rattles() const { return static_cast<int>(haptics->Count(HapticCall::Kind::Advanced)); }
    // Drops `clump` into the drawer from just above its trigger volume.
    void DropIntoDrawer(engine::GameObject& clump, float x = 0.0f) {
        auto* body = clump.GetComponent<engine::Rigidbody>();
        body->SetPosition({x, -0.1f, (litterbox::kSlotEdge + litterbox::kTrayFar) * 0.5f});
        body->SetVelocity(Vector3::zero);
        game.StepSeconds(0.5);
    }

    TempDataDirectory dir;
    std::shared_ptr<engine::RecordingHapticsBackend> haptics = std::make_shared<engine::RecordingHapticsBackend>();
    GameTestWorld game;
};

TEST(LitterBoxScoop, WaitsForTheIntroThenFollowsTheFingerAtTheSandsHeight) {
    LitterGame g;
    PoopScoopController& scoop = LitterGame::Scoop();
    EXPECT_FALSE(scoop.Enabled());
    // During the intro a drag moves nothing: the scoop is not listening yet.
    g.game.Input().Press(0, {270, 300});
    g.game.Input().Move(0, {320, 330});
    g.game.Step(3);
    EXPECT_FALSE(scoop.IsSubscribed());
    EXPECT_EQ(scoop.CharModelPos(), Vector3::zero);
    g.game.Input().Release(0);

    g.RunIntro();
    EXPECT_TRUE(scoop.Enabled());
    EXPECT_FALSE(LitterGame::Manager().transform().Find("Level")->gameObject().GetComponent<engine::Animator>()->Enabled());
    engine::test::ExpectNear(scoop.CharacterModel->transform().Position(), Vector3::zero);

    // 50 px right and 30 px up move the target 0.5 along x and 0.3 along z, at height 0; the model
    // glides after it.
    g.game.Input().Press(0, {270, 300});
    g.game.Input().Move(0, {320, 330});
    g.game.Step(2);
    engine::test::ExpectNear(scoop.Target()->Position(), {0.5f, 0.0f, 0.3f});
    g.game.StepSeconds(1.0);
    engine::test::ExpectNear(scoop.CharacterModel->transform().Position(), {0.5f, 0.0f, 0.3f}, 1e-3f);
}

TEST(LitterBoxScoop, TiltsByThirtyFiveDegreesPerUnitFromTheMiddleOfItsBounds) {
    struct Case {
        float x, z;
        Vector3 last, expected;
    };
    const Vector3 last{3.0f, 0.0f, -4.0f};
    for (const Case& c : {Case{0.0f, 0.0f, last, {3.0f, 12.181f, -4.0f}},    // at the middle: kept
                          Case{1.0f, 0.0f, last, {-35.0f, 12.181f, -4.0f}},   // the bounds +-1 give
                          Case{-1.0f, -1.0f, last, {35.0f, 12.181f, 35.0f}},  // at most 35 degrees
                          Case{0.25f, 1.0f, last, {-8.75f, 12.181f, -35.0f}}}) {
        engine::test::ExpectNear(PoopScoopController::TiltFor(c.x, c.z, 0.0f, 0.0f, c.last), c.expected);
    }

    LitterGame g;
    g.RunIntro();
    PoopScoopController& scoop = LitterGame::Scoop();
    engine::Transform& body = scoop.PoopScoop->transform();
    const engine::Quaternion start = body.LocalRotation();
    g.game.Input().Press(0, {270, 300});
    g.game.Step(2);
    const float mz = (litterbox::kScoopZMin + litterbox::kScoopZMax) * 0.5f;
    EXPECT_EQ(body.LocalRotation(), start) << "the scene's pose is the first touch's tilt";
    // Far right and far up: the target stops on the bounds, the tilts stay within 35 degrees.
    g.game.Input().Move(0, {470, 600});
    g.game.Step(2);
    const Vector3 tilt = scoop.TiltAngles();
    EXPECT_NEAR(tilt.x, -litterbox::kScoopXMax * 35.0f, 1e-3f);
    EXPECT_NEAR(tilt.z, (mz - litterbox::kScoopZMax) * 35.0f, 1e-3f);
    EXPECT_LT(std::fabs(tilt.x), 35.0f);
    EXPECT_LT(std::fabs(tilt.z), 35.0f);
    EXPECT_LT(engine::Quaternion::Angle(body.LocalRotation(), engine::Quaternion::Euler(tilt)), 0.01f);

    // Bounds wider than about 20.9 units: a drag far enough left gives a tilt above 365 degrees,
    // and the rest of that frame's step (the z tilt, the body, the rattle) is skipped.
    scoop.SetBounds(-30.0f, 30.0f, -1.0f, 1.0f);
    const engine::Quaternion before = body.LocalRotation();
    g.game.Input().Move(0, {470 - 1400, 600});
    g.game.Step(2);
    EXPECT_GT(scoop.TiltAngles().x, 365.0f);
    EXPECT_EQ(body.LocalRotation(), before);
}

TEST(LitterBoxScoop, RattlesEveryQuarterSecondWhileTheLastDragWasFast) {
    LitterGame g;
    g.RunIntro();
    auto& fingers = g.game.Input();
    fingers.Press(0, {270, 300});
    g.game.Step(2);
    EXPECT_EQ(g.haptics->Count(HapticCall::Kind::Preset), 1u) << "the press's heavy impact";
    EXPECT_EQ(g.haptics->Calls().back().preset, engine::HapticPatterns::PresetType::HeavyImpact);

    // A fast drag, then the finger holds still: still "dragging", a rattle every 0.25 s.
    fingers.Move(0, {275, 300});
    g.game.Step(1);
    EXPECT_TRUE(LitterGame::Scoop().OnDragging());
    g.game.StepSeconds(1.01);
    EXPECT_EQ(g.Rattles(), 4);
    const engine::AdvancedPattern& pattern = g.haptics->Calls().back().advanced;
    EXPECT_EQ(pattern.ahap, litterbox::kSandAhap);
    EXPECT_EQ(pattern.timingsMs, (std::vector<std::int64_t>{0, 40, 40, 80}));
    EXPECT_EQ(pattern.amplitudes, (std::vector<int>{0, 40, 0, 80}));
    EXPECT_EQ(pattern.rumbleLowAmplitudes, pattern.amplitudes);
    EXPECT_EQ(pattern.rumbleHighAmplitudes, pattern.amplitudes);
    EXPECT_FALSE(pattern.repeat);
    EXPECT_EQ(pattern.fallback, engine::HapticPatterns::PresetType::LightImpact);

    // A slow drag (1 px) ends the rattling; after a pause the first fast drag rattles at once.
    fingers.Move(0, {276, 300});
    g.game.StepSeconds(1.0);
    EXPECT_EQ(g.Rattles(), 4);
    fingers.Move(0, {290, 300});
    g.game.Step(1);
    EXPECT_EQ(g.Rattles(), 5);
    // The release ends it too.
    fingers.Release(0);
    g.game.StepSeconds(1.0);
    EXPECT_EQ(g.Rattles(), 5);
}

TEST(LitterBoxScoop, PlaysNoRattleWhileThePlayerHasSwitchedVibrationOff) {
    LitterGame g(false);
    g.RunIntro();
    g.game.Input().Press(0, {270, 300});
    g.game.Step(1);
    g.game.Input().Move(0, {280, 300});
    g.game.StepSeconds(1.0);
    EXPECT_TRUE(LitterGame::Scoop().OnDragging());
    g.DropIntoDrawer(*LitterGame::Manager().Sands[0]);
    EXPECT_EQ(LitterGame::Box().CollectedItem(), 1);
    EXPECT_EQ(g.Rattles(), 0);
}

// The end lets go of the finger and stops the haptics: a scoop that was dragging fast rattles no
// more, and a drag no longer moves it.
TEST(LitterBoxScoop, StopsRattlingAndFollowingAtTheFinish) {
    LitterGame g;
    g.RunIntro();
    auto& fingers = g.game.Input();
    fingers.Press(0, {270, 300});
    g.game.Step(1);
    fingers.Move(0, {280, 300});
    g.game.Step(1);
    LitterGame::Manager().FinishGame();
    const int rattles = g.Rattles();
    const Vector3 target = LitterGame::Scoop().Target()->Position();
    EXPECT_EQ(g.haptics->Calls().back().kind, HapticCall::Kind::StopAll);
    fingers.Move(0, {300, 320});
    g.game.StepSeconds(0.7);
    EXPECT_EQ(g.Rattles(), rattles);
    EXPECT_EQ(LitterGame::Scoop().Target()->Position(), target);
}

TEST(LitterBoxDrawer, CountsEachClumpOnceAndFinishesOncePaidOnce) {
    LitterGame g;
    LitterBoxMinigameManager& manager = LitterGame::Manager();
    LitterSandBox& box = LitterGame::Box();
    const Payments payments(manager);
    int finished = 0;
    const engine::Subscription counting = box.CleaningFinished.Subscribe([&] { ++finished; });
    ASSERT_EQ(manager.TotalSands(), litterbox::kClumpCount);

    engine::GameObject& first = *manager.Sands[0];
    g.DropIntoDrawer(first);
    EXPECT_EQ(first.Layer(), LitterSandBox::kCollectedLayer);
    EXPECT_EQ(box.CollectedItem(), 1);
    EXPECT_EQ(g.Rattles(), 1);
    // Out and in again: it is on the collected layer now and counts no more.
    first.GetComponent<engine::Rigidbody>()->SetPosition({0.0f, 0.3f, 0.5f});
    g.game.StepSeconds(0.5);
    g.DropIntoDrawer(first);
    EXPECT_EQ(box.CollectedItem(), 1);
    // Something that is not a clump is ignored.
    engine::GameObject& toy = engine::GameObject::Create("Toy");
    toy.AddComponent<engine::BoxCollider>().SetSize({0.1f, 0.1f, 0.1f});
    toy.AddComponent<engine::Rigidbody>();
    g.DropIntoDrawer(toy);
    EXPECT_EQ(box.CollectedItem(), 1);

    for (int i = 1; i < litterbox::kClumpCount; ++i)
        g.DropIntoDrawer(*manager.Sands[static_cast<std::size_t>(i)], -0.8f + 0.2f * static_cast<float>(i));
    EXPECT_EQ(box.CollectedItem(), litterbox::kClumpCount);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(payments.Paid(), std::vector<int>{LitterBoxMinigameManager::kFinishScore});
    EXPECT_TRUE(LitterGame::Scoop().IsDisposed());
    EXPECT_TRUE(manager.CleanParticle->ActiveSelf());

    // The scene asks for the finish again: nothing more is paid, and the level ends 0.75 s after
    // the first.
    box.SetCollectedItem(litterbox::kClumpCount);
    manager.FinishGame();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(payments.Paid(), std::vector<int>{LitterBoxMinigameManager::kFinishScore});
    EXPECT_FALSE(manager.IsFinished());
    g.game.StepSeconds(0.35);
    EXPECT_TRUE(manager.IsFinished());
}

TEST(LitterBoxDrawer, WithoutClumpsTheLevelNeverEnds) {
    LitterGame g;
    LitterBoxMinigameManager& manager = LitterGame::Manager();
    engine::GameObject& clump = *manager.Sands[0];
    manager.Sands.clear();
    g.DropIntoDrawer(clump);
    EXPECT_EQ(LitterGame::Box().CollectedItem(), 1);
    g.game.StepSeconds(1.0);
    EXPECT_FALSE(manager.IsFinished());
}

// The scoop pushed straight up the box from its start pushes the clump ahead of it across the
// sand and over the edge into the drawer, where it is counted; the clumps off its path stay put.
TEST(LitterBoxPhysics, TheScoopPushesAClumpOverTheEdgeIntoTheDrawer) {
    LitterGame g;
    g.RunIntro();
    LitterBoxMinigameManager& manager = LitterGame::Manager();
    engine::GameObject& ahead = *manager.Sands[3];  // at (0.10, 0.50)
    const Vector3 aside = manager.Sands[0]->transform().Position();
    auto& fingers = g.game.Input();
    fingers.Press(0, {270, 300});
    fingers.Move(0, {280, 300});  // the scoop's middle behind the clump
    g.game.StepSeconds(0.5);
    for (int i = 1; i <= 70; ++i) {  // 1.4 units up at 1.2 units per second
        fingers.Move(0, {280, 300.0f + 2.0f * static_cast<float>(i)});
        g.game.Step(1);
        if (i == 50) {
            const Vector3 p = ahead.transform().Position();
            EXPECT_GT(p.z, 0.75f) << "pushed along";
            EXPECT_NEAR(p.y, litterbox::kClumpSize * 0.5f, 0.02f) << "on the sand";
        }
    }
    g.game.StepSeconds(1.0);
    EXPECT_EQ(ahead.Layer(), LitterSandBox::kCollectedLayer);
    EXPECT_LT(ahead.transform().Position().y, litterbox::kDrawerFloor + litterbox::kClumpSize);
    EXPECT_GE(LitterGame::Box().CollectedItem(), 1);
    engine::test::ExpectNear(manager.Sands[0]->transform().Position(), aside, 1e-3f);
}

// A quick flick (the finger jumps the whole box in one frame): the scoop's blade still meets the
// clump ahead and carries it along instead of passing through it.
TEST(LitterBoxPhysics, AQuickFlickPushesTheClumpInsteadOfPassingThroughIt) {
    LitterGame g;
    g.RunIntro();
    engine::GameObject& ahead = *LitterGame::Manager().Sands[3];  // at (0.10, 0.50)
    auto& fingers = g.game.Input();
    fingers.Press(0, {280, 300});
    g.game.Step(2);
    fingers.Move(0, {280, 430});  // the target jumps from z 0 to its far bound
    g.game.StepSeconds(1.0);
    const Vector3 p = ahead.transform().Position();
    EXPECT_GT(p.z, LitterGame::Scoop().CharacterModel->transform().Position().z) << "still ahead of the scoop's back";
    EXPECT_GT(p.z, 1.0f) << "carried along";
}

// The clumps' places after the same play.
std::vector<Vector3> PlayFor(double seconds, int& framesToEnd) {
    LitterGame g;
    LitterBoxPlayer player;
    std::vector<Vector3> places;
    framesToEnd = -1;
    for (int frame = 0; frame < 60 * 40 && framesToEnd < 0; ++frame) {
        if (LevelEndShows()) framesToEnd = frame;
        player.BeforeFrame(g.game.Input());
        g.game.Step();
        if (frame == static_cast<int>(seconds * 60))
            for (const auto& clump : LitterGame::Manager().Sands) places.push_back(clump->transform().Position());
    }
    return places;
}

TEST(LitterBoxPhysics, TheSamePlayGivesTheSameClumpsOnEveryRun) {
    int firstEnd = 0, secondEnd = 0;
    const std::vector<Vector3> first = PlayFor(12.0, firstEnd);
    const std::vector<Vector3> second = PlayFor(12.0, secondEnd);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(litterbox::kClumpCount));
    EXPECT_EQ(first, second);  // bit for bit
    EXPECT_GT(firstEnd, 0);
    EXPECT_EQ(firstEnd, secondEnd);
}

}  // namespace
}  // namespace game::test
