/*
 * Repeats one diagonal stroke until the washed count reaches the number of dishes played. Whether
 * a dish is ready matters only while the finger is up; once down, it keeps dragging from one dish
 * to the next and lifts only at the stroke's limit, at the end of the level or when the manager
 * changes.
 */
#include "tests/support/minigames/WashingDishesPlayer.h"

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "minigames/washingdishes/DishBehaviour.h"
#include "minigames/washingdishes/WashingDishesLevelManager.h"
#include "minigames/washingdishes/WashingDishesMinigameManager.h"

namespace game::test {

using engine::Vector2;
using washingdishes::WashingDishesLevelManager;
using washingdishes::WashingDishesMinigameManager;

namespace {
const Vector2 kStrokeStart{90.0f, 140.0f};
const Vector2 kStrokeStep{3.0f, 4.0f};
}  // namespace

void WashingDishesPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<WashingDishesMinigameManager>();
    if (Follow(_manager, manager)) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    const WashingDishesLevelManager* level = manager->CurrentLevel().Get();
    if (!level) return;
    // Comes before the dish lookup, so the current index is used only while dishes remain; a level
    // with no dishes ends here too.
    if (level->TotalWashedDishes() >= level->PlayedDishCount()) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
        return;
    }
    if (!_pressed) {
        const auto& dish = level->Dishes[static_cast<std::size_t>(level->CurrentDishIndex())];
        if (!dish || !dish->Enable) return;  // wait for the first dish under the faucet
        _finger = kStrokeStart;
        fingers.Press(0, _finger);
        _pressed = true;
        // Counts presses, so a stroke that spans several dishes counts once.
        ++_strokes;
        return;
    }
    const Vector2 next = _finger + kStrokeStep;
    // From (90, 140) in steps of (3, 4), x reaches 480 after 130 moves with y at 660, so the next
    // step lifts the finger. With this start and step the x limit is met first.
    if (next.x > 480.0f || next.y > 820.0f) {
        fingers.Release(0);
        _pressed = false;
        return;
    }
    _finger = next;
    fingers.Move(0, _finger);
}

}  // namespace game::test
