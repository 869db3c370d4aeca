/*
 * Schedules tutorial gestures from a list of phases and hands them to TutorialManager when their
 * delay ends. Both show paths share one tween wrapper, so a new request replaces the pending one.
 * They differ in when the transforms are read: ShowTutorial resolves its phase inside the delayed
 * call, while ShowWithCustomCamera resolves it up front and passes the finished gesture to
 * ShowLater.
 */
#include "ui/tutorial/EasyTutorialHandler.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

std::optional<HandMovementData> EasyTutorialHandler::HandMovementDataWithTransforms::ToHandMovementData()
    const {
    // Only the transforms are checked here; the camera is passed on as it is.
    if (!FromObject || !ToObject) return std::nullopt;
    return HandMovementData(RenderingCamera, HandActionType, FromObject->Position(), ToObject->Position(),
                            LoopType, Time);
}

std::optional<HandMovementData> EasyTutorialHandler::Phase(int index) const {
    // The sign test must come before the cast to size_t below, where -1 would become a huge index.
    // With 3 phases, 0 to 2 pass and 3 is rejected; an empty list rejects every index.
    if (index < 0 || index >= static_cast<int>(_tutorialPhases.size())) {
        engine::log::Error("EasyTutorialHandler: no tutorial phase {} on {} ({} phases)", index,
                           gameObject().Name(), _tutorialPhases.size());
        return std::nullopt;
    }
    auto data = _tutorialPhases[static_cast<std::size_t>(index)].ToHandMovementData();
    if (!data)
        engine::log::Error("EasyTutorialHandler: tutorial phase {} lost its start or end object", index);
    return data;
}

void EasyTutorialHandler::ShowTutorial(int index, float delay) {
    _tweenWrapper.Cancel(false);
    // Snapshot for the callback: if the count is 4 now and HideHand makes it 5 during the delay, 5
    // != 4 and the show is dropped.
    const int hides = TutorialManager::HideCount();
    _tweenWrapper =
        engine::TweenWrapper(engine::Tween::DelayedCall(gameObject(), delay,
                                                        [this, index, hides] {
                                                            if (TutorialManager::HideCount() != hides) return;
                                                            // Resolving here picks up objects that moved during
                                                            // the delay, and a bad index is logged only now.
                                                            if (auto data = Phase(index))
                                                                TutorialManager::ShowHand(*data);
                                                        }),
                             gameObject());
}

void EasyTutorialHandler::ShowWithCustomCamera(int index, engine::Ref<engine::Camera> camera, float delay) {
    auto data = Phase(index);
    if (data) data->RenderingCam = std::move(camera);
    ShowLater(std::move(data), delay);
}

void EasyTutorialHandler::ShowLater(std::optional<HandMovementData> data, float delay) {
    _tweenWrapper.Cancel(false);
    // The cancel comes first, so a phase that fails to resolve still drops the earlier pending
    // show.
    if (!data) return;
    const int hides = TutorialManager::HideCount();
    _tweenWrapper =
        engine::TweenWrapper(engine::Tween::DelayedCall(gameObject(), delay,
                                                        [data = *data, hides] {
                                                            if (TutorialManager::HideCount() == hides)
                                                                TutorialManager::ShowHand(data);
                                                        }),
                             gameObject());
}

void EasyTutorialHandler::Finish() {
    // The cancel covers this handler's own call; HideHand also raises the hide count, which drops
    // shows pending in other handlers.
    _tweenWrapper.Cancel(false);
    TutorialManager::HideHand();
}

}  // namespace game
