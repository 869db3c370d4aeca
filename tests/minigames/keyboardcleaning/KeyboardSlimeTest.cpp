#include <gtest/gtest.h>

#include <vector>

#include "core/data/GameDataManager.h"
#include "engine/render/Renderer.h"
#include "tests/minigames/keyboardcleaning/KeyboardGame.h"
#include "ui/FeedbackType.h"

namespace game::test {
namespace {

using keyboardcleaning::KC_SlimeBehaviour;
using State = KC_SlimeBehaviour::State;

SeededStart Fa() {
    return {.order = {LevelIDs::Fa, LevelIDs::Na}};
}

// Each direction drives its own shape: right 1, left 0, up 3, down 2; a diagonal drag raises one
// of each pair in the same event, a horizontal one never touches the vertical shapes. A step is
// capped at 50 before the smoothing and no weight passes 100.
TEST(KeyboardSlime, EachDirectionStretchesItsShapeWithinItsLimits) {
    SeededGame game(MiniGameTypes::KeyboardCleaning, Fa());
    game->Step(2);
    KC_SlimeBehaviour& slime = Keyboard::Slime();
    slime.MeasureDrag({0.01f, 0.01f});
    EXPECT_GT(slime.ShapeValue(1), 0.0f);
    EXPECT_GT(slime.ShapeValue(3), 0.0f);
    EXPECT_EQ(slime.ShapeValue(0), 0.0f);
    EXPECT_EQ(slime.ShapeValue(2), 0.0f);
    for (int i = 0; i < 20; ++i) {
        slime.MeasureDrag({-0.01f, 0.0f});
        game->Step();
    }
    EXPECT_GT(slime.ShapeValue(0), 0.0f);
    EXPECT_EQ(slime.ShapeValue(2), 0.0f);

    const float before = slime.ShapeValue(0);
    slime.MeasureDrag({-1.0f, 0.0f});  // a whole screen width in one event
    EXPECT_LE(slime.ShapeValue(0) - before, 50.0f);
    for (int i = 0; i < 200; ++i) {
        slime.MeasureDrag({-1.0f, 0.0f});
        game->Step();
    }
    EXPECT_EQ(slime.ShapeValue(0), 100.0f);
    EXPECT_EQ(Keyboard::Level()._slime->_blendReadySlime->GetBlendShapeWeight(0), 100.0f);
}

// The four weights must add up to more than 392: the state changes on the stretch that passes it,
// never before; then the blob and the dirt go and the bent slime waits at speed 0.
TEST(KeyboardSlime, TheSlimeCoversTheKeysOnlyPast392) {
    SeededGame game(MiniGameTypes::KeyboardCleaning, Fa());
    game->Step(2);
    KC_SlimeBehaviour& slime = Keyboard::Slime();
    const engine::Vector2 pulls[3] = {{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}};
    for (const auto pull : pulls)
        for (int i = 0; i < 200; ++i) {
            slime.MeasureDrag(pull);
            game->Step();
        }
    ASSERT_EQ(slime.TotalShapeValues(), 300.0f);
    while (slime.GetState() == State::Apply) {
        const float before = slime.TotalShapeValues();
        slime.MeasureDrag({0.0f, -0.0003f});
        game->Step();
        if (slime.GetState() == State::Apply) {
            EXPECT_LE(slime.TotalShapeValues(), 392.0f);
        } else {
            EXPECT_GT(slime.TotalShapeValue(), 392.0f);
            EXPECT_LE(before, 392.0f);
        }
    }
    EXPECT_FALSE(slime._blendReadySlime->gameObject().ActiveSelf());
    EXPECT_FALSE(slime._dirtsContainer->ActiveSelf());
    EXPECT_TRUE(slime._animReadySlime->gameObject().ActiveSelf());
    EXPECT_EQ(slime._animReadySlime->Speed(), 0.0f);
}

// Covering the keys with a finger still down: that finger does not bend the slime until it is
// lifted and pressed again; held, the bend plays at half speed, lifted it stops. The bend's end pays
// 70 once (a second end event pays nothing), drops the touches and ends the mini-game 0.75 s later.
TEST(KeyboardSlime, AHeldFingerBendsTheSlimeOffAndTheEndPaysOnce) {
    SeededGame game(MiniGameTypes::KeyboardCleaning, Fa());
    game->Step(2);
    KC_SlimeBehaviour& slime = Keyboard::Slime();
    auto& input = Keyboard::Input();
    auto finger = Keyboard::Finger(0);
    input.OnPointerDown(finger);
    const engine::Vector2 pulls[4] = {{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}};
    for (const auto pull : pulls)
        for (int i = 0; i < 200 && slime.GetState() == State::Apply; ++i) {
            slime.MeasureDrag(pull);
            game->Step();
        }
    ASSERT_EQ(slime.GetState(), State::Remove);
    game->Step(5);
    EXPECT_EQ(slime._animReadySlime->Speed(), 0.0f);

    input.OnPointerUp(finger);
    input.OnPointerDown(finger);
    game->Step(2);
    EXPECT_EQ(slime._animReadySlime->Speed(), 0.5f);
    input.OnPointerUp(finger);
    game->Step(2);
    EXPECT_EQ(slime._animReadySlime->Speed(), 0.0f);

    std::vector<int> paid;
    const auto paying = Keyboard::Manager().Scored.Subscribe([&paid](int amount, FeedbackType) { paid.push_back(amount); });
    input.OnPointerDown(finger);
    ASSERT_TRUE(game->RunUntil([&] { return slime.GetState() == State::Finish; }, 5.0));
    EXPECT_EQ(paid, std::vector<int>{70});
    EXPECT_FALSE(input.InputEnabled());
    slime._animEvent->OnAnimEventNonParam();
    EXPECT_EQ(paid, std::vector<int>{70});

    game->StepSeconds(0.7);
    EXPECT_FALSE(Keyboard::Manager().IsFinished());
    game->StepSeconds(0.1);
    EXPECT_TRUE(Keyboard::Manager().IsFinished());
    ASSERT_TRUE(game->RunUntilLevelEndPopupShows());
    EXPECT_EQ(GameDataManager::Score(), 70);
}

// A slime chosen in an earlier level shows from the start of the next, on the blob and the sheet.
TEST(KeyboardSlime, TheStoredSlimeShowsFromTheStart) {
    SeededGame game(MiniGameTypes::KeyboardCleaning,
                    {.order = {LevelIDs::Na, LevelIDs::Fb}, .levelIndex = 1,
                     .tools = {ItemStatus::Unlock, ItemStatus::Unlock, ItemStatus::Selected}});
    game->Step(2);
    const auto& materials = Keyboard::Manager().ToolMaterials;
    for (const auto& mesh : Keyboard::Level()._slimeMeshes) EXPECT_EQ(mesh->SharedMaterial(), materials[2]);
}

}  // namespace
}  // namespace game::test
