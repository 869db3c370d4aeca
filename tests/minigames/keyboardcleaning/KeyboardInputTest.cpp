#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Screen.h"
#include "tests/minigames/keyboardcleaning/KeyboardGame.h"

namespace game::test {
namespace {

struct Recorder {
    std::vector<engine::Vector2> drags;
    int selected = 0, released = 0;
    engine::Subscription a, b, c;
    explicit Recorder(keyboardcleaning::KC_InputManager& input) {
        a = input.OnDragged.Subscribe([this](engine::Vector2 d) { drags.push_back(d); });
        b = input.OnSelected.Subscribe([this] { ++selected; });
        c = input.OnRelease.Subscribe([this] { ++released; });
    }
};

// A movement of at most 1200 / screen width pixels per event stretches nothing; a longer one is
// handed on in screen widths.
TEST(KeyboardInput, DragsShorterThanTheThresholdAreDroppedAndLongerOnesScaledByTheScreenWidth) {
    SeededGame game(MiniGameTypes::KeyboardCleaning, {.order = {LevelIDs::Fa, LevelIDs::Na}});
    game->Step(2);
    auto& input = Keyboard::Input();
    Recorder seen(input);
    const float width = static_cast<float>(engine::Screen::Width());
    auto finger = Keyboard::Finger(0);
    input.OnPointerDown(finger);
    EXPECT_EQ(seen.selected, 1);
    finger->delta = {1200.0f / width, 0.0f};
    input.OnDrag(finger);
    EXPECT_TRUE(seen.drags.empty());
    finger->delta = {3.0f, -2.0f};
    input.OnDrag(finger);
    ASSERT_EQ(seen.drags.size(), 1u);
    EXPECT_FLOAT_EQ(seen.drags[0].x, 3.0f / width);
    EXPECT_FLOAT_EQ(seen.drags[0].y, -2.0f / width);
}

// Two fingers: each drag hands on the sum of both fingers' movements in this frame; a finger that
// stops adds nothing (its record's delta is 0), the first finger down selects, the last one up
// releases, and the active finger passes to the one still down.
TEST(KeyboardInput, TwoFingersAddTheirCurrentMovementsAndAStillFingerAddsNothing) {
    SeededGame game(MiniGameTypes::KeyboardCleaning, {.order = {LevelIDs::Fa, LevelIDs::Na}});
    game->Step(2);
    auto& input = Keyboard::Input();
    Recorder seen(input);
    const float width = static_cast<float>(engine::Screen::Width());
    auto a = Keyboard::Finger(3), b = Keyboard::Finger(7);
    input.OnPointerDown(a);
    input.OnPointerDown(b);
    EXPECT_EQ(seen.selected, 1);
    ASSERT_EQ(input.Touches().size(), 2u);

    a->delta = {4.0f, 0.0f};
    b->delta = {5.0f, 1.0f};
    input.OnDrag(a);
    ASSERT_EQ(seen.drags.size(), 1u);
    EXPECT_FLOAT_EQ(seen.drags[0].x, 9.0f / width);
    EXPECT_FLOAT_EQ(seen.drags[0].y, 1.0f / width);

    b->delta = {0.0f, 0.0f};  // b holds still this frame
    input.OnDrag(a);
    ASSERT_EQ(seen.drags.size(), 2u);
    EXPECT_FLOAT_EQ(seen.drags[1].x, 4.0f / width);

    input.OnPointerUp(a);
    EXPECT_EQ(seen.released, 0);
    ASSERT_NE(input.CurrentActiveTouch(), nullptr);
    EXPECT_EQ(input.CurrentActiveTouch()->pointerId, 7);
    input.OnPointerUp(b);
    EXPECT_EQ(seen.released, 1);
    EXPECT_EQ(input.CurrentActiveTouch(), nullptr);

    input.DisableInput();
    input.OnPointerDown(a);
    EXPECT_EQ(seen.selected, 1);
    EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
}  // namespace game::test
