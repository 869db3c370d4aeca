// The mini-game contract: the order of hooks and events around activation (with and without a
// rewarded offer), deactivation, the once-only finish, and the key projection.

#include "core/minigame/MiniGameManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "tests/core/minigame/MiniGameTestDoubles.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using test::FakeMiniGame;
using test::FakeOffer;
using test::Trace;

// Hooks, events and offers write to one shared trace, so a single comparison fixes their order
// relative to each other.
class MiniGameContract : public ::testing::Test {
protected:
    MiniGameContract() {
        engine::GameObject& root =
            test::FakeTemplate("ToiletTemplate", MiniGameTypes::ToiletCleaning, trace).Instantiate();
        miniGame = root.GetComponent<FakeMiniGame>();
        // Adds the mini-game's events to the trace; without it the list would hold hook entries
        // only.
        miniGame->TraceEvents();
    }

    // Offers add up: each call appends to the list and hands the whole list over again, so earlier
    // offers stay, in the order of the calls. The two flags decide separately whether an offer
    // opens before play and at the end.
    FakeOffer& AddOffer(const std::string& name, bool acceptsFront, bool acceptsEnd = false) {
        auto& offer = engine::GameObject::Create(name, &offerRoot.transform()).AddComponent<FakeOffer>();
        offer.gameObject().SetActive(false);
        offer.trace = trace;
        offer.acceptsFront = acceptsFront;
        offer.acceptsEnd = acceptsEnd;
        offers.push_back(engine::Ref<RewardedPopupBase>(offer));
        miniGame->SetRewardedPopups(offers);
        return offer;
    }

    // Must stay ahead of offerRoot, whose initialiser creates a game object and so needs the world
    // to exist; members are initialised in order of declaration.
    engine::test::TestWorld world;
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    FakeMiniGame* miniGame = nullptr;
    engine::GameObject& offerRoot = engine::GameObject::Create("Offers");
    std::vector<engine::Ref<RewardedPopupBase>> offers;
};

TEST_F(MiniGameContract, ActivationWithoutAnOfferRunsEverythingInTheOneCall) {
    AddOffer("Declines", false);  // a list whose offers all decline is the same as no list
    miniGame->ActivateMiniGame(3);
    // FrontMicroGameFinished is raised although no offer opened, and without a
    // FrontMicroGameStarted before it. Listeners can therefore wait for the finish event in both
    // cases.
    EXPECT_EQ(*trace, (Trace{"before(3)", "rewardedTool", "Started", "FrontMicroGameFinished", "after"}));
    EXPECT_TRUE(miniGame->gameObject().ActiveSelf());
}

// Activation splits in two: the call returns once the offer is shown, and closing the offer runs
// the rest.
TEST_F(MiniGameContract, AnOfferHoldsThePlayUntilItCloses) {
    FakeOffer& declines = AddOffer("A", false);
    FakeOffer& accepts = AddOffer("B", true);
    engine::GameObject::Create("Sibling", &offerRoot.transform());

    miniGame->ActivateMiniGame(0);
    // There is no "after" entry yet, so the second activation hook is still pending.
    EXPECT_EQ(*trace, (Trace{"before(0)", "rewardedTool", "Started", "FrontMicroGameStarted", "B:shown"}));
    EXPECT_EQ(declines.PopupOpened.Count() + declines.PopupClosed.Count(), 0u)
        << "a declining offer is not subscribed";
    // A, B and Sibling were created at indices 0, 1 and 2. Showing B moves it from 1 to 2.
    EXPECT_EQ(accepts.transform().GetSiblingIndex(), 2) << "the shown offer draws on top of its siblings";

    trace->clear();
    accepts.HidePopup();
    // The rewarded tool step runs a second time, once the offer is closed and before the last
    // hook.
    EXPECT_EQ(*trace, (Trace{"FrontMicroGameFinished", "rewardedTool", "after"}));
    EXPECT_EQ(accepts.PopupOpened.Count() + accepts.PopupClosed.Count(), 0u)
        << "both handlers dropped themselves";
}

TEST_F(MiniGameContract, DeactivationAnnouncesTheEndBeforeTheObjectGoesAndCallsTheHookAfter) {
    miniGame->ActivateMiniGame(0);
    trace->clear();
    miniGame->DeActivateMiniGame();
    // The suffixes give the object's state at each entry: still active at the event, inactive by
    // the last hook.
    EXPECT_EQ(*trace, (Trace{"beforeDe", "EndMicroGameFinished:active", "afterDe:inactive"}));
}

TEST_F(MiniGameContract, AnEndOfferDelaysTheDeactivationUntilItCloses) {
    // This offer declines the front position, so activation completes in one call and only the end
    // is held back.
    FakeOffer& end = AddOffer("End", false, true);
    miniGame->ActivateMiniGame(0);
    trace->clear();
    miniGame->DeActivateMiniGame();
    // The first hook has already run, but the object stays active for as long as the offer is
    // open.
    EXPECT_EQ(*trace, (Trace{"beforeDe", "EndMicroGameStarted", "End:shown"}));
    EXPECT_TRUE(miniGame->gameObject().ActiveSelf());

    trace->clear();
    end.HidePopup();
    // Closing resumes after the first hook, which is not run again.
    EXPECT_EQ(*trace, (Trace{"EndMicroGameFinished:active", "afterDe:inactive"}));
}

// The second finish passes false, yet the trace shows only the first result, true.
// RestartMiniGame() lifts the block, and the next finish reports its own false.
TEST_F(MiniGameContract, AMiniGameFinishesOnceUntilItRestarts) {
    miniGame->ActivateMiniGame(0);
    trace->clear();
    miniGame->FinishMiniGame(true, {});
    miniGame->FinishMiniGame(false, {});
    EXPECT_EQ(*trace, (Trace{"OnBeginningFinished", "Finished(true)"}))
        << "without a keys manager the key check calls back at once";

    trace->clear();
    miniGame->RestartMiniGame();
    miniGame->FinishMiniGame(false, {});
    EXPECT_EQ(*trace, (Trace{"RestartedInternally", "OnBeginningFinished", "Finished(false)"}));
}

TEST_F(MiniGameContract, FinishedCarriesTheParameters) {
    // Stays empty if the event is not raised, so the final comparison also catches a missing
    // raise.
    Vantora::Qarvel::EventParameters got;
    miniGame->Finished.Subscribe(*miniGame, [&](bool, const MiniGameManager::Parameters& p) {
        // The parameters are optional, so their presence is checked before they are dereferenced.
        ASSERT_TRUE(p.has_value());
        got = *p;
    });
    miniGame->FinishMiniGame(true, Vantora::Qarvel::EventParameters{{"Stars", std::int64_t{3}}});
    EXPECT_EQ(got, (Vantora::Qarvel::EventParameters{{"Stars", std::int64_t{3}}}));
}

TEST_F(MiniGameContract, CollectKeyProjectsThroughTheCameraOnlyWhenSomeoneListens) {
    engine::GameObject& key = engine::GameObject::Create("Key");
    key.transform().SetPosition({0.5f, 1.0f, 2.0f});
    key.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});

    // Nobody listens: not even a missing camera is noticed.
    engine::Ref<engine::Camera> camera = miniGame->camera;
    // With the camera removed, an attempt to project would have something to complain about; the
    // empty log shows that the call ended before needing it.
    miniGame->camera.Reset();
    engine::log::LogCapture logs;
    miniGame->CollectKey(key.transform());
    EXPECT_TRUE(logs.Entries().empty());

    // The camera is put back before anyone listens, since from here on the projection does take
    // place.
    miniGame->camera = camera;
    miniGame->gameObject().SetActive(true);
    std::vector<std::pair<engine::Vector3, engine::Quaternion>> got;
    miniGame->InGameKeyCollected.Subscribe(
        *miniGame, [&](engine::Vector3 p, engine::Quaternion q) { got.emplace_back(p, q); });
    miniGame->CollectKey(key.transform());
    ASSERT_EQ(got.size(), 1u);
    // The same camera and world position give the expected screen point; x and y are compared, the
    // depth is not.
    const engine::Vector3 expected = camera->WorldToScreenPoint(key.transform().Position());
    EXPECT_NEAR(got[0].first.x, expected.x, 1e-3f);
    EXPECT_NEAR(got[0].first.y, expected.y, 1e-3f);
    // The key's rotation is handed on unprojected, and is compared by the angle between the two
    // rotations.
    EXPECT_NEAR(engine::Quaternion::Angle(got[0].second, key.transform().Rotation()), 0.0f, 1e-3f);
}

// Finishing does not close the score channels. The amount passes unchanged, even the negative -5,
// and each gain reaches only its own event.
TEST_F(MiniGameContract, ScoresAreRelayedAsTheyComeEvenAfterTheFinish) {
    std::vector<std::pair<int, FeedbackType>> primary;
    std::vector<std::pair<int, FeedbackType>> secondary;
    miniGame->Scored.Subscribe(*miniGame, [&](int a, FeedbackType f) { primary.emplace_back(a, f); });
    miniGame->SecondaryScored.Subscribe(*miniGame,
                                        [&](int a, FeedbackType f) { secondary.emplace_back(a, f); });
    miniGame->FinishMiniGame(true, {});
    miniGame->GainScore(-5, FeedbackType::SmallFeedback);
    miniGame->GainSecondaryScore(7, FeedbackType::LargeFeedback);
    EXPECT_EQ(primary, (std::vector<std::pair<int, FeedbackType>>{{-5, FeedbackType::SmallFeedback}}));
    EXPECT_EQ(secondary, (std::vector<std::pair<int, FeedbackType>>{{7, FeedbackType::LargeFeedback}}));
}

}  // namespace
}  // namespace game
