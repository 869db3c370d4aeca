// The mini-game description overlay in the built UI root: it opens at start-up, shows the
// session's description at each level start and fades away; the switch, empty texts, the replay
// after a meta-game scene and the chest room.

#include "ui/overlays/MiniGameDescriptionOverlayUI.h"

#include "engine/log/LogCapture.h"
#include "meta/keys/RewardedKeysManager.h"
#include "tests/ui/overlays/HelpOverlaysFixture.h"

namespace game::test {
namespace {

constexpr const char* kDescriptionOfA = "Deep clean every dirty corner";

// Reads the overlay through its "Pill" child and its text, and drives it by raising the
// level-start event. The overlay being open and the description being visible are separate facts
// here: the overlay stays open from start-up while the pill comes and goes with each description.
class MiniGameDescriptionOverlayTest : public HelpOverlaysTest {
protected:
    engine::GameObject& Pill() { return description->transform().Find("Pill")->gameObject(); }
    std::string Text() { return description->DescriptionText()->text(); }
    // Both checks are needed: the pill's own flag says nothing about a closed parent, and an open
    // overlay may have its pill hidden.
    bool Visible() { return description->gameObject().ActiveInHierarchy() && Pill().ActiveSelf(); }
    // The step gives the overlay one frame to react before a test reads it.
    void StartLevel() {
        LevelManager::LevelSessionStarted.Raise();
        world.Step();
    }
    // Past the show and the fade-out.
    void StepPastFade() { world.StepSeconds(kDescriptionShowSeconds + kDescriptionFadeSeconds + 0.1); }
};

TEST_F(MiniGameDescriptionOverlayTest, OpensAtStartUpShowsEachLevelsDescriptionAndFadesAway) {
    Start();
    EXPECT_TRUE(ui->IsOverlayOpen(OverlayTypes::MiniGameDescriptionOverlayUI));
    EXPECT_FALSE(Visible());

    StartLevel();
    EXPECT_EQ(Text(), kDescriptionOfA);
    EXPECT_TRUE(Visible());
    world.StepSeconds(kDescriptionShowSeconds * 0.5);
    EXPECT_TRUE(Visible());
    EXPECT_FALSE(MiniGameDescriptionOverlayUI::IsAlreadyFinished());

    StepPastFade();
    EXPECT_FALSE(Visible());
    EXPECT_TRUE(MiniGameDescriptionOverlayUI::IsAlreadyFinished());

    StartLevel();  // the next level replays it
    EXPECT_TRUE(Visible());
    EXPECT_FALSE(MiniGameDescriptionOverlayUI::IsAlreadyFinished());
}

TEST_F(MiniGameDescriptionOverlayTest, SwitchedOffItNeverOpensAndShowDescriptionDoesNothing) {
    // Set before Start, because the overlay would otherwise open at start-up.
    GameConfig::SetDescriptionStatus(false);
    Start();
    EXPECT_FALSE(ui->IsOverlayOpen(OverlayTypes::MiniGameDescriptionOverlayUI));

    StartLevel();
    // Tries the direct call as well as the level-start event above, since both can bring up a
    // description.
    MiniGameDescriptionOverlayUI::ShowDescription("Wipe it");
    world.Step();
    EXPECT_FALSE(ui->IsOverlayOpen(OverlayTypes::MiniGameDescriptionOverlayUI));
    EXPECT_EQ(Text(), "");
}

TEST_F(MiniGameDescriptionOverlayTest, AnEmptyDescriptionLeavesThePreviousStateAsItWas) {
    Start();
    MiniGameDescriptionOverlayUI::ShowDescription("Wipe it");
    StepPastFade();
    ASSERT_TRUE(MiniGameDescriptionOverlayUI::IsAlreadyFinished());

    // Comes after a completed fade, so that a wrongly accepted empty text would show up as a
    // cleared finished flag or a visible pill.
    MiniGameDescriptionOverlayUI::ShowDescription("");
    world.Step();
    EXPECT_EQ(Text(), "Wipe it");
    EXPECT_TRUE(MiniGameDescriptionOverlayUI::IsAlreadyFinished());
    EXPECT_FALSE(Visible());
}

TEST_F(MiniGameDescriptionOverlayTest, AfterAMetaGameItReplaysOnlyWhenItHadNotFadedAway) {
    Start();
    struct Case {
        const char* name;
        double secondsBeforeMetaGame;
        bool shownAgain;
    };
    // The first case leaves after 1 s, while the description still shows; the second leaves once
    // the fade is over, so there is nothing left to replay.
    for (const Case& c :
         {Case{"before the fade", 1.0, true},
          Case{"after the fade", kDescriptionShowSeconds + kDescriptionFadeSeconds + 0.1, false}}) {
        SCOPED_TRACE(c.name);
        StartLevel();
        world.StepSeconds(c.secondsBeforeMetaGame);
        // The host closes the overlay around the meta-game scene: level starts are not heard.
        ui->CloseOverlay(OverlayTypes::MiniGameDescriptionOverlayUI);
        // Raised while the overlay is closed, to show that a level start does not reopen it.
        LevelManager::LevelSessionStarted.Raise();
        EXPECT_FALSE(ui->IsOverlayOpen(OverlayTypes::MiniGameDescriptionOverlayUI));

        ui->OpenOverlay(OverlayTypes::MiniGameDescriptionOverlayUI);
        // Reopening and restarting are two steps, in this order: the host opens the overlay, then
        // asks for the replay, which does nothing for a description that has already faded.
        MiniGameDescriptionOverlayUI::RestartDescription();
        world.Step();
        EXPECT_EQ(Visible(), c.shownAgain);
        if (c.shownAgain) {  // from the start: the whole show time again
            // About 1 s had passed before the scene. A countdown that merely resumed would have
            // run out some 0.8 s before this check.
            world.StepSeconds(kDescriptionShowSeconds - 0.2);
            EXPECT_TRUE(Visible());
        }
        // Lets a replayed description finish, so that the next case starts from a hidden pill.
        StepPastFade();
    }
}

TEST_F(MiniGameDescriptionOverlayTest, WhileTheChestRoomIsOpenTheTextIsInvisible) {
    Start();
    StartLevel();
    // True when every Graphic under the pill is enabled, inactive children included. Hiding for
    // the chest room works on these components and not on the pill's active flag, so Visible()
    // would not notice it.
    auto graphicsEnabled = [&] {
        bool all = true;
        for (auto* g : Pill().GetComponentsInChildren<engine::Graphic>(true)) all = all && g->Enabled();
        return all;
    };
    ASSERT_TRUE(graphicsEnabled());
    // The text reacts to the opening event, before the room reports itself opened, and comes back
    // on the closed event.
    Managers::RewardedKeysManager::RewardedGameOpening.Raise();
    EXPECT_FALSE(graphicsEnabled());
    Managers::RewardedKeysManager::RewardedGameClosed.Raise();
    EXPECT_TRUE(graphicsEnabled());
}

// Uses a bare world without the fixture, so no UI root and no overlay exist when the static calls
// are made.
TEST(MiniGameDescriptionOverlayWithoutRoot, StaticCallsWithoutTheOverlayAreLoggedAndSkipped) {
    engine::test::TestWorld world;
    engine::log::LogCapture logs;
    MiniGameDescriptionOverlayUI::ShowDescription("Wipe it");
    MiniGameDescriptionOverlayUI::RestartDescription();
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "no description overlay"));
}

}  // namespace
}  // namespace game::test
