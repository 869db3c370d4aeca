// The wheel of fortune level in the game test world with a scripted ad layer: the free spin (taps
// ignored until the wheel has grown in and during the spin, the label and rim, the slice it stops
// on paid), the change-over to the golden wheel picked for the next level's kind (or the default
// one), the rewarded spin's schedule and its persisted count, tool slices (a tool won is selected
// for the next mini-game, a tool already owned pays money), the rewarded results, the no-video
// and decline paths, and the pending video that ignores further requests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "meta/wheel/RewardedWheel.h"
#include "meta/wheel/SoftWheel.h"
#include "meta/wheel/WheelOfFortuneLevelManager.h"
#include "meta/wheel/WheelOfFortuneManager.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/StoredTools.h"
#include "tests/support/minigames/MiniGamePlayer.h"
#include "tests/support/minigames/Payments.h"
#include "tests/ui/offers/ScriptedAds.h"
#include "ui/manager/UIManager.h"

namespace game::test {
namespace {

using Vantora::Qarvel::AdResult;
using wheel::RewardedWheel;
using wheel::Slice;
using wheel::TargetSlice;
using wheel::Wheel;
using wheel::WheelOfFortuneManager;
using enum ItemStatus;

// Plays the wheel level through screen taps with scripted ad answers, and checks money, tools,
// stored counts and analytics events at each stage. Each WheelLevel starts its own game world from
// a Start: level order, stored spin count and tool states. ReachGoldenWheel plays the free spin
// and the change-over, and WatchAndSpin then plays the video and the golden spin up to the
// level-end popup. That order is fixed, and references to wheels and slices must not be used once
// the level has ended.
constexpr MiniGameTypes kNext = MiniGameTypes::HandheldCleaner;

// The defaults are a wheel level followed by a level of kind kNext, no rewarded spin so far, and
// only the first tool owned. A test overrides single fields, as in {.rewardedSpins = 2}, and keeps
// the rest.
struct Start {
    std::vector<LevelIDs> order{LevelIDs::Za, LevelIDs::Na};
    // Picks the golden wheel's scheduled slice: 0 gives Item2, 1 BiggestMoney, 2 Item1, and 3 a
    // random one.
    int rewardedSpins = 0;
    std::array<ItemStatus, 3> tools{Selected, Lock, Lock};
};

// The static accessors go through the manager's global Instance and so reach whichever world is
// current. Tests that need two levels put each in its own scope, so that the first is gone before
// the second starts.
class WheelLevel {
public:
    // The lambda captures start by value, so it does not depend on the caller's temporary, which
    // the default argument is too.
    explicit WheelLevel(const Start& start = {})
        : game(dir.Path(), [start] {
              GameConfig::SetLevelOrder(start.order);
              engine::PlayerPrefs::SetInt("__REWARDEDSPINKEY", start.rewardedSpins);
              SeedStoredTools(kNext, start.tools);
          }) {
        ads = ScriptedAds::Install();
        game.Step(2);
    }

    // This and the accessors below dereference without a null check, so they can be used only
    // while a wheel level is running.
    static WheelOfFortuneManager& Manager() { return *WheelOfFortuneManager::Instance.Get(); }
    static wheel::WheelOfFortuneLevelManager& Level() { return *Manager().CurrentLevel().Get(); }
    static wheel::SoftWheel& Soft() { return *Level().softWheel.Get(); }
    static Wheel& Golden() { return *Level().rewardedWheel.Get(); }

    // A tap where the player sees `part`.
    void Tap(const engine::Component& part) {
        // The world position is projected through the mini-game camera and tapped as input, so the
        // level decides whether the tap counts. That is what lets the tests show taps being
        // ignored.
        game.Input().Tap(ScreenPoint(*Manager().MiniGameCamera().Get(), part.transform().Position()));
        game.Step(3);
    }

    // Spins the free wheel and waits until the golden wheel is ready.
    void ReachGoldenWheel() {
        // Taps are ignored while the wheel grows in; without this wait the tap would be lost and
        // the wait below would run out.
        game.StepSeconds(0.6);
        Tap(*Level().turnButton.Get());
        // Both conditions are needed, since the golden wheel can be the current one while the
        // change-over is still moving. A failed ASSERT here leaves only this helper, and the
        // calling test goes on.
        ASSERT_TRUE(game.RunUntil([] { return Manager().CurrentIsRewarded() && !Manager().AnimInProgress(); }, 8.0));
    }

    // What the golden spin stopped on (read as it starts: the level is gone at its end).
    struct Landed {
        TargetSlice kind = TargetSlice::NormalMoney;
        int money = 0;
        bool isItem = false;
    };

    // Asks for the golden spin, the video pays, and the spin is played to the level's end.
    Landed WatchAndSpin() {
        Landed landed;
        Tap(*Level().rewardedButton.Get());
        // Compares the whole list, so exactly one show may have been asked for in this level.
        // WatchAndSpin therefore works once per WheelLevel.
        EXPECT_EQ(ads->shows, std::vector<std::string>{WheelOfFortuneManager::kPlacement});
        ads->Deliver(AdResult::REWARD);
        // No frame is stepped in between: the reward itself has to start the spin.
        EXPECT_TRUE(Golden().rotateStarted);
        // The slice is already chosen when the wheel starts turning, so its values can be copied
        // now. With no slice selected, the defaults of Landed stay.
        if (const Slice* slice = Golden().SelectedSlice().Get()) landed = {slice->sliceType, slice->MoneyReward(), slice->isItem};
        EXPECT_TRUE(game.RunUntilLevelEndPopupShows(8.0));
        return landed;
    }

    int Events(const std::string& name) const { return static_cast<int>(game.AnalyticsEvents(name).size()); }

    static bool ToastShows() {
        // The true argument takes in inactive objects too, and a hit needs the full message text.
        for (engine::Text* text : GameManager::UIManager()->gameObject().GetComponentsInChildren<engine::Text>(true))
            if (text->text() == UIManager::NoVideoMessage) return true;
        return false;
    }

    // Must stay above game, whose constructor is given this folder's path; members are destroyed
    // in reverse, so the folder also outlasts the world.
    TempDataDirectory dir;
    GameTestWorld game;
    std::shared_ptr<ScriptedAds> ads;
};

ItemStatus Tool(int item) {
    return GameManager::RewardedObjectManager()->GetItemData(kNext, item);
}

TEST(WheelOfFortuneFreeSpin, ItStartsOnceGrownInIgnoresTapsWhileSpinningAndPaysTheSliceUnderThePointer) {
    WheelLevel level;
    WheelOfFortuneManager& manager = WheelLevel::Manager();
    wheel::SoftWheel& soft = WheelLevel::Soft();
    EXPECT_EQ(manager.UpcomingMiniGame(), kNext);
    EXPECT_EQ(soft.RemainingText()->text(), "1/1");
    EXPECT_EQ(soft.Rim()->SharedMaterials(), std::vector{soft.GreenMaterial()});
    EXPECT_FALSE(WheelLevel::Level().rewardedButton->gameObject().ActiveSelf());
    EXPECT_FALSE(WheelLevel::Level().noThanksButton->gameObject().ActiveSelf());
    level.Tap(*WheelLevel::Level().turnButton.Get());
    EXPECT_EQ(manager.FreeSpinCounter(), 0) << "ignored while the wheel grows in";

    level.game.StepSeconds(0.6);
    const Payments payments(manager);
    level.Tap(soft);  // a touch on the wheel acts like its button
    ASSERT_TRUE(soft.rotateStarted);
    EXPECT_EQ(soft.RemainingText()->text(), "0/1");
    EXPECT_EQ(soft.Rim()->SharedMaterials(), std::vector{soft.WhiteMaterial()});
    // Both ways of asking for a spin are tried while the wheel turns. The counter counts spins
    // started, so it has to stay at 1.
    level.Tap(*WheelLevel::Level().turnButton.Get());
    level.Tap(soft);
    EXPECT_EQ(manager.FreeSpinCounter(), 1) << "taps during the spin do nothing";

    ASSERT_TRUE(level.game.RunUntil([&] { return !payments.Paid().empty(); }, 5.0));
    const Slice& slice = *soft.SelectedSlice().Get();
    EXPECT_EQ(payments.Paid(), std::vector{slice.MoneyReward()});
    // Searches for the selected slice's place in the list, because the angle check below needs its
    // index and not the slice itself.
    const int index = static_cast<int>(std::find(soft.Slices().begin(), soft.Slices().end(), soft.SelectedSlice()) -
                                       soft.Slices().begin());
    // Slices are 60 degrees wide and a slice's centre lies half a slice past its edge: step 0 has
    // its centre at -30, step 2 at -150 and step 5 at -330.
    const float centre = -30.0f - 60.0f * static_cast<float>(Wheel::StepOfSlice(index));
    // The remainder drops whole turns and gives the shorter way round: a wheel at 215 degrees with
    // its centre at -150 differs by 365, which becomes 5.
    const float off = std::remainder(soft.WheelObject()->LocalEulerAngles().z - centre, 360.0f);
    // The wheel may stop off centre by up to the jitter; the extra 0.01 only absorbs float
    // rounding.
    EXPECT_LE(std::abs(off), Wheel::kJitterDegrees + 0.01f);

    // The change-over: the golden wheel of the next level's kind with its two buttons.
    ASSERT_TRUE(level.game.RunUntil([&] { return manager.CurrentIsRewarded() && !manager.AnimInProgress(); }, 4.0));
    EXPECT_EQ(level.Events("GD_Wheel_LastSpin_Completed"), 1);
    EXPECT_EQ(level.game.AnalyticsEvents("GD_Wheel_LastSpin_Completed")[0]["parameters"]["LevelTag"], "Za");
    EXPECT_FALSE(soft.gameObject().ActiveSelf());
    EXPECT_FALSE(WheelLevel::Level().turnButton->gameObject().ActiveSelf());
    EXPECT_TRUE(WheelLevel::Level().rewardedButton->gameObject().ActiveSelf());
    EXPECT_TRUE(WheelLevel::Level().noThanksButton->gameObject().ActiveSelf());
    Wheel& golden = WheelLevel::Golden();
    EXPECT_EQ(manager.CurrentWheel().Get(), &golden);
    EXPECT_FALSE(golden.isDefaultWheel);
    EXPECT_EQ(golden.MiniGameType(), kNext);
    // The change-over itself must not pay anything on top of the free spin.
    EXPECT_EQ(payments.Paid().size(), 1u);
}

TEST(WheelOfFortuneRewardedSpin, TheFirstThreeSpinsAreScheduledCountedAndReportedAndTheFourthIsRandom) {
    struct Case {
        int storedSpins;
        std::optional<TargetSlice> lands;
        int itemType;  // -1: whatever the random slice is
    };
    // Each row gives the spins stored beforehand, the slice they lead to and the number reported
    // for it. The last row has no scheduled slice, so only the count and the agreement between
    // slice and report are checked.
    for (const Case& c : {Case{0, TargetSlice::Item2, 1}, Case{1, TargetSlice::BiggestMoney, 0},
                          Case{2, TargetSlice::Item1, 2}, Case{3, std::nullopt, -1}}) {
        SCOPED_TRACE("spins before: " + std::to_string(c.storedSpins));
        // A new world for each row, since a level can be played to its end only once and the
        // stored count has to start from the row's value.
        WheelLevel level({.rewardedSpins = c.storedSpins});
        level.ReachGoldenWheel();
        const auto landed = level.WatchAndSpin();
        EXPECT_EQ(engine::PlayerPrefs::GetInt("__REWARDEDSPINKEY"), c.storedSpins + 1);
        if (c.lands) {
            EXPECT_EQ(landed.kind, *c.lands);
        }
        const auto spins = level.game.AnalyticsEvents(RewardedWheel::kSpinEventName);
        // Both events share one name; only the one sent at the spin's end carries ItemType, which
        // tells them apart.
        ASSERT_EQ(spins.size(), 2u) << "the button press, then the spin's end";
        EXPECT_FALSE(spins[0]["parameters"].contains("ItemType"));
        EXPECT_EQ(spins[1]["parameters"]["LevelIndex"], 1);
        EXPECT_EQ(spins[1]["parameters"]["ItemType"], RewardedWheel::ItemTypeOf(landed.kind));
        // The check above uses the same mapping as the code under test and would pass if that
        // mapping changed. The literal numbers pin it down.
        if (c.itemType >= 0) {
            EXPECT_EQ(spins[1]["parameters"]["ItemType"], c.itemType);
        }
    }
}

TEST(WheelOfFortuneRewardedSpin, AWonToolIsSelectedForTheNextMiniGameAndAnOwnedToolPaysItsMoney) {
    {
        WheelLevel level;  // the first rewarded spin lands on Item2, which offers item 1
        level.ReachGoldenWheel();
        // The names cross over: slice 1 is Item2 and offers tool 1, while slice 3 is Item1 and
        // offers tool 2. The ASSERT below guards the fixed index.
        const Slice& item2 = *WheelLevel::Golden().Slices()[1].Get();
        ASSERT_EQ(item2.sliceType, TargetSlice::Item2);
        EXPECT_TRUE(item2.isItem);
        EXPECT_TRUE(item2.ItemSlice()->ActiveSelf());
        EXPECT_FALSE(item2.MoneySlice()->ActiveSelf());
        // Created after the free spin, so that its payment is not in the list and an empty list
        // really means the golden spin paid nothing.
        const Payments payments(WheelLevel::Manager());
        const auto landed = level.WatchAndSpin();
        EXPECT_TRUE(landed.isItem);
        EXPECT_TRUE(payments.Paid().empty()) << "a tool pays no money";
        // Selecting the new tool moves the old one from Selected to Unlock, so it stays owned and
        // one tool is selected.
        EXPECT_EQ(Tool(0), Unlock);
        EXPECT_EQ(Tool(1), Selected);
        EXPECT_EQ(Tool(2), Lock);
        // The choice must also reach the stored preferences, not just the manager's memory.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(RewardedObjectManager::CastItemDataToString(kNext, 1)),
                  static_cast<int>(Selected));
    }
    {
        WheelLevel level({.tools = {Unlock, Selected, Lock}});  // item 1 owned already
        level.ReachGoldenWheel();
        const Slice& item2 = *WheelLevel::Golden().Slices()[1].Get();
        EXPECT_FALSE(item2.isItem);
        EXPECT_FALSE(item2.ItemSlice()->ActiveSelf());
        EXPECT_TRUE(item2.MoneySlice()->ActiveSelf());
        EXPECT_TRUE(WheelLevel::Golden().Slices()[3]->isItem) << "item 2 is still locked";
        ASSERT_EQ(WheelLevel::Golden().Slices()[3]->sliceType, TargetSlice::Item1);
        // Read before the spin, because item2 refers into the level and is not usable after
        // WatchAndSpin.
        const int money = item2.MoneyReward();
        const Payments payments(WheelLevel::Manager());
        const auto landed = level.WatchAndSpin();
        EXPECT_FALSE(landed.isItem);
        EXPECT_EQ(payments.Paid(), std::vector{money});
        EXPECT_EQ(Tool(1), Selected);
        EXPECT_EQ(level.game.AnalyticsEvents(RewardedWheel::kSpinEventName).back()["parameters"]["ItemType"], 1)
            << "the slice's kind, although it paid money";
    }
}

TEST(WheelOfFortuneRewardedSpin, ANextKindWithoutItsOwnWheelGetsTheDefaultWheelWhichNeitherCountsNorOffersTools) {
    WheelLevel level({.order = {LevelIDs::Za, LevelIDs::Oa}, .rewardedSpins = 0});
    level.ReachGoldenWheel();
    Wheel& golden = WheelLevel::Golden();
    EXPECT_TRUE(golden.isDefaultWheel);
    for (const auto& slice : golden.Slices()) {
        EXPECT_FALSE(slice->isItem);
        EXPECT_TRUE(slice->MoneySlice()->ActiveSelf());
    }
    const Payments payments(WheelLevel::Manager());
    const auto landed = level.WatchAndSpin();
    // A spin on the default wheel leaves the count at 0, so the first scheduled spin is still to
    // come on a later wheel with tools.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("__REWARDEDSPINKEY"), 0);
    EXPECT_EQ(payments.Paid(), std::vector{landed.money});
}

TEST(WheelOfFortuneRewardedSpin, AScheduledKindTheWheelLacksGivesARandomSpinWithALog) {
    WheelLevel level;
    level.ReachGoldenWheel();
    // Only the kind is changed, which leaves the first scheduled spin looking for an Item2 that no
    // slice has.
    for (const auto& slice : WheelLevel::Golden().Slices())
        if (slice->sliceType == TargetSlice::Item2) slice->sliceType = TargetSlice::NormalMoney;
    engine::log::LogCapture log;
    level.WatchAndSpin();
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "no slice of the scheduled kind"));
    // The spin counts although it missed its scheduled slice, so the next one moves on to the
    // following entry.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("__REWARDEDSPINKEY"), 1);
}

TEST(WheelOfFortuneRewardedResult, AResultOtherThanARewardEndsTheLevelWithoutASpinAndOtherPlacementsAreIgnored) {
    for (AdResult result : {AdResult::CLOSE, AdResult::ERROR}) {
        WheelLevel level;
        level.ReachGoldenWheel();
        level.Tap(*WheelLevel::Level().rewardedButton.Get());
        // A reward for another placement must neither spin the wheel nor end the level; the
        // request stays open for the result delivered below.
        level.ads->Deliver(AdResult::REWARD, "3MoreKeys");
        EXPECT_FALSE(WheelLevel::Golden().rotateStarted);
        EXPECT_FALSE(WheelLevel::Manager().IsFinished());
        level.ads->Deliver(result);
        EXPECT_FALSE(WheelLevel::Golden().rotateStarted);
        EXPECT_TRUE(WheelLevel::Manager().IsFinished());
        ASSERT_TRUE(level.game.RunUntilLevelEndPopupShows(3.0));
        // Without a granted video the count stays at 0, so the scheduled spin is not used up.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("__REWARDEDSPINKEY"), 0);
    }
}

TEST(WheelOfFortuneRewardedRequest, WithoutAVideoTheTextShowsAndTheLevelWaitsThenNoThanksEndsItOnce) {
    WheelLevel level;
    level.ReachGoldenWheel();
    // Switched off only now, so that the free spin and the change-over run as usual and just the
    // request finds no video.
    level.ads->loaded = false;
    level.Tap(*WheelLevel::Level().rewardedButton.Get());
    EXPECT_TRUE(WheelLevel::ToastShows());
    EXPECT_TRUE(level.ads->shows.empty());
    // The button press is reported even though no video could be shown.
    EXPECT_EQ(level.Events(RewardedWheel::kSpinEventName), 1);
    EXPECT_FALSE(WheelLevel::Manager().IsFinished());

    level.Tap(*WheelLevel::Level().noThanksButton.Get());
    // The level is already finished by the first tap, so the second must not report or end it
    // again.
    level.Tap(*WheelLevel::Level().noThanksButton.Get());
    EXPECT_TRUE(WheelLevel::Manager().IsFinished());
    EXPECT_EQ(level.Events("UI_Button_SpinMega_NoThanks"), 1);
    ASSERT_TRUE(level.game.RunUntilLevelEndPopupShows(3.0));
}

TEST(WheelOfFortuneRewardedRequest, AFingerDraggedOverTheGoldenWheelAsksOnceNotOnEveryMove) {
    WheelLevel level;
    level.ReachGoldenWheel();
    // With no video loaded nothing becomes pending, so a pending video cannot be what holds back
    // repeated requests here.
    level.ads->loaded = false;
    const engine::Vector2 centre =
        ScreenPoint(*WheelLevel::Manager().MiniGameCamera().Get(), WheelLevel::Golden().transform().Position());
    level.game.Input().Press(0, {centre.x - 60.0f, centre.y});
    // Runs from 60 left of the centre to 54 right of it in steps of 6, with the height switching
    // between 0 and 2, so every call is a real move over the wheel.
    for (int i = 0; i < 20; ++i) level.game.Input().Move(0, {centre.x - 60.0f + 6.0f * i, centre.y + 2.0f * (i % 2)});
    level.game.Input().Release(0);
    // Press, twenty moves and release make 22 inputs, so 24 frames are enough even at one input
    // per frame.
    level.game.Step(24);
    EXPECT_EQ(level.Events(RewardedWheel::kSpinEventName), 1);
    EXPECT_TRUE(WheelLevel::ToastShows());
}

TEST(WheelOfFortuneRewardedRequest, WhileAVideoIsPendingDragsTapsAndNoThanksAskForNothing) {
    WheelLevel level;
    level.ReachGoldenWheel();
    level.Tap(*WheelLevel::Level().rewardedButton.Get());
    // Has to hold before going on; otherwise the ignored inputs below would prove nothing about a
    // pending video.
    ASSERT_TRUE(WheelLevel::Manager().VideoPending());
    // A finger dragged across the golden wheel, a second tap on the button, then no thanks.
    const engine::Vector2 centre =
        ScreenPoint(*WheelLevel::Manager().MiniGameCamera().Get(), WheelLevel::Golden().transform().Position());
    level.game.Input().Press(0, {centre.x - 60.0f, centre.y});
    for (int i = 0; i < 20; ++i) level.game.Input().Move(0, {centre.x - 60.0f + 6.0f * i, centre.y + 2.0f * (i % 2)});
    level.game.Input().Release(0);
    level.game.Step(24);
    level.Tap(*WheelLevel::Level().rewardedButton.Get());
    level.Tap(*WheelLevel::Level().noThanksButton.Get());
    EXPECT_EQ(level.ads->shows.size(), 1u);
    EXPECT_EQ(level.Events(RewardedWheel::kSpinEventName), 1);
    // No thanks is dropped entirely while the video is pending: it is not reported and does not
    // finish the level.
    EXPECT_EQ(level.Events("UI_Button_SpinMega_NoThanks"), 0);
    EXPECT_FALSE(WheelLevel::Manager().IsFinished());
    // The ignored inputs must have left the first request intact, so its reward still starts the
    // spin.
    level.ads->Deliver(AdResult::REWARD);
    EXPECT_TRUE(WheelLevel::Golden().rotateStarted);
}

TEST(WheelOfFortuneRewardedRequest, AShowThatFindsNoVideoAfterAllLeavesNoThanksUsable) {
    WheelLevel level;
    level.ReachGoldenWheel();
    level.ads->answers = {true, false};  // loaded when asked, gone when shown
    level.Tap(*WheelLevel::Level().rewardedButton.Get());
    // The failed show has to clear the pending state. If it stayed set, no thanks would be ignored
    // as in the test above and the player could not leave the level.
    EXPECT_FALSE(WheelLevel::Manager().VideoPending());
    EXPECT_TRUE(WheelLevel::ToastShows());
    level.Tap(*WheelLevel::Level().noThanksButton.Get());
    EXPECT_TRUE(WheelLevel::Manager().IsFinished());
}

}  // namespace
}  // namespace game::test
