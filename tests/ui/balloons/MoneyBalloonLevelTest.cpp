// The money balloon in the whole game: level 1 ("Ea", a game type in the primary money bubble
// list) shows the primary prize balloon once its front offer is over; a tap through the overlay
// camera and a paid rewarded ad from the scripted ad layer credit 500, and the balloons close
// with the mini-game.

#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "engine/input/InputSimulator.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/TemplateStageLevels.h"
#include "tests/ui/offers/ScriptedAds.h"
#include "ui/manager/UIManager.h"
#include "ui/overlays/Floating3DItemOverlayUIsHandler.h"
#include "ui/overlays/Floating3DRewardedMoneyBubbleOverlayUI.h"

namespace game::test {
namespace {

using Vantora::Qarvel::AdResult;
// The one overlay both tests poll. Its enum name is also the tail of the ad placement that the
// first test expects.
constexpr OverlayTypes kPrimary = OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;

// Looks the balloon up afresh on each call and gives an empty reference while the overlay is
// absent, so a test can assert on the result before it dereferences it.
engine::Ref<Floating3DRewardedMoneyBubbleUIElement> PrimaryBalloon() {
    auto overlay = GameManager::UIManager()->GetOverlayUI<Floating3DRewardedMoneyBubbleOverlayUI>(kPrimary);
    return overlay ? overlay->MoneyBalloon() : engine::Ref<Floating3DRewardedMoneyBubbleUIElement>();
}

// Projects the balloon's world position with the overlay camera to find the pixel to press. The
// balloon must exist, since the lookup is dereferenced unchecked here.
void TapBalloon(GameTestWorld& game, engine::InputSimulator& input) {
    const engine::Vector3 p = Floating3DItemOverlayUIsHandler::OverlayCamera()->WorldToScreenPoint(
        PrimaryBalloon()->transform().Position());
    input.Tap({p.x, p.y});
    game.Step(2);
}

TEST(MoneyBalloonLevel, ATappedBalloonPaysFiveHundredAfterARewardedAdAndTheLevelGoesOn) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), PlayFirstLevelsOnTheTemplateStage);
    const auto ads = ScriptedAds::Install();
    engine::InputSimulator input;
    ASSERT_TRUE(GameConfig::CanGameShowPrimaryMoneyBubble("E"));
    ASSERT_TRUE(GameTestWorld::Session().IsPrimaryMoneyBubbledLevel());
    ASSERT_TRUE(game.RunUntil([] { return GameManager::UIManager()->IsOverlayOpen(kPrimary); }));
    game.Step(3);
    ASSERT_TRUE(PrimaryBalloon() && PrimaryBalloon()->gameObject().ActiveInHierarchy());

    // Taken before the tap, so both later checks measure a gain and do not depend on the starting
    // score.
    const int before = GameDataManager::Score();
    TapBalloon(game, input);
    // Comparing the whole vector also proves that one tap asked for exactly one ad. It is an
    // ASSERT because shows[0] is read further down.
    ASSERT_EQ(ads->shows, std::vector<std::string>{"MoneyBubbleFloating3DRewardedPrimaryMoneyOverlayUI"});
    const auto taps = game.AnalyticsEvents("GD_Rewarded_PrizeBalloon_Pop");
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0]["parameters"].dump(), R"({"Level":1,"LevelTag":"Ea","Type":"Primary"})");

    ads->Deliver(AdResult::REWARD, ads->shows[0]);
    EXPECT_EQ(GameDataManager::Score(), before + 500);
    ASSERT_TRUE(game.RunUntil([] { return !GameManager::UIManager()->IsOverlayOpen(kPrimary); }, 2.0));

    ASSERT_TRUE(game.TapTemplateTarget());
    ASSERT_TRUE(game.RunUntilLevelEndPopupShows());
    // Still exactly 500 above the start: neither finishing the mini-game nor the closing of the
    // balloon has changed the score again.
    EXPECT_EQ(GameDataManager::Score(), before + 500);
    ASSERT_TRUE(game.RunUntilLevelStarted(1));
}

TEST(MoneyBalloonLevel, AnUntappedBalloonClosesWithTheMiniGame) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), PlayFirstLevelsOnTheTemplateStage);
    const auto ads = ScriptedAds::Install();
    ASSERT_TRUE(game.RunUntil([] { return GameManager::UIManager()->IsOverlayOpen(kPrimary); }));
    game.Step(3);
    ASSERT_TRUE(game.TapTemplateTarget());
    ASSERT_TRUE(game.RunUntilLevelEndPopupShows());
    EXPECT_FALSE(GameManager::UIManager()->IsOverlayOpen(kPrimary));
    // The closed overlay must still hand out its balloon: the object is expected to be inactive,
    // not gone, as it is dereferenced here.
    EXPECT_FALSE(PrimaryBalloon()->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(ads->shows.empty());
}

}  // namespace
}  // namespace game::test
