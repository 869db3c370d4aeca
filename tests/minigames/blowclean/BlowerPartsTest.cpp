// The blower's parts on small fixtures with real physics: the magnet's force table, its contacts,
// its every-third-frame step (a touch between two steps goes unnoticed), a fast piece taken
// without a push, the list walk that passes the piece after one taken out; the mover's drag blend
// and damped follow inside its bounds, its press and release, and its dispose; the manager's count
// of disappearing pieces with few pieces or none.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "minigames/blowclean/BlowCleanMiniGameManager.h"
#include "minigames/blowclean/Dust.h"
#include "minigames/blowclean/DustBlowerInputManager.h"
#include "minigames/blowclean/DustBlowerMagnet.h"
#include "minigames/blowclean/DustBlowerMover.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"
#include "tests/support/MathAssertions.h"

namespace game::blowclean {
namespace {

using engine::Vector3;
constexpr double kStep = 0.02;  // one fixed step per frame

// ForceOn is called directly with plain numbers, with no world or physics step, so this table pins
// the formula alone. The piece sits 2 units away, slightly beyond the outer radius of 1.9, and
// still gets a force in all four modes.
TEST(DustBlowerMagnet, ForceTable) {
    const float F = 1500.0f, inner = 0.75f, outer = 1.9f;
    const Vector3 magnet{0, 0, 0};
    const Vector3 piece{2, 0, 0};  // d = 2; u = (-1, 0, 0)
    // S is the realism strength. Here it is |2 - (1.5 + 1.9)| / 1.9 x 1500, about 1105, so it
    // depends on the distance, while the plain modes use the full F.
    const float S = std::fabs(2.0f - (2 * inner + outer)) / outer * F;
    struct Case {
        bool attract, realism;
        Vector3 expected;
    };
    // The upward part is F/2 in each row but one: plain realism negates the whole vector, so that
    // piece is pressed down. Swapping the sign of only the horizontal part would break the second
    // row.
    const std::vector<Case> cases = {
        {false, false, {F, F / 2, 0}},  // plain: up and away from the magnet
        {false, true, {S, -F / 2, 0}},  // realism: -(up F/2 + u S)
        {true, false, {-F, F / 2, 0}},  // attract: up F/2 + u F
        {true, true, {-S, F / 2, 0}},   // attract, realism: up F/2 + u S
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "attract " << c.attract << " realism " << c.realism);
        engine::test::ExpectNear(
            DustBlowerMagnet::ForceOn(piece, magnet, F, inner, outer, c.attract, c.realism), c.expected,
            1e-2f);
    }
    // 0.75 has an exact float value, so this really tests the boundary itself, and the result can
    // be compared with exact equality.
    EXPECT_EQ(DustBlowerMagnet::ForceOn({0.75f, 0, 0}, magnet, F, inner, outer, false, false), Vector3::zero)
        << "no force at or within the inner radius";
    // At 0.8, just outside the inner radius, the force is already the full F: the plain mode has
    // no ramp between the two radii. The offset along z also shows that the direction follows the
    // piece and is not tied to x.
    engine::test::ExpectNear(DustBlowerMagnet::ForceOn({0, 0, 0.8f}, magnet, F, inner, outer, false, false),
                             {0, F / 2, F}, 1e-2f);
}

// A floor, a magnet (kinematic, trigger sphere of radius 0.3 at its position) and dust pieces.
struct MagnetFixture {
    MagnetFixture() {
        auto& floor = engine::GameObject::Create("Floor");
        // The centre is half the slab's thickness below zero, so the floor's top is at y 0. A
        // piece 0.1 high placed at y 0.05 therefore starts resting on it instead of falling or
        // overlapping.
        floor.transform().SetPosition({0, -0.05f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({20, 0.1f, 20});
        auto& m = engine::GameObject::Create("Magnet");
        // The magnet starts far from the origin, where the tests put their pieces, so nothing is
        // listed until a test moves it there with PutMagnetAt.
        m.transform().SetPosition(kAway);
        auto& sphere = m.AddComponent<engine::SphereCollider>();
        sphere.SetIsTrigger(true);
        sphere.SetRadius(0.3f);
        auto& body = m.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        magnet = &m.AddComponent<DustBlowerMagnet>();
        magnet->SetMagnetForce(6.0f);
        // The inner radius of 0.1 is smaller than the 0.15 to 0.2 side offsets used below, so
        // those pieces lie outside the zone without force yet inside the 0.3 trigger.
        magnet->SetRadii(0.1f, 1.9f);
        magnet->Initialize({});
    }

    Dust& Piece(const Vector3& at) {
        auto& go = engine::GameObject::Create("Dust_" + std::to_string(pieces.size()));
        go.transform().SetPosition(at);
        go.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.1f, 0.2f});
        go.AddComponent<engine::Rigidbody>().SetMass(0.04f);
        Dust& dust = go.AddComponent<Dust>();
        dust.Initialize();
        // The event comes when a piece starts to shrink, not when it is destroyed, so startedAt
        // holds the frame on which the magnet took it. The lambda captures this fixture, which
        // must therefore stay at one address while pieces can still report.
        dust.OnDisappeared.Subscribe(dust, [this](Dust& d) { startedAt[&d] = engine::Time::FrameCount(); });
        pieces.push_back(&dust);
        return dust;
    }

    // Frame time equals the fixed step, so each frame runs one physics step. The tests about every
    // third frame rely on that to count contacts and magnet steps in the same unit.
    void Step(int frames = 1) { rig.world.Step(frames, kStep); }
    // Runs frames until the one just run has a number that leaves `remainder` modulo 3.
    void StepUntilFrameRemainder(int remainder) {
        // At least one frame always runs, even when the remainder already matches. Called at frame
        // 60 with remainder 0 it stops at 63, which lets a test ask for the next magnet step by
        // repeating the call.
        do Step();
        while (engine::Time::FrameCount() % 3 != remainder);
    }
    void PutMagnetAt(const Vector3& at) { magnet->transform().SetPosition(at); }

    static constexpr Vector3 kAway{10, 0.1f, 10};
    // Declared before the pointers into its world, so it is destroyed after them. The raw pointers
    // in pieces are not removed when a piece is destroyed; the fixture uses only their number, for
    // names.
    test::ToolTestRig rig;
    DustBlowerMagnet* magnet = nullptr;
    std::vector<Dust*> pieces;
    std::map<const Dust*, std::int64_t> startedAt;
};

TEST(DustBlowerMagnet, OffUntilEnabledThenBlowsTouchingPiecesUpAndAwayOnEveryThirdFrame) {
    MagnetFixture f;
    Dust& dust = f.Piece({0.2f, 0.05f, 0});
    f.Step(60);  // settled
    f.PutMagnetAt({0, 0.1f, 0});
    f.Step(30);
    // Contacts are collected while the magnet is still off. Enabling it later can thus act on
    // pieces that were already touching, without a new contact.
    EXPECT_EQ(f.magnet->CurrentCollectibles().size(), 1u);
    EXPECT_FALSE(dust.IsDisappearing()) << "the magnet is off before the first press";

    f.magnet->Enable();
    // Three consecutive frames hold exactly one multiple of 3, so one magnet step is certain
    // whatever the current frame number is.
    f.Step(3);
    ASSERT_TRUE(dust.IsDisappearing());
    EXPECT_EQ(f.startedAt[&dust] % 3, 0) << "the magnet acts on frames whose number is a multiple of 3";
    f.Step();
    const Vector3 v = dust.Rigidbody()->Velocity();
    EXPECT_GT(v.x, 1.0f) << "pushed away from the magnet";
    EXPECT_GT(v.y, 0.3f) << "and up";
    EXPECT_NEAR(dust.transform().LocalScale().x, 1.0f, 0.2f) << "it counts as it starts to shrink";
    // The piece destroys its object when the shrink ends, which leaves the dust reference
    // dangling. The Ref can still be tested afterwards, so only it is used from here on.
    const engine::Ref<engine::GameObject> piece(dust.gameObject());
    f.Step(60);
    EXPECT_FALSE(piece) << "gone once the 1 s shrink has ended";
}

TEST(DustBlowerMagnet, APieceTouchingOnlyBetweenTwoMagnetStepsIsNotAffected) {
    MagnetFixture f;
    Dust& dust = f.Piece({0, 0.05f, 0});
    f.magnet->Enable();
    f.Step(60);
    // The step of frame 3k has run; the touch begins in 3k+1 and ends in 3k+2.
    f.StepUntilFrameRemainder(0);
    // The magnet step of this frame number has already run, so the next two frames are free of
    // one: the first lists the piece, the second drops it again.
    f.PutMagnetAt({0, 0.1f, 0});
    f.Step();
    EXPECT_EQ(f.magnet->CurrentCollectibles().size(), 1u);
    f.PutMagnetAt(MagnetFixture::kAway);
    f.Step();
    EXPECT_TRUE(f.magnet->CurrentCollectibles().empty());
    // Six frames contain two magnet steps, both with an empty list, so a late reaction to the
    // short touch would show up here.
    f.Step(6);
    EXPECT_FALSE(dust.IsDisappearing());
    engine::test::ExpectNear(dust.Rigidbody()->Velocity(), Vector3::zero, 1e-3f);
}

TEST(DustBlowerMagnet, AFastPieceDisappearsWithoutAPushAndThePieceAfterItWaitsOneStep) {
    MagnetFixture f;
    f.Piece({0.15f, 0.05f, 0});
    f.Piece({-0.15f, 0.05f, 0});
    f.Step(60);
    f.magnet->Enable();
    f.StepUntilFrameRemainder(0);
    f.PutMagnetAt({0, 0.1f, 0});
    f.Step();  // both listed
    ASSERT_EQ(f.magnet->CurrentCollectibles().size(), 2u);
    // The order of the list comes from the contacts, not from the order of creation, so the roles
    // are given by index. The fast piece has to be the first, because the test is about the one
    // listed after it.
    Dust& fast = *f.magnet->CurrentCollectibles()[0];
    Dust& resting = *f.magnet->CurrentCollectibles()[1];
    // The speed is along z while the pieces lie to either side of the magnet on x. A push would
    // show as x velocity, which is what the check below looks at. In the two frames before the
    // magnet step it slides only about 0.02, so it stays in reach.
    fast.Rigidbody()->SetVelocity({0, 0, 0.5f});
    f.StepUntilFrameRemainder(0);
    EXPECT_TRUE(fast.IsDisappearing());
    EXPECT_NEAR(fast.Rigidbody()->Velocity().x, 0.0f, 0.05f) << "taken without a push";
    EXPECT_FALSE(resting.IsDisappearing()) << "the walk passed it after taking the fast one out";
    f.StepUntilFrameRemainder(0);
    EXPECT_TRUE(resting.IsDisappearing()) << "the next magnet step takes it";
}

TEST(DustBlowerMagnet, KinematicPiecesAreSkippedAndDestroyedOnesLeaveTheList) {
    MagnetFixture f;
    Dust& held = f.Piece({0.15f, 0.05f, 0});
    held.Rigidbody()->SetIsKinematic(true);
    Dust& doomed = f.Piece({-0.15f, 0.05f, 0});
    f.Step(30);
    f.PutMagnetAt({0, 0.1f, 0});
    f.Step(2);
    ASSERT_EQ(f.magnet->CurrentCollectibles().size(), 2u);
    // The piece is destroyed while it is still listed, so the next magnet step meets a dead entry.
    // The doomed reference must not be used after this line.
    engine::Object::DestroyImmediate(doomed.gameObject());
    f.magnet->Enable();
    f.Step(3);
    EXPECT_FALSE(held.IsDisappearing());
    ASSERT_EQ(f.magnet->CurrentCollectibles().size(), 1u);
    // The kinematic piece is passed over but keeps its place in the list; only the destroyed one
    // is dropped.
    EXPECT_EQ(f.magnet->CurrentCollectibles()[0].Get(), &held);
}

// The blower on a relay: the mover, its air stream and a magnet, driven by simulated fingers.
struct MoverFixture {
    MoverFixture() {
        auto& blower = engine::GameObject::Create("Blower");
        blower.transform().SetPosition({0, 0.14f, 0});
        auto& stream = engine::GameObject::Create("AirStream", &blower.transform());
        auto& m = engine::GameObject::Create("Magnet", &blower.transform());
        magnet = &m.AddComponent<DustBlowerMagnet>();
        mover = &blower.AddComponent<DustBlowerMover>();
        mover->SetParticle(&stream);
        // One pixel of drag is 0.02 units, so 10 pixels move the target by 0.2. The bounds on the
        // next line are x from -1 to 1 and z from -0.5 to 1.5.
        mover->SetStepSize(0.02f);
        mover->SetBounds(-1, 1, -0.5f, 1.5f);
        mover->Initialize(&input, magnet);
        particle = &stream;
        rig.world.Step(1, kStep);  // the input surface starts listening
    }
    Vector3 Blower() const { return mover->transform().Position(); }

    test::ToolTestRig rig;
    // This initializer uses rig, so rig has to stay declared above it: members are initialized in
    // the order of their declaration.
    DustBlowerInputManager& input = rig.MakeSurfaceWith<DustBlowerInputManager>();
    DustBlowerMover* mover = nullptr;
    DustBlowerMagnet* magnet = nullptr;
    engine::GameObject* particle = nullptr;
};

// One drag frame written out: the blend toward the clamped self-relative target by dt x smooth
// (at most all the way), then one damped step toward it with smoothing time 0.075 s.
TEST(DustBlowerMover, EachDragBlendsTowardTheClampedTargetAndTheFrameDampsAfterIt) {
    struct Case {
        const char* name;
        float smooth;
        engine::Vector2 drag;  // pixels, in one event
        Vector3 target;
    };
    // The second case asks for 80 x 0.02 = 1.6 on x and -1.2 on z, and both are cut to the bounds.
    // The third has 0.02 x 100 = 2 as its blend fraction, capped at 1, so the blower is on the
    // target within that frame. The height stays at 0.14 throughout.
    const std::vector<Case> cases = {
        {"10 px right, 5 up", 10.0f, {10, 5}, {0.2f, 0.14f, 0.1f}},
        {"beyond the x and z bounds", 10.0f, {80, -60}, {1.0f, 0.14f, -0.5f}},
        {"a blend fraction above 1 counts as 1", 100.0f, {10, 0}, {0.2f, 0.14f, 0}},
    };
    const float dt = static_cast<float>(kStep);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoverFixture f;
        f.mover->SetSmooth(c.smooth);
        // The press gets a frame of its own, so that the move after it arrives as one drag event
        // with exactly the offset of the case.
        f.rig.fingers.Press(0, {200, 300});
        f.rig.world.Step(1, kStep);
        ASSERT_TRUE(f.particle->ActiveSelf()) << "the air shows while the finger is down";
        f.rig.fingers.Move(0, engine::Vector2(200, 300) + c.drag);
        f.rig.world.Step(1, kStep);
        engine::test::ExpectNear(f.mover->TargetMovementPosition(), c.target, 1e-5f);
        // With smooth 10 the fraction is 0.02 x 10 = 0.2, so the first case goes from x 0 to 0.04
        // before any damping. The damped step then starts from that blended point; doing the two
        // in the other order would give a different position.
        const Vector3 blended = Vector3::Lerp({0, 0.14f, 0}, c.target, std::min(dt * c.smooth, 1.0f));
        Vector3 velocity;
        const Vector3 expected =
            Vector3::SmoothDamp(blended, c.target, velocity, 0.075f, engine::Mathf::Infinity, dt);
        engine::test::ExpectNear(f.Blower(), expected, 1e-5f);
        // 30 frames are 0.6 s, eight times the smoothing time, enough to settle on the target
        // without further drags.
        f.rig.world.Step(30, kStep);
        engine::test::ExpectNear(f.Blower(), c.target, 1e-3f);
    }
}

TEST(DustBlowerMover, DraggingBackLeavesABoundAtOnce) {
    MoverFixture f;
    f.rig.fingers.Press(0, {200, 300});
    f.rig.fingers.Move(0, {400, 300});  // 200 px: far past x 1
    f.rig.world.Step(40, kStep);
    EXPECT_NEAR(f.Blower().x, 1.0f, 1e-3f);
    // The target is counted from the blower, not from the finger's total travel. The first drag
    // asked for x 4 and was held at 1, so 10 pixels back give 1 - 0.2 = 0.8. A total kept
    // unclamped would give 3.8 and leave the blower stuck at the bound.
    f.rig.fingers.Move(0, {390, 300});  // back 10 px
    f.rig.world.Step(2, kStep);
    EXPECT_NEAR(f.mover->TargetMovementPosition().x, f.Blower().x, 0.2f);
    EXPECT_LT(f.mover->TargetMovementPosition().x, 0.85f);
}

TEST(DustBlowerMover, PressEnablesTheMagnetForGoodReleaseHidesTheAirAndDisposeEndsFingerControl) {
    MoverFixture f;
    using Preset = engine::HapticPatterns::PresetType;
    EXPECT_FALSE(f.particle->ActiveSelf());
    EXPECT_FALSE(f.magnet->IsEnabled());
    EXPECT_TRUE(f.input.MultiTouchSupport) << "multi-touch from its activation";
    f.rig.fingers.Press(0, {200, 300});
    f.rig.world.Step(1, kStep);
    EXPECT_TRUE(f.magnet->IsEnabled());
    EXPECT_EQ(f.rig.Presets(Preset::HeavyImpact), 1);
    f.rig.world.Step(20, kStep);  // past the haptics' cooldown
    f.rig.fingers.Release(0);
    f.rig.world.Step(1, kStep);
    EXPECT_FALSE(f.particle->ActiveSelf());
    EXPECT_EQ(f.rig.Presets(Preset::SoftImpact), 1);
    EXPECT_TRUE(f.magnet->IsEnabled()) << "the release leaves the magnet on";

    f.rig.fingers.Press(0, {200, 300});
    f.rig.fingers.Move(0, {230, 300});
    // Two frames are 0.04 s, less than the 0.075 s smoothing time, so the blower is still on its
    // way when it is disposed. That makes the last check show that the follow goes on.
    f.rig.world.Step(2, kStep);
    const Vector3 target = f.mover->TargetMovementPosition();
    f.mover->Dispose();
    EXPECT_FALSE(f.particle->ActiveSelf());
    // Another 70 pixels would shift the target by 1.4 if the mover still listened, far more than
    // the tolerance below.
    f.rig.fingers.Move(0, {300, 300});
    f.rig.world.Step(40, kStep);
    engine::test::ExpectNear(f.mover->TargetMovementPosition(), target, 1e-6f);
    engine::test::ExpectNear(f.Blower(), target, 1e-3f);  // the follow goes on and settles on the last target
}

// A manager with `count` dust pieces under its parent (and one more inactive there, which does
// not count), activated directly.
struct CountFixture {
    explicit CountFixture(int count) {
        root = &engine::GameObject::Create("BlowClean");
        // The root is switched off before anything is added to it, and the manager is started only
        // by ActivateMiniGame at the end, when the pieces and the payment listener are in place.
        root->SetActive(false);
        manager = &root->AddComponent<BlowCleanMiniGameManager>();
        auto& parent = engine::GameObject::Create("Dusts", &root->transform());
        manager->DustsParent = &parent;
        // The loop runs once more than count; the extra last piece is the inactive one. With count
        // 0 it is the only piece, so the parent is not empty, yet the manager must find nothing.
        for (int i = 0; i <= count; ++i) {
            auto& go = engine::GameObject::Create("Dust", &parent.transform());
            go.transform().SetPosition({static_cast<float>(i), 0.05f, 0});
            go.AddComponent<engine::Rigidbody>();
            Dust& dust = go.AddComponent<Dust>();
            if (i == count)
                go.SetActive(false);
            else
                pieces.push_back(&dust);
        }
        paying = manager->Scored.Subscribe([this](int amount, FeedbackType) { paid.push_back(amount); });
        manager->ActivateMiniGame(0);
    }
    test::ToolTestRig rig;
    engine::GameObject* root = nullptr;
    BlowCleanMiniGameManager* manager = nullptr;
    std::vector<Dust*> pieces;
    std::vector<int> paid;
    // Declared after paid, so it is destroyed before the vector its callback writes to.
    engine::Subscription paying;
};

TEST(BlowCleanCount, TheGameFinishesOnceAtAllButFourPieces) {
    struct Case {
        int pieces;
        int finishesAt;  // the disappearing piece that finishes; 0: never
    };
    // The finish comes at the piece count minus four, but not before the first piece: 30 gives 26,
    // 6 gives 2 and 5 gives 1, while a single piece would give -3 and finishes at 1.
    for (const Case c : {Case{30, 26}, Case{6, 2}, Case{5, 1}, Case{1, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.pieces << " pieces");
        CountFixture f(c.pieces);
        ASSERT_EQ(f.manager->Dusts().size(), static_cast<std::size_t>(c.pieces));
        for (int i = 0; i < c.pieces; ++i) {
            f.pieces[static_cast<std::size_t>(i)]->Disappear();
            f.pieces[static_cast<std::size_t>(i)]->Disappear();  // a second start counts nothing
            // No frame is run in this loop, so the count, the finish and the payment all have to
            // happen inside Disappear itself. It also keeps the piece pointers valid, as no shrink
            // can end.
            EXPECT_EQ(f.manager->DisappearedDustCount(), i + 1);
            EXPECT_EQ(f.manager->IsGameFinished(), i + 1 >= c.finishesAt);
        }
        // Comparing the whole vector checks the amount and the number of payments together,
        // including the pieces that disappear after the finish.
        EXPECT_EQ(f.paid, std::vector<int>{BlowCleanMiniGameManager::kFinishScore}) << "paid once";
    }
}

TEST(BlowCleanCount, WithNoPiecesTheGameNeverEnds) {
    // The capture has to exist before the fixture, because the error is logged while the fixture's
    // constructor activates the manager.
    engine::log::LogCapture capture;
    CountFixture f(0);
    EXPECT_TRUE(f.manager->Dusts().empty());
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "no dust pieces"));
    // By the all-but-four rule the limit here would be -4, which zero disappeared pieces already
    // meet. Running 2.4 s shows that the empty level does not finish through that comparison on a
    // later frame either.
    f.rig.world.Step(120, kStep);
    EXPECT_FALSE(f.manager->IsGameFinished());
    EXPECT_TRUE(f.paid.empty());
}

}  // namespace
}  // namespace game::blowclean
