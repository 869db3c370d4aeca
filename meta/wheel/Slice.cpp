/*
 * Settles whether a slice pays a tool or money, then plays the payout when the wheel stops on it.
 * SetSlice must run first, since OnSelected and GiveReward both branch on the isItem flag it may
 * clear. OnSelected records the face and its pose, which MyReset later uses to send it back. Tool
 * changes go to the tool store, and money goes to the running level.
 */
#include "meta/wheel/Slice.h"

#include "core/game/GameManager.h"
#include "core/game/ManagerLookup.h"
#include "core/haptics/VibrationManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "meta/wheel/WheelOfFortuneManager.h"
#include "ui/FeedbackType.h"

namespace game::wheel {

namespace {

RewardedObjectManager* ToolStore() {
    return GameManagerOrFirst(GameManager::RewardedObjectManager());
}

}  // namespace

void Slice::ShowFace(bool tool) {
    if (engine::GameObject* face = _itemSlice.Get()) face->SetActive(tool);
    if (engine::GameObject* face = _moneySlice.Get()) face->SetActive(!tool);
}

void Slice::SetSlice(MiniGameTypes kind) {
    if (!isItem) return;
    WheelOfFortuneManager* level = WheelOfFortuneManager::Instance.Get();
    RewardedObjectManager* store = ToolStore();
    // The level and the store must exist by the first call: if either is null, the slice falls
    // through to money, and the isItem check above makes later calls return at once.
    if (level && store && kind == level->UpcomingMiniGame()) {
        _currentStatus = store->GetItemData(kind, _toolID);
        if (_currentStatus == ItemStatus::Lock) {
            ShowFace(true);
            return;
        }
    }
    ShowFace(false);
    isItem = false;
}

void Slice::OnSelected(std::function<void()> done) {
    engine::GameObject* face = isItem ? _itemSlice.Get() : _moneySlice.Get();
    if (!face) face = &gameObject();
    // Kept so that MyReset returns the same face that flew out. The pose below is read before the
    // tweens start to change it.
    _currentObject = engine::Ref<engine::GameObject>(*face);
    engine::Transform& moved = face->transform();
    _beforePos = moved.Position();
    _beforeRot = moved.EulerAngles();

    // Shared by both paths below. Counted from selection, the reward is paid at 0.5 s, the way
    // back starts at 1.0 s and done runs at 1.5 s.
    auto paid = [this, done = std::move(done)]() mutable {
        VibrationManager::StopAllHaptics();
        GiveReward();
        engine::Tween::DelayedCall(gameObject(), kPauseSeconds, [this, done = std::move(done)]() mutable {
            MyReset();
            // This wait matches MyReset's tweens only because kPauseSeconds equals kFlightSeconds;
            // with a shorter pause, done would run before the face is back.
            engine::Tween::DelayedCall(gameObject(), kPauseSeconds, std::move(done));
        });
    };
    const engine::Transform* target = _targetTransform.Get();
    if (!target) {
        engine::log::Warn("Slice '{}': no target transform; the reward is paid where the slice stands",
                             gameObject().Name());
        engine::Tween::DelayedCall(gameObject(), kFlightSeconds, std::move(paid));
        return;
    }
    engine::Tween::Rotate(moved, target->EulerAngles(), kFlightSeconds);
    engine::Tween::Scale(moved, engine::Vector3::one * kGrownScale, kFlightSeconds);
    // Only the move carries the callback, so the reward is paid once; the three tweens share one
    // duration and end together.
    engine::Tween::Move(moved, target->Position(), kFlightSeconds).SetOnComplete(std::move(paid));
}

void Slice::GiveReward() {
    WheelOfFortuneManager* level = WheelOfFortuneManager::Instance.Get();
    if (!level) {
        engine::log::Error("Slice '{}': no wheel of fortune level is running; nothing is paid", gameObject().Name());
        return;
    }
    if (!isItem) {
        level->GainScore(_moneyReward, FeedbackType::SmallFeedback);
        return;
    }
    RewardedObjectManager* store = ToolStore();
    if (!store) {
        engine::log::Error("Slice '{}': no tool store; the tool is not given", gameObject().Name());
        return;
    }
    const MiniGameTypes kind = level->UpcomingMiniGame();
    // Deselecting comes first, so one of these items at most stays Selected. With item 0 selected
    // and _toolID 2, item 0 becomes Unlock and then 2 Selected; if _toolID was already selected,
    // it ends Selected again.
    for (int item = 0; item <= 2; ++item)
        if (store->GetItemData(kind, item) == ItemStatus::Selected) store->SetItemData(kind, item, ItemStatus::Unlock);
    store->SetItemData(kind, _toolID, ItemStatus::Selected);
}

void Slice::MyReset() {
    engine::GameObject* face = _currentObject.Get();
    if (!face) return;
    engine::Transform& moved = face->transform();
    // The scale returns to one, not to a saved value, so a face has to rest at scale 1.
    engine::Tween::Scale(moved, engine::Vector3::one, kFlightSeconds);
    engine::Tween::Rotate(moved, _beforeRot, kFlightSeconds);
    engine::Tween::Move(moved, _beforePos, kFlightSeconds);
}

}  // namespace game::wheel
