// The show and hide steps of the rewarded offers' base, with a minimal offer: what the mini-game
// base relies on when it shows an offer before play.

#include "ui/offers/RewardedPopupBase.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "tests/ui/UISceneFixture.h"

namespace game::test {
namespace {

// Records when the base calls HandleOpenPopup and whether the object was active then; the other
// overrides stay out of the way. The log pointer is used unchecked, so it has to be set before
// ShowPopup.
class PlainOffer final : public RewardedPopupBase {
public:
    std::vector<std::string>* log = nullptr;

    bool CheckFrontMicroGameCanBeOpened(MiniGameTypes) override { return true; }
    bool CheckEndMicroGameCanBeOpened(MiniGameTypes) override { return false; }
    void HandleOpenPopup() override {
        log->push_back("HandleOpenPopup:" + std::to_string(gameObject().ActiveSelf()));
    }

protected:
    void HandleRewardedButtonEvent() override {}
    void HandleNoThanksButtonEvent() override {}
};

using RewardedPopupBaseTest = UISceneTest;

TEST_F(RewardedPopupBaseTest, AnOfferStopsTheGameAndHidesTheBalloonsWhileItShows) {
    std::vector<std::string> log;
    auto& go = engine::GameObject::Create("Offer");
    go.SetActive(false);
    auto& offer = go.AddComponent<PlainOffer>();
    offer.log = &log;
    engine::GameObject& balloons = ui->transform().Find("Floating3DOverlays")->gameObject();
    // Gives "event:time scale,offer active,balloons active". to_string prints a float with six
    // decimals and a bool as 0 or 1.
    const auto state = [&](const char* what) {
        return std::string(what) + ":" + std::to_string(engine::Time::TimeScale()) + "," +
               std::to_string(go.ActiveSelf()) + "," + std::to_string(balloons.ActiveSelf());
    };
    offer.PopupOpened.Subscribe(go, [&] { log.push_back(state("PopupOpened")); });
    offer.PopupClosed.Subscribe(go, [&] { log.push_back(state("PopupClosed")); });

    offer.ShowPopup(MiniGameTypes::ToiletCleaning);
    offer.HandleClosePopup(false);  // the base hides at once

    // On opening, the game is stopped and the balloons are hidden before PopupOpened, while the
    // offer turns active only after it. On closing, time runs again before PopupClosed, but the
    // offer is hidden and the balloons return only after it. Listeners may rely on these states.
    EXPECT_THAT(log, ::testing::ElementsAre("PopupOpened:0.000000,0,0", "HandleOpenPopup:1",
                                            "PopupClosed:1.000000,1,0"));
    EXPECT_FALSE(go.ActiveSelf());
    EXPECT_TRUE(balloons.ActiveSelf());
}

}  // namespace
}  // namespace game::test
