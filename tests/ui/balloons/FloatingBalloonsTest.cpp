// The floating reward balloons over the UI root as the main scene builds it: taps reach them
// through the input system, the event system and the overlay camera's physics raycaster.

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Random.h"
#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "tests/ui/UISceneFixture.h"
#include "tests/ui/offers/ScriptedAds.h"
#include "ui/overlays/Floating3DBalloonBuilder.h"
#include "ui/overlays/Floating3DItemOverlayUIsHandler.h"
#include "ui/overlays/Floating3DRewardedKeyBubbleOverlayUI.h"
#include "ui/overlays/Floating3DRewardedMoneyBubbleOverlayUI.h"

namespace game::test {
namespace {

using Vantora::Qarvel::AdResult;
using Edges = Floating3DItemOverlayUIElement::Edges;

// Follows a balloon from the opening of its overlay, through a tap, to the ad result or pop that
// ends it. The helpers open an overlay and step a few frames so that the balloon is live, and a
// tap is aimed at the balloon's current screen position. Ad results come when a test calls
// Deliver, so the wait between tap and result can be examined. The payment and pop events are
// static, which is why handlers are tied to an object of the scene and counts are kept per test.
// Movement, money balloons and key balloons are covered in that order.
class FloatingBalloonsTest : public UISceneTest {
protected:
    // The base constructor has finished by now, so the UI root is already built and initialised
    // when the scripted ads go in; the balloons are opened later, by the tests.
    FloatingBalloonsTest() : ads(ScriptedAds::Install()) {}

    // Where the player sees the balloon: its position through the overlay camera.
    static engine::Vector2 ScreenPoint(const engine::Component& balloon) {
        // Needs the overlay camera, so it works once the UI root exists. The depth in p.z is
        // dropped because touches are two-dimensional.
        const engine::Vector3 p = Floating3DItemOverlayUIsHandler::OverlayCamera()->WorldToScreenPoint(
            balloon.transform().Position());
        return {p.x, p.y};
    }
    // The screen point is read at the moment of the tap, since a floating balloon moves from frame
    // to frame and an older point could miss it. The frames stepped afterwards let callers assert
    // on the effect at once.
    void Tap(const engine::Component& balloon) {
        input.Tap(ScreenPoint(balloon));
        world.Step(2);
    }
    // Primary and secondary money share one overlay class, so the type picks which instance is
    // opened and looked up. The returned reference stays usable after the overlay closes, because
    // closing deactivates the balloon.
    Floating3DRewardedMoneyBubbleUIElement& OpenMoneyBalloon(OverlayTypes type) {
        ui->OpenOverlay(type);
        world.Step(3);
        return *ui->GetOverlayUI<Floating3DRewardedMoneyBubbleOverlayUI>(type)->MoneyBalloon();
    }
    Floating3DRewardedKeyBubbleUIElement& OpenKeyBalloon() {
        ui->OpenOverlay(OverlayTypes::Floating3DRewardedKeyOverlayUI);
        world.Step(3);
        return *KeyOverlay().KeyBalloon();
    }
    // Looks the overlay up by type and dereferences the result, so the overlay must be obtainable;
    // the tests open it first.
    Floating3DRewardedKeyBubbleOverlayUI& KeyOverlay() {
        return *ui->GetOverlayUI<Floating3DRewardedKeyBubbleOverlayUI>(
            OverlayTypes::Floating3DRewardedKeyOverlayUI);
    }
    // The whole text must match, so a label that merely contains the message does not count.
    bool ToastShows(std::string_view message) const {
        for (engine::Text* text : ui->gameObject().GetComponentsInChildren<engine::Text>(true))
            if (text->text() == message) return true;
        return false;
    }

    // Tests read the requested placements from shows, switch video availability with loaded, and
    // end a wait with Deliver.
    std::shared_ptr<ScriptedAds> ads;
};

// --- Movement -------------------------------------------------------------------------------

TEST(FloatingBalloonEdges, TheRandomValuePicksTheEdgeAndNeverTheLastOneAgain) {
    // r = 0.000 gives a = b = 0; 0.001 a = 1; 0.010 b = 1; 0.011 both.
    const std::vector<std::tuple<float, Edges, Edges>> cases = {
        {0.0005f, Edges::None, Edges::Bottom}, {0.0005f, Edges::Bottom, Edges::Right},
        {0.0015f, Edges::None, Edges::Top},    {0.0015f, Edges::Top, Edges::Left},
        {0.0105f, Edges::None, Edges::Right},  {0.0105f, Edges::Right, Edges::Bottom},
        {0.0115f, Edges::None, Edges::Left},   {0.0115f, Edges::Left, Edges::Top},
    };
    // When the pick equals the last edge, b flips and a stays. For r = 0.0005 both are 0, which is
    // Bottom; if Bottom was last, b becomes 1 and the result is Right. Likewise Top turns into
    // Left, and the other two turn back. The values sit half a thousandth above a boundary so that
    // float rounding cannot change a digit.
    for (const auto& [r, last, expected] : cases)
        EXPECT_EQ(Floating3DItemOverlayUIElement::PickEdge(r, last), expected) << "r " << r;
}

TEST_F(FloatingBalloonsTest, EdgeTargetsStayInsideTheAreaByHalfTheBalloonAndNeverRepeatAnEdge) {
    auto& balloon = OpenMoneyBalloon(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    // World y grows upwards: the top edge has the larger y, so the inset is subtracted from tl.y
    // and added to br.y.
    const engine::Vector3 tl = Floating3DItemOverlayUIsHandler::ViewportTopLeft();
    const engine::Vector3 br = Floating3DItemOverlayUIsHandler::ViewportBottomRight();
    ASSERT_GT(br.x - tl.x, 300.0f);  // the area is the screen-sized overlays parent
    // A fixed seed makes the 400 draws the same on each run, so a failing draw number can be
    // reproduced.
    engine::Random::InitState(7);
    // Taken from the collider's world bounds, so the balloon's scale is already included.
    const float h =
        balloon.gameObject().GetComponent<engine::SphereCollider>()->WorldBounds().size().x * 0.5f;
    Edges previous = Edges::None;
    for (int i = 0; i < 400; ++i) {
        // The draw must come before LastContactEdge is read, because drawing the point is what
        // updates the edge.
        const engine::Vector3 p = balloon.GetRandomPointOnEdgesOfRectangle();
        const Edges edge = balloon.LastContactEdge();
        ASSERT_NE(edge, previous) << "draw " << i;
        previous = edge;
        // The drawn edge fixes one coordinate, inset by h. With tl.x = -200 and h = 30, for
        // example, a point on Left has x = -170.
        const float expected = edge == Edges::Left    ? tl.x + h
                               : edge == Edges::Right ? br.x - h
                               : edge == Edges::Top   ? tl.y - h
                                                      : br.y + h;
        // The fixed coordinate must match closely; the other one is random and is held by the four
        // range checks below, which allow 0.01 for rounding.
        EXPECT_FLOAT_EQ((edge == Edges::Left || edge == Edges::Right) ? p.x : p.y, expected);
        EXPECT_GE(p.x, tl.x + h - 0.01f);
        EXPECT_LE(p.x, br.x - h + 0.01f);
        EXPECT_GE(p.y, br.y + h - 0.01f);
        EXPECT_LE(p.y, tl.y - h + 0.01f);
    }
}

TEST_F(FloatingBalloonsTest, BalloonsDriftWhileTimeIsStoppedAndALegLastsItsDistanceOverTheSpeed) {
    auto& balloon = OpenMoneyBalloon(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    // With the scale at 0 a tween on scaled time would stand still, so any movement below shows
    // that the balloon runs on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    const engine::Vector3 before = balloon.transform().Position();
    world.Step(20);
    EXPECT_GT(engine::Vector3::Distance(before, balloon.transform().Position()), 1.0f);

    // One leg to a known target: after distance / speed seconds it is there, not before.
    balloon.SetSpeed(100.0f);
    // Read after the drift above, so the leg is exactly 200 units long wherever the balloon has
    // got to. At speed 100 it lasts 2 s.
    const engine::Vector3 start = balloon.transform().Position();
    const engine::Vector3 target = start + engine::Vector3(200.0f, 0.0f, 0.0f);
    bool arrived = false;
    balloon.FloatToPosition(target, engine::Ease::Linear, std::nullopt, [&] { arrived = true; });
    // The two steps bracket the 2 s: 1.9 s is too early and 2.1 s is past the end. The position is
    // checked about 0.1 s after arrival, so the balloon must also have stayed at the target.
    world.StepSeconds(1.9);
    EXPECT_FALSE(arrived);
    world.StepSeconds(0.2);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(balloon.transform().Position().x, target.x, 0.01f);
}

// Uses a bare world without the UI root, so there is no area to float in. If a leg of no length
// finished at once and started the next from its own completion, the calls would nest without end;
// returning from StartFloating and from the steps shows that they do not.
TEST(FloatingBalloonSpeed, ASpeedOfZeroIsRaisedToTheMinimumAndZeroLengthLegsDoNotRecurse) {
    engine::test::TestWorld world;
    engine::log::LogCapture capture;
    auto& go = engine::GameObject::Create("Balloon");
    auto& balloon = go.AddComponent<Floating3DRewardedKeyBubbleUIElement>();  // starts floating on enable
    // A leg's duration is distance divided by speed, so a speed of 0 has no usable duration. The
    // setter warns and stores the minimum instead of keeping the 0.
    balloon.SetSpeed(0.0f);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "speed"));
    EXPECT_FLOAT_EQ(balloon.Speed(), Floating3DItemOverlayUIElement::kMinSpeed);
    // No floating area: every target is the origin, where the balloon already is.
    balloon.StartFloating();
    // Over ten frames the balloon must keep its floating state although it has nowhere to go.
    world.Step(10);
    EXPECT_TRUE(balloon.IsFloating());
    EXPECT_EQ(balloon.transform().Position(), engine::Vector3{});
}

// The switch acts on an ancestor, so the test asks for ActiveInHierarchy; the balloon's own active
// flag would not reveal the change.
TEST_F(FloatingBalloonsTest, AFrontOfferHidesTheBalloonsByTheirParent) {
    auto& balloon = OpenMoneyBalloon(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(false);
    EXPECT_FALSE(balloon.gameObject().ActiveInHierarchy());
    Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(true);
    EXPECT_TRUE(balloon.gameObject().ActiveInHierarchy());
}

// --- Prize balloons -------------------------------------------------------------------------

TEST_F(FloatingBalloonsTest, ATappedPrizeBalloonPaysAfterARewardedAdAndClosesItsOverlay) {
    // The placement is "MoneyBubble" followed by the overlay type's name, which lets a balloon
    // tell its own ad results from others. The flag is the one expected in the payment event.
    const std::vector<std::tuple<OverlayTypes, std::string, bool>> cases = {
        {OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI,
         "MoneyBubbleFloating3DRewardedPrimaryMoneyOverlayUI", false},
        {OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI,
         "MoneyBubbleFloating3DRewardedSecondaryMoneyOverlayUI", true},
    };
    for (const auto& [type, placement, secondary] : cases) {
        SCOPED_TRACE(placement);
        // Both cases run in the same scene, so requests left from the first would spoil the
        // ElementsAre check of the second.
        ads->shows.clear();
        std::vector<std::tuple<int, bool, FeedbackType>> paid;
        // The handler holds a reference to paid, which lives for one pass of the loop, while the
        // event is static. That is why the pass ends by unsubscribing.
        Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Subscribe(
            ui->gameObject(), [&](int amount, bool isSecondary, FeedbackType feedback) {
                paid.emplace_back(amount, isSecondary, feedback);
            });
        auto& balloon = OpenMoneyBalloon(type);
        Tap(balloon);
        ASSERT_THAT(ads->shows, ::testing::ElementsAre(placement));
        EXPECT_TRUE(paid.empty());  // nothing before the result

        // Both results arrive before any frame is stepped, so the second one meets a balloon whose
        // overlay is still open.
        ads->Deliver(AdResult::REWARD, placement);
        ads->Deliver(AdResult::REWARD, placement);  // a repeated result pays nothing more
        // Both kinds pay 500; the secondary flag is what tells them apart.
        EXPECT_THAT(paid,
                    ::testing::ElementsAre(std::make_tuple(500, secondary, FeedbackType::SmallFeedback)));
        // The payment comes with the result, but the overlay stays open until the pop has played.
        EXPECT_TRUE(ui->IsOverlayOpen(type));
        world.StepSeconds(0.6);  // the pop animation ends
        EXPECT_FALSE(ui->IsOverlayOpen(type));
        Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Unsubscribe(ui->gameObject());
    }
}

TEST_F(FloatingBalloonsTest, AWaitingBalloonIgnoresTapsAndAnUnpaidOrForeignResultUnblocksItWithoutPaying) {
    const auto paid = Count(Floating3DRewardedMoneyBubbleUIElement::RewardedWatched);
    auto& balloon = OpenMoneyBalloon(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    const std::string placement = balloon.Placement();
    // Three ways to end a wait without payment: the balloon's own ad closed, its own ad failed,
    // and a reward meant for another placement. A pass relies on the previous one having unblocked
    // the balloon, or its first tap would be ignored.
    for (const auto& [from, result] :
         std::vector<std::pair<std::string, AdResult>>{{placement, AdResult::CLOSE},
                                                       {placement, AdResult::ERROR},
                                                       {"SomeOtherPlacement", AdResult::REWARD}}) {
        SCOPED_TRACE(from);
        // Cleared so that a size of 1 below means two taps of this pass led to one request.
        ads->shows.clear();
        Tap(balloon);
        Tap(balloon);  // waiting for the ad: ignored
        EXPECT_EQ(ads->shows.size(), 1u);
        EXPECT_TRUE(balloon.IsBlocked());
        ads->Deliver(result, from);
        EXPECT_FALSE(balloon.IsBlocked());
    }
    EXPECT_EQ(*paid, 0);
    // One second is longer than the 0.6 s in which a paid balloon pops and closes, so an overlay
    // still open means that none of the results popped it.
    world.StepSeconds(1.0);
    EXPECT_TRUE(ui->IsOverlayOpen(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI));
}

// Another offer's result unblocks a waiting balloon without popping it; the balloon's own REWARD
// that follows still pays its 500, once, and pops it.
TEST_F(FloatingBalloonsTest, ItsOwnRewardPaysOnceEvenAfterAForeignResultUnblockedIt) {
    std::vector<int> paid;
    Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Subscribe(
        ui->gameObject(), [&](int amount, bool, FeedbackType) { paid.push_back(amount); });
    auto& balloon = OpenMoneyBalloon(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    Tap(balloon);
    // Being blocked and being owed a reward are separate states: this result lifts the block but
    // must not cancel the ad the balloon asked for.
    ads->Deliver(AdResult::REWARD, "SomeOtherPlacement");
    EXPECT_FALSE(balloon.IsBlocked());
    EXPECT_TRUE(paid.empty());
    ads->Deliver(AdResult::REWARD, balloon.Placement());
    ads->Deliver(AdResult::REWARD, balloon.Placement());  // a repeated result pays nothing more
    // Comparing the whole list checks the amount and the number of payments together.
    EXPECT_EQ(paid, (std::vector<int>{500}));
    world.StepSeconds(0.6);  // the pop animation ends
    EXPECT_FALSE(ui->IsOverlayOpen(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI));
}

TEST_F(FloatingBalloonsTest, WithoutAVideoATapShowsTheToastAndTheBalloonStaysTappable) {
    // With no video there is no ad result to wait for, so a balloon that blocked itself here would
    // have nothing to unblock it.
    ads->loaded = false;
    auto& balloon = OpenMoneyBalloon(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    Tap(balloon);
    EXPECT_TRUE(ads->shows.empty());
    EXPECT_TRUE(ToastShows(UIManager::NoVideoMessage));
    EXPECT_FALSE(balloon.IsBlocked());
    // The same balloon is tapped again without reopening the overlay, which proves that the failed
    // attempt left no state behind that stops an ad request.
    ads->loaded = true;
    Tap(balloon);
    EXPECT_EQ(ads->shows.size(), 1u);
}

TEST_F(FloatingBalloonsTest, AClosedOverlayStopsItsBalloonListeningToAdResults) {
    const auto paid = Count(Floating3DRewardedMoneyBubbleUIElement::RewardedWatched);
    auto& balloon = OpenMoneyBalloon(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    Tap(balloon);
    // Closed while the ad is still pending, so the REWARD below arrives for a balloon that is no
    // longer on show. The object is deactivated and can still be asked for its placement.
    ui->CloseOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    ads->Deliver(AdResult::REWARD, balloon.Placement());
    EXPECT_EQ(*paid, 0);
    EXPECT_FALSE(balloon.gameObject().ActiveSelf());
}

TEST_F(FloatingBalloonsTest, ATapBesideTheBalloonOrOnAPopupInFrontOfItDoesNothing) {
    auto& balloon = OpenMoneyBalloon(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    // Three radii on both axes put the tap about 4.2 radii from the centre along the diagonal,
    // well clear of the balloon.
    input.Tap(ScreenPoint(balloon) + engine::Vector2(kBalloonRadius * 3.0f, kBalloonRadius * 3.0f));
    world.Step(2);
    EXPECT_TRUE(ads->shows.empty());

    // The level-end popup's dimmed background catches touches before the 3D layer.
    ui->ChangeToPopup(PopupTypes::LevelEndPopup, std::vector<std::any>{true, false});
    world.Step(2);
    Tap(balloon);
    EXPECT_TRUE(ads->shows.empty());
    // The last tap is the control: once the popup is gone the same balloon reacts, so it was the
    // popup that held back the earlier tap.
    ui->CloseCurrentPopup();
    world.Step(1);
    Tap(balloon);
    EXPECT_EQ(ads->shows.size(), 1u);
}

// --- Key balloon ----------------------------------------------------------------------------

TEST_F(FloatingBalloonsTest, ATappedKeyBalloonPopsOnceAndIsNotPoppedAgainAtTheMiniGamesEnd) {
    // Stores the addresses of popped balloons, so the test can check which balloon was reported as
    // well as how often.
    std::vector<const Floating3DItemOverlayUIElement*> popped;
    Floating3DRewardedKeyBubbleUIElement::Popped.Subscribe(
        ui->gameObject(), [&](Floating3DItemOverlayUIElement& b) { popped.push_back(&b); });
    auto& balloon = OpenKeyBalloon();
    ASSERT_TRUE(balloon.KeyObject());
    EXPECT_TRUE(balloon.KeyObject()->ActiveSelf());

    Tap(balloon);
    // The first tap turns the collider off, so the second finds nothing to hit and the event is
    // raised once.
    Tap(balloon);
    EXPECT_THAT(popped, ::testing::ElementsAre(&balloon));
    EXPECT_TRUE(balloon.IsInGamePopped());
    EXPECT_FALSE(balloon.IsFloating());
    EXPECT_FALSE(balloon.gameObject().GetComponent<engine::SphereCollider>()->Enabled());
    // The return value tells whether this call popped the balloon; false means that the tap had
    // already done it.
    EXPECT_FALSE(KeyOverlay().PopIfNotPopped());
    EXPECT_EQ(popped.size(), 1u);

    // The reset has to undo the whole pop: the flag, the stopped floating and the disabled
    // collider. The tap that follows proves the last of these by raising a second event.
    KeyOverlay().ResetBubble();
    EXPECT_FALSE(balloon.IsInGamePopped());
    EXPECT_TRUE(balloon.IsFloating());
    Tap(balloon);
    EXPECT_EQ(popped.size(), 2u);
}

TEST_F(FloatingBalloonsTest, AnAutomaticPopIsNotATapAndASecondAskDoesNotPopTheBalloonAgain) {
    const auto popped = Count(Floating3DRewardedKeyBubbleUIElement::Popped);
    auto& balloon = OpenKeyBalloon();
    EXPECT_TRUE(KeyOverlay().PopIfNotPopped());
    // IsInGamePopped records a pop by the player's tap, so it stays false after an automatic one.
    EXPECT_FALSE(balloon.IsInGamePopped());
    // The flag is still false here, so PopIfNotPopped cannot rely on it alone to know that the
    // balloon has popped.
    EXPECT_FALSE(KeyOverlay().PopIfNotPopped());
    Tap(balloon);
    EXPECT_EQ(*popped, 1);
}

TEST_F(FloatingBalloonsTest, ReopeningTheKeyOverlayStartsTheBalloonAtTheOverlaysOrigin) {
    auto& balloon = OpenKeyBalloon();
    world.StepSeconds(1.0);
    // The balloon must really have left the origin, or the check after reopening would pass
    // without any reset.
    ASSERT_GT(balloon.transform().LocalPosition().Magnitude(), 1.0f);
    ui->CloseOverlay(OverlayTypes::Floating3DRewardedKeyOverlayUI);
    EXPECT_FALSE(balloon.gameObject().ActiveSelf());
    ui->OpenOverlay(OverlayTypes::Floating3DRewardedKeyOverlayUI);
    // No frame is stepped after opening, so this reads the starting position before floating can
    // move the balloon. The position is local, relative to the balloon's parent.
    EXPECT_LT(balloon.transform().LocalPosition().Magnitude(), 0.01f);
    EXPECT_TRUE(balloon.IsFloating());
}

}  // namespace
}  // namespace game::test
