// The key slots overlay: its anchoring scheme, the slots shown on opening and the flights of keys
// into the slots.

#include <gmock/gmock.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "meta/keys/RewardedKeysManager.h"
#include "tests/ui/UISceneFixture.h"
#include "ui/overlays/Floating3DItemOverlayUIsHandler.h"
#include "ui/overlays/KeySlotsRect3DOverlayUI.h"
#include "ui/overlays/Rect3DOverlayUIElement.h"

namespace game::test {
namespace {

// Checks where the key slots sit and how keys travel into them. The placement arithmetic is tested
// on a bare element between two corners, while the other tests open the overlay through the UI
// root. Keys are given by raising the game's event, and the slots take up the held count on
// opening. PlaceKey then starts a flight from a key object or a screen point on the slot's own
// moving model, and stepping the world carries it to the slot, where the completion callback runs.
TEST(Rect3DOverlayUIElementPlacement, AnchorPivotAndOffsetPlaceTheElementBetweenTheCorners) {
    engine::test::TestWorld world;
    auto& go = engine::GameObject::Create("Element");
    // The depth of 7 differs from the corners' 3, so a placement that copied z from the corners
    // would be noticed.
    go.transform().SetPosition({0.0f, 0.0f, 7.0f});
    auto& element = go.AddComponent<Rect3DOverlayUIElement>();
    const engine::Vector3 topLeft(-100.0f, 200.0f, 3.0f);
    const engine::Vector3 bottomRight(100.0f, -200.0f, 3.0f);
    // anchor, pivot, rect (x, y, w, h) -> world position (z stays the element's own)
    const std::vector<std::tuple<engine::Vector2, engine::Vector2, engine::Rect, engine::Vector3>> cases = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0, 1, 1}, {0.0f, 0.0f, 7.0f}},
        {{0.0f, 0.0f}, {0.5f, 0.5f}, {0, 0, 1, 1}, {-100.0f, -200.0f, 7.0f}},
        {{1.0f, 1.0f}, {1.0f, 1.0f}, {0, 0, 40, 20}, {80.0f, 190.0f, 7.0f}},
        {{0.0f, 1.0f}, {0.0f, 1.0f}, {5, -6, 40, 20}, {-75.0f, 184.0f, 7.0f}},
        {{0.25f, 0.75f}, {0.5f, 0.5f}, {0, 0, 10, 10}, {-50.0f, 100.0f, 7.0f}},
    };
    // Anchor (0, 0) is the bottom left of the 200 by 400 area, and the position is the element's
    // centre: x = left + anchor.x * 200 + rect.x + (0.5 - pivot.x) * width, and y alike from the
    // bottom. In the fourth case x = -100 + 0 + 5 + 20 = -75 and y = -200 + 400 - 6 - 10 = 184.
    for (const auto& [anchor, pivot, rect, expected] : cases) {
        element.Anchor = anchor;
        element.Pivot = pivot;
        element.RectTransform = rect;
        // The position is worked out in this call from the three fields, so they have to be set
        // first.
        element.UpdatePositionInWorldRect(topLeft, bottomRight);
        const engine::Vector3 p = go.transform().Position();
        EXPECT_NEAR(p.x, expected.x, 1e-3f);
        EXPECT_NEAR(p.y, expected.y, 1e-3f);
        EXPECT_NEAR(p.z, expected.z, 1e-3f);
    }
}

// Adds shortcuts to the slots and to the held keys on top of the shared scene. The overlay is
// looked up on each use and can still be reached after it has been closed.
class KeySlotsTest : public UISceneTest {
protected:
    KeySlotsRect3DOverlayUI& Slots() {
        return *ui->GetOverlayUI<KeySlotsRect3DOverlayUI>(OverlayTypes::KeySlotsRect3DOverlayUI);
    }
    // Raises the event of a popped bubble once per key, so the keys add up over several calls
    // within a test.
    static void GiveKeys(int count) {
        for (int i = 0; i < count; ++i) Managers::RewardedKeysManager::BubblePopped.Raise();
    }
    // One entry per slot in filling order, so a comparison also catches a key shown in the wrong
    // slot.
    std::vector<bool> ShownKeys() {
        std::vector<bool> shown;
        for (const auto& slot : Slots().KeySlots()) shown.push_back(slot->IsKeyShown());
        return shown;
    }
    // A key object at `position`, standing in for the popped balloon's key model.
    engine::Ref<engine::GameObject> KeyAt(engine::Vector3 position) {
        auto& go = engine::GameObject::Create("BalloonKey");
        go.transform().SetPosition(position);
        return engine::Ref<engine::GameObject>(go);
    }
};

TEST_F(KeySlotsTest, OpeningShowsOneKeyPerHeldKeyAndAnchorsTheSlotsToTheArea) {
    // The first number is what is added in that pass, not the total: adding 0, 2 and 1 gives 0, 2
    // and 3 held keys. The overlay is closed after each pass because the slots are filled on
    // opening.
    for (const auto& [keys, expected] : std::vector<std::pair<int, std::vector<bool>>>{
             {0, {false, false, false}}, {2, {true, true, false}}, {1, {true, true, true}}}) {
        GiveKeys(keys);
        ui->OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
        EXPECT_EQ(ShownKeys(), expected) << "keys " << GameDataManager::KeyCount();
        ui->CloseOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
    }
    // Top centre of the area, in filling order from left to right.
    const engine::Vector3 topLeft = Floating3DItemOverlayUIsHandler::ViewportTopLeft();
    const auto& slots = Slots().KeySlots();
    EXPECT_LT(slots[0]->transform().Position().x, slots[1]->transform().Position().x);
    EXPECT_LT(slots[1]->transform().Position().x, slots[2]->transform().Position().x);
    // y grows upwards, so these two checks place the middle slot below the top edge but within 300
    // units of it.
    EXPECT_LT(slots[1]->transform().Position().y, topLeft.y);
    EXPECT_GT(slots[1]->transform().Position().y, topLeft.y - 300.0f);
}

TEST_F(KeySlotsTest, AKeyFliesIntoItsSlotInTheSquareRootOfTheDistanceAlsoWhileTimeIsStopped) {
    ui->OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
    auto& slot = *Slots().KeySlots()[0];
    // Starting 400 units below the slot gives a flight of sqrt(400) = 20 s.
    const engine::Vector3 start = slot.transform().Position() + engine::Vector3(0.0f, -400.0f, 0.0f);
    engine::Transform& moving = *Slots().MovingKeyFor(0);
    // Stopped before the flight starts, so the arrival below has to come from unscaled time.
    engine::Time::SetTimeScale(0.0f);
    int arrived = 0;
    Slots().PlaceKey(0, KeyAt(start), [&] {
        ++arrived;
        EXPECT_FALSE(moving.gameObject().ActiveSelf());  // hidden before onComplete
    });
    // No frame has passed yet: the moving model must appear at the start position within the
    // PlaceKey call itself.
    EXPECT_TRUE(moving.gameObject().ActiveSelf());
    EXPECT_EQ(moving.Position(), start);
    // Stops at 19.9 s, when the key is still on its way and the slot must stay empty; the next
    // step goes to 20.1 s.
    world.StepSeconds(std::sqrt(400.0) - 0.1);  // 20 s
    EXPECT_EQ(arrived, 0);
    EXPECT_FALSE(slot.IsKeyShown());
    world.StepSeconds(0.2);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(slot.IsKeyShown());
}

TEST_F(KeySlotsTest, ASecondKeyIntoTheSameSlotCompletesTheFirstAndKeepsItsOwnFlightVisible) {
    ui->OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
    const engine::Vector3 slot0 = Slots().KeySlots()[0]->transform().Position();
    std::vector<int> arrivals;
    // 300 units take about 17.3 s, so this flight is far from done when the second key comes after
    // 1 s.
    Slots().PlaceKey(0, KeyAt(slot0 + engine::Vector3(0, -300, 0)), [&] { arrivals.push_back(1); });
    world.StepSeconds(1.0);
    Slots().PlaceKey(0, KeyAt(slot0 + engine::Vector3(0, -100, 0)), [&] { arrivals.push_back(2); });
    // The first callback has run without another frame, so PlaceKey itself finished the old
    // flight.
    EXPECT_THAT(arrivals, ::testing::ElementsAre(1));
    engine::Transform& moving = *Slots().MovingKeyFor(0);
    // Both flights use the slot's one model, and finishing a flight hides it. The second flight
    // must therefore show the model after the first has been completed, or its key would fly
    // unseen.
    EXPECT_TRUE(moving.gameObject().ActiveSelf());
    world.StepSeconds(0.5);
    EXPECT_TRUE(moving.gameObject().ActiveSelf());  // still flying
    // The second flight covers 100 units in 10 s, and 10.5 s have now passed since it began.
    world.StepSeconds(10.0);
    EXPECT_THAT(arrivals, ::testing::ElementsAre(1, 2));

    // Keys into different slots fly side by side on their own models.
    EXPECT_NE(Slots().MovingKeyFor(1).Get(), Slots().MovingKeyFor(2).Get());
}

TEST_F(KeySlotsTest, AnInGameKeyStartsUnderItsScreenPointAtTheBalloonsDepth) {
    ui->OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
    const engine::Vector3 screen(100.0f, 200.0f, 0.0f);
    Slots().PlaceKey(1, screen, engine::Quaternion{}, [] {});
    // The camera needs a distance to turn a pixel into a world point, so the screen point's z is
    // replaced by the overlay's depth.
    const engine::Vector3 expected = Floating3DItemOverlayUIsHandler::OverlayCamera()->ScreenToWorldPoint(
        engine::Vector3(screen.x, screen.y, Floating3DItemOverlayUIsHandler::OverlayDepth()));
    // Read before any frame is stepped, so this is the start of the flight. Its z must equal the
    // slot's, which keeps the flight in one plane.
    const engine::Vector3 p = Slots().MovingKeyFor(1)->Position();
    EXPECT_NEAR(p.x, expected.x, 1e-2f);
    EXPECT_NEAR(p.y, expected.y, 1e-2f);
    EXPECT_NEAR(p.z, Slots().KeySlots()[1]->transform().Position().z, 1e-2f);
}

TEST_F(KeySlotsTest, ASlotIndexPastTheSlotsIsLoggedAndCompletesWithoutAFlight) {
    ui->OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
    // 3 is the first index past the three slots, 7 lies further out and -1 is below the range.
    for (int index : {3, 7, -1}) {
        // A new capture for each index, so a message logged for an earlier one cannot satisfy the
        // check.
        engine::log::LogCapture capture;
        int completed = 0;
        Slots().PlaceKey(index, KeyAt({}), [&] { ++completed; });
        Slots().PlaceKey(index, engine::Vector3(10, 10, 0), engine::Quaternion{}, [&] { ++completed; });
        // Both forms of PlaceKey must call back at once even though nothing flies, or a caller
        // waiting for the completion would wait for good.
        EXPECT_EQ(completed, 2) << index;
        EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "does not exist")) << index;
    }
    // Some frames pass first, so a flight started by mistake on one of the real slots would show
    // up as an active model.
    world.Step(5);
    for (int i = 0; i < KeySlotsRect3DOverlayUI::kSlotCount; ++i)
        EXPECT_FALSE(Slots().MovingKeyFor(i)->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace game::test
