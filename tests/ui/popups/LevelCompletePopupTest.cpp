// The level-complete popup with its reward meter, shown through the switchboard on the UI root and
// driven by taps through the event system and a scripted ad layer.

#include <gmock/gmock.h>

#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/LevelData.h"
#include "core/data/CharacterData.h"
#include "core/data/GameDataManager.h"
#include "core/level/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"
#include "tests/ui/offers/ScriptedAds.h"
#include "ui/UIRootBuilder.h"
#include "ui/manager/UIManager.h"
#include "ui/popups/LevelCompletePopupBuilder.h"

namespace game::test {
namespace {

using Vantora::Qarvel::AdResult;

// Runs the real popup over a scripted ad layer and writes the events it raises into one list, so
// that a test can check both which came and in what order. Start must run once before anything
// else, as it creates the UI and fills the pointers; Open, Tap and ads->Deliver then play the
// user's and the ad layer's parts.
class LevelCompletePopupTest : public ::testing::Test {
protected:
    // The popup under a UI root, with the stored meter `fill` (0..1) at reward level 0.
    void Start(float fill, int firstRequired = 4) {
        engine::PlayerPrefs::Open(world.DataDir());
        // Stored before GameDataManager initialises, so that the saved meter is in place when the
        // player data comes up. The value is a fraction of the full meter, not a percentage.
        engine::PlayerPrefs::SetFloat(std::string(CharacterData::GAINEDPERCENTAGEKEY), fill);
        GameConfig::SetFirstRequiredLevelCompleteAmountForReward(firstRequired);
        GameConfig::SetLevelOrder({LevelIDs::Aa});
        engine::EventSystem::Current();
        ads = ScriptedAds::Install();
        auto& managers = engine::GameObject::Create("Managers");
        managers.AddComponent<GameDataManager>().Initialize();
        ui = &BuildUIRoot();
        // The true includes inactive objects; the popup is not open yet and has to be found all
        // the same.
        popup = ui->gameObject().GetComponentInChildren<LevelCompletePopupUI>(true);
        ui->Initialize();
        auto& levels = managers.AddComponent<LevelManager>();
        LevelData data;
        data._levelID = LevelIDs::Aa;
        levels.SetLevels({data});
        levels.Initialize();
        Record(LevelCompletePopupUI::OnLevelCompletePopUpClose, "Close");
        Record(LevelCompletePopupUI::NextLevelClicked, "Next");
        Record(LevelCompletePopupUI::NoThanksClicked, "NoThanks");
        Record(LevelCompletePopupUI::WatchRewardedButtonClicked, "Watched");
        Record(LevelCompletePopupUI::RewardedObjectNotClaimed, "NotClaimed");
        // The value goes into the list through std::to_string, so 0.75 is recorded as
        // "Fill:0.750000". Expected entries are built by the same function to match.
        LevelCompletePopupUI::RewardFillPercentageChanged.Subscribe(
            _listener, [this](float fill) { events.push_back("Fill:" + std::to_string(fill)); });
        LevelCompletePopupUI::RewardedObjectClaimed.Subscribe(
            _listener, [this](const std::optional<GameConfig::RewardedItem>& item) {
                events.push_back(std::string("Claimed:") + (item ? "item" : "none"));
            });
    }
    // Works for events without arguments. The name is captured by value, since the parameter is
    // gone by the time the event is raised.
    template <class E>
    void Record(E& event, std::string name) {
        event.Subscribe(_listener, [this, name] { events.push_back(name); });
    }
    // The popup expects a bool in here; the last test passes something else on purpose.
    void Open(std::any parameter = true) {
        ui->ChangeToPopup(PopupTypes::LevelCompletePopup, std::move(parameter));
    }
    LevelCompletePopupVariantUI& Body() { return *popup->CurrentPopupObject(); }
    ItemAcquiredPopupUI& Child() { return *popup->ItemAcquiredPopup(); }
    std::string Percentage() { return Body().PercentageText()->text(); }
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre of the element. The tap
    // goes through the input simulator, so a disabled button ignores it as it would a real one.
    void Tap(const engine::Component& element) {
        const auto corners = engine::RectTransform::Require(element.gameObject()).WorldCorners();
        input.Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        world.Step(2);
    }
    bool IsOpen() const { return UIManager::ActivePopupType() == PopupTypes::LevelCompletePopup; }

    engine::test::TestWorld world;
    engine::InputSimulator input;
    std::shared_ptr<ScriptedAds> ads;
    UIManager* ui = nullptr;
    LevelCompletePopupUI* popup = nullptr;
    std::vector<std::string> events;

private:
    // Declared after the world because members are initialised in order of declaration, and this
    // object has to be created inside an existing world.
    engine::GameObject& _listener = engine::GameObject::Create("Listener");
};

// One stored meter and what opening the popup makes of it. The startSteps are the filled steps
// before opening, for example 0.5 of 4 is 2. The percent is not checked when the meter starts
// full, and full says whether the item offer ends up on screen.
struct MeterCase {
    float fill;
    int firstRequired;
    int startSteps;
    std::string percent;
    bool full;
};

class LevelCompleteMeterTest : public LevelCompletePopupTest,
                               public ::testing::WithParamInterface<MeterCase> {};

// For 0.5 of 4 steps the meter starts at 2, opening counts a third step at once, and after the
// animation the text reads 3 / 4 = 75%.
TEST_P(LevelCompleteMeterTest, OpeningFillsOneStepFromTheStoredMeter) {
    const MeterCase& c = GetParam();
    Start(c.fill, c.firstRequired);
    Open();
    // Mirrors the popup's lower limit: a configured 0 gives one step, so the opening step alone
    // fills the meter.
    const int required = std::max(c.firstRequired, 1);
    EXPECT_EQ(popup->RequiredAmount(), required);
    // Holds for the meter that starts full too: 4 of 4 becomes 5, above the required amount, which
    // is why shown values need a cap.
    EXPECT_EQ(popup->CurrentAmount(), c.startSteps + 1);  // the step counts when it starts
    const bool startsFull = c.startSteps >= required;
    EXPECT_EQ(Child().gameObject().ActiveSelf(), startsFull);
    // Long enough for the opening step to finish, and for the child to take over if that step
    // fills the meter.
    world.StepSeconds(1.1);
    if (!startsFull) {
        EXPECT_EQ(Percentage(), c.percent);
        EXPECT_FLOAT_EQ(Body().FillImage()->FillAmount(),
                        std::min(1.0f, static_cast<float>(c.startSteps + 1) / static_cast<float>(required)));
    }
    // Body and child exclude each other: a full meter hides the one and shows the other.
    EXPECT_EQ(Child().gameObject().ActiveSelf(), c.full);
    EXPECT_EQ(Body().gameObject().ActiveSelf(), !c.full);
}

INSTANTIATE_TEST_SUITE_P(
    Meters, LevelCompleteMeterTest,
    ::testing::Values(MeterCase{0.5f, 4, 2, "75%", false},  // 50% to 75%
                      MeterCase{0.25f, 4, 1, "50%", false},
                      MeterCase{0.75f, 4, 3, "100%", true},   // the step fills the meter: the child follows
                      MeterCase{1.0f, 4, 4, "", true},        // already full: the child at once
                      MeterCase{0.0f, 0, 0, "100%", true}));  // a required 0 counts as 1: no division by 0

TEST(LevelCompletePercentage, TheTextIsTruncatedAndNeverPassesAHundred) {
    // 2.999 / 4 is 74.975%, which rounding would turn into 75. The next line gives 150% before the
    // cap, and the last one has a required amount of 0.
    EXPECT_EQ(LevelCompletePopupVariantUI::Percentage(2.999f, 4), "74%");
    EXPECT_EQ(LevelCompletePopupVariantUI::Percentage(6.0f, 4), "100%");
    EXPECT_EQ(LevelCompletePopupVariantUI::Percentage(1.0f, 0), "100%");
}

// A paid double enables no-thanks and disables x2, then fills a second step that closes the popup;
// a no-thanks pressed during that step closes it at once, with the meter already doubled.
TEST_F(LevelCompletePopupTest, APaidDoubleFillsASecondStepClosesAndReportsTheFillAsAFraction) {
    // Both rounds start with 1 step of 4. Opening makes it 2 and the paid double 3, so both must
    // report 0.75 in the end.
    for (const bool declineDuringTheStep : {false, true}) {
        SCOPED_TRACE(declineDuringTheStep ? "no-thanks during the step" : "left to close");
        events.clear();
        // The UI is built in the first round and reused in the second, which also shows that the
        // popup can be opened again after closing.
        if (!ui) Start(0.25f);
        // Puts the meter back for the second round, which would otherwise start from whatever the
        // first one left.
        engine::PlayerPrefs::SetFloat(std::string(CharacterData::GAINEDPERCENTAGEKEY), 0.25f);
        Open();
        world.StepSeconds(0.5);  // "OnEnableFinished": no-thanks usable
        EXPECT_TRUE(Body().NoThanksButton()->Interactable());
        Tap(*Body().DoubleRewardButton());
        ASSERT_EQ(ads->shows.back(), "DoubleRewardPercentage");
        EXPECT_FALSE(Body().DoubleRewardButton()->Interactable());
        // Both buttons are locked while the video runs, so that no second choice can be made
        // before its result arrives.
        EXPECT_FALSE(Body().NoThanksButton()->Interactable());

        ads->Deliver(AdResult::REWARD, "SomeOtherPlacement");  // not ours: ignored
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(Body().NoThanksButton()->Interactable());
        ads->Deliver(AdResult::REWARD, "DoubleRewardPercentage");
        EXPECT_THAT(events, ::testing::ElementsAre("Watched"));
        EXPECT_TRUE(Body().NoThanksButton()->Interactable());
        EXPECT_FALSE(Body().DoubleRewardButton()->Interactable());
        if (declineDuringTheStep) {
            // Pressed while the second step is still filling. The step was counted when it
            // started, so the early close loses nothing and 0.75 is reported.
            Tap(*Body().NoThanksButton());
            world.StepSeconds(1.0);
            EXPECT_FALSE(IsOpen());
            EXPECT_THAT(events, ::testing::ElementsAre("Watched", "NoThanks", "Close", "Next",
                                                       "Fill:" + std::to_string(0.75f)));
        } else {
            world.StepSeconds(1.0);
            EXPECT_EQ(Percentage(), "75%");
            world.StepSeconds(1.0);  // "Close", then "ClosingFinished"
            EXPECT_FALSE(IsOpen());
            EXPECT_THAT(events,
                        ::testing::ElementsAre("Watched", "Close", "Next", "Fill:" + std::to_string(0.75f)));
        }
        // The body is let go once the popup has closed, so Body() must not be called again before
        // the next Open.
        EXPECT_FALSE(popup->CurrentPopupObject());
    }
}

TEST_F(LevelCompletePopupTest, AnUnpaidOrMissingVideoLeavesBothButtonsUsable) {
    Start(0.0f);
    Open();
    world.StepSeconds(0.5);
    Tap(*Body().DoubleRewardButton());
    // A video closed without reward gives both buttons back and raises no event, so the player can
    // try again or decline.
    ads->Deliver(AdResult::CLOSE, "DoubleRewardPercentage");
    EXPECT_TRUE(Body().DoubleRewardButton()->Interactable());
    EXPECT_TRUE(Body().NoThanksButton()->Interactable());

    ads->loaded = false;
    Tap(*Body().DoubleRewardButton());
    // Still the one show from before: with no video loaded, the tap shows a message instead of
    // asking for an ad.
    EXPECT_EQ(ads->shows.size(), 1u);
    EXPECT_TRUE(Body().DoubleRewardButton()->Interactable());
    EXPECT_TRUE(Body().NoThanksButton()->Interactable());
    bool toast = false;
    // Looks for the message by its text among all texts under the root, inactive ones included.
    for (engine::Text* text : ui->gameObject().GetComponentsInChildren<engine::Text>(true))
        toast = toast || text->text() == UIManager::NoVideoMessage;
    EXPECT_TRUE(toast);
    EXPECT_TRUE(events.empty());
}

TEST_F(LevelCompletePopupTest, NoThanksClosesWithTheMeterAsItStands) {
    Start(0.5f);
    Open();
    world.StepSeconds(0.1);
    // Comes 0.1 s after opening, before no-thanks is enabled, and must leave no trace in the event
    // list.
    Tap(*Body().NoThanksButton());  // still opening: not usable yet
    EXPECT_TRUE(events.empty());
    world.StepSeconds(1.0);
    Tap(*Body().NoThanksButton());
    world.StepSeconds(1.0);
    EXPECT_FALSE(IsOpen());
    // The reported 0.75 is the stored 0.5 plus the opening step, 3 of 4. Closing reports the new
    // fill last, after "Next".
    EXPECT_THAT(events, ::testing::ElementsAre("NoThanks", "Close", "Next", "Fill:" + std::to_string(0.75f)));
}

TEST_F(LevelCompletePopupTest, AFullMeterOffersTheItemAndClosesWithTheMeterEmptied) {
    for (const bool claim : {true, false}) {
        SCOPED_TRACE(claim ? "claimed" : "declined");
        events.clear();
        if (!ui) Start(1.0f);
        // The first round empties the meter, so it is filled again for the declined case.
        engine::PlayerPrefs::SetFloat(std::string(CharacterData::GAINEDPERCENTAGEKEY), 1.0f);
        Open();
        ASSERT_TRUE(Child().gameObject().ActiveSelf());
        world.StepSeconds(0.5);
        if (claim) {
            Tap(*Child().GetRewardButton());
            ASSERT_EQ(ads->shows.back(), "GetRewardedItem");
            ads->Deliver(AdResult::REWARD, "GetRewardedItem");
            // Once the item is paid for, declining is locked, so that one offer cannot raise both
            // Claimed and NotClaimed.
            EXPECT_FALSE(Child().NoThanksButton()->Interactable());
        } else {
            Tap(*Child().NoThanksButton());
        }
        world.StepSeconds(1.0);
        EXPECT_FALSE(IsOpen());
        EXPECT_FALSE(Child().gameObject().ActiveSelf());
        // Either answer empties the meter. Declining here raises the child's own event and not the
        // body's "NoThanks".
        EXPECT_THAT(events, ::testing::ElementsAre(claim ? "Claimed:item" : "NotClaimed", "Close", "Next",
                                                   "Fill:" + std::to_string(0.0f)));
    }
}

TEST_F(LevelCompletePopupTest, AParameterThatIsNotABoolIsLoggedAndThePopupStillWorks) {
    Start(0.5f);
    engine::log::LogCapture capture;
    Open(std::string("yes"));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "not a bool"));
    world.StepSeconds(1.1);
    // The opening step still ran, from 2 to 3 of 4, although the parameter was unusable.
    EXPECT_EQ(Percentage(), "75%");
}

}  // namespace
}  // namespace game::test
