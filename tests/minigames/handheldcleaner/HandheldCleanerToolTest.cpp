#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/handheldcleaner/HandheldCleanerController.h"
#include "minigames/handheldcleaner/HandheldCleanerTools.h"
#include "tests/minigames/handheldcleaner/HandheldGame.h"
#include "tests/support/minigames/HandheldCleanerPlayer.h"

namespace game::test {
namespace {

using handheldcleaner::HandheldCleanerController;

engine::Color IndicatorColor() {
    return HandheldGame::ToolPart(handheldcleaner::kToolIndicatorName)
        .GetComponent<engine::MeshRenderer>()
        ->SharedMaterial()
        ->color();
}
bool SuctionOn() {
    return HandheldGame::ToolPart("Suction").GetComponent<engine::Collider>()->Enabled();
}

// A finger on the screen switches the vacuum on (green, suction live, the stream at the mouth);
// lifting it switches it off (red, suction off).
TEST(HandheldCleanerTool, TheFingerSwitchesTheVacuumAndItsIndicator) {
    HandheldGame game;
    game->Step(2);
    EXPECT_EQ(IndicatorColor(), HandheldCleanerController::SwitchButtonColors::Off());
    EXPECT_FALSE(SuctionOn());

    game->Input().Press(0, {200.0f, 200.0f});
    game->Step(2);
    EXPECT_EQ(IndicatorColor(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(SuctionOn());
    EXPECT_TRUE(HandheldGame::ToolPart("SuctionStream").ActiveSelf());

    game->Input().Release(0);
    game->Step(2);
    EXPECT_EQ(IndicatorColor(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(SuctionOn());
    EXPECT_FALSE(HandheldGame::ToolPart("SuctionStream").ActiveSelf());
}

// An item caught just before the finger lifts finishes its flight and is counted 0.1 s after
// the contact; the vacuum is already off by then.
TEST(HandheldCleanerTool, AnItemInFlightWhenTheFingerLiftsStillCounts) {
    HandheldGame game;
    HandheldCleanerPlayer player;
    const auto caught = [] {
        const auto& items = HandheldGame::Level().Collectables;
        return std::count_if(items.begin(), items.end(),
                             [](const auto& item) { return item->Layer() == 14; });
    };
    ASSERT_TRUE(game->RunUntil(
        [&] {
            if (caught() > 0) return true;
            player.BeforeFrame(game->Input());
            return false;
        },
        10.0));
    ASSERT_EQ(caught(), 1);
    EXPECT_EQ(HandheldGame::Manager().Collected(), 0);
    game->Input().Release(0);
    game->Step(3);  // the release reaches the tool within the flight
    EXPECT_FALSE(SuctionOn());
    EXPECT_EQ(HandheldGame::Manager().Collected(), 0);

    game->StepSeconds(0.5);
    EXPECT_EQ(HandheldGame::Manager().Collected(), 1);
    EXPECT_EQ(caught(), 1);
}

}  // namespace
}  // namespace game::test
