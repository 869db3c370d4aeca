/*
 * Steps through a visit one BeforeFrame call at a time, with at most one tap per call. OpenRoom
 * decides whether there is a visit; after that, a chest still opening or a running pause holds
 * everything back. Then the first choice that applies wins: rewarded chest, key chest, video
 * button, leave button. The tapped flags are cleared on entering, while the visit count and the
 * shown amounts carry on across visits.
 */
#include "tests/support/minigames/ChestRoomPlayer.h"

#include "core/game/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "meta/chestroom/ChestBehaviour.h"
#include "meta/chestroom/ChestOpeningMetaMiniGameManager.h"
#include "meta/chestroom/ChestRoomBuilder.h"
#include "meta/chestroom/RewardedChestBehaviour.h"
#include "meta/keys/RewardedKeysManager.h"

namespace game::test {

namespace {

constexpr int kFramesBetweenTaps = 6;

bool IsShown(const engine::Ref<engine::Button>& button) {
    return button && button->gameObject().ActiveInHierarchy();
}

// Corners 0 and 2 are taken as opposite, so their average is the centre: (100, 200) and (300, 260)
// give (200, 230).
engine::Vector2 Middle(const engine::Component& element) {
    const auto corners = engine::RectTransform::Require(element.gameObject()).WorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

bool HasFreeKey(const ChestOpeningMetaMiniGameManager& room) {
    for (const auto& key : room.KeyBehaviours())
        if (key && !key->IsUsed()) return true;
    return false;
}

}  // namespace

ChestOpeningMetaMiniGameManager* ChestRoomPlayer::OpenRoom() {
    auto keys = GameManager::RewardedKeysManager();
    if (!keys || keys->RoomState() != RewardedKeysManager::ChestRoomState::Open) return nullptr;
    ChestOpeningMetaMiniGameManager* room = RewardedKeysManager::ChestOpeningMetaMiniGameManager().Get();
    return room && room->gameObject().ActiveInHierarchy() ? room : nullptr;
}

void ChestRoomPlayer::TapChest(engine::InputSimulator& fingers, BaseChestBehaviour& chest) {
    engine::Transform* camera = chest.transform().Root().Find(kChestRoomCameraName);
    if (!camera) return;
    const engine::Vector3 point = camera->gameObject().GetComponent<engine::Camera>()->WorldToScreenPoint(
        chest.transform().TransformPoint({0.0f, 0.45f, 0.0f}));
    fingers.Tap({point.x, point.y});
    _pause = kFramesBetweenTaps;
}

void ChestRoomPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    ChestOpeningMetaMiniGameManager* room = OpenRoom();
    if (!room) {
        _inRoom = false;
        return;
    }
    if (!_inRoom) {  // a new visit
        _inRoom = true;
        ++_visits;
        _watchTapped = _rewardedTapped = _leaveTapped = false;
        _waitingFor = {};
        _pause = kFramesBetweenTaps;
    }
    // While a tapped chest is unopened, nothing else is tapped and the pause does not run down.
    // The amount is read only after opening, and one chest at a time keeps the list in tap order.
    if (_waitingFor) {
        if (!_waitingFor->IsOpened()) return;
        _shown.push_back(_waitingFor->ContainingMoney());
        _waitingFor = {};
    }
    // A pause of 6 swallows five calls (5, 4, 3, 2, 1 left) and lets the sixth through; on a new
    // visit the entering call is the first of them.
    if (_pause > 0 && --_pause > 0) return;

    if (_plan.openRewardedChest && !_rewardedTapped) {
        for (const auto& chest : room->Chests()) {
            auto* rewarded = dynamic_cast<RewardedChestBehaviour*>(chest.Get());
            if (!rewarded) continue;
            _rewardedTapped = true;
            TapChest(fingers, *rewarded);
            return;
        }
    }
    // A free key with no closed chest ends the call at the return below, so neither button is
    // tapped while a key remains.
    if (HasFreeKey(*room)) {
        for (const auto& place : room->ChestParents()) {
            for (int i = 0; place && i < place->ChildCount(); ++i) {
                auto* chest = place->GetChild(i)->gameObject().GetComponent<ChestBehaviour>();
                if (!chest || chest->IsOpened()) continue;
                TapChest(fingers, *chest);
                _waitingFor = engine::Ref<ChestBehaviour>(*chest);
                return;
            }
        }
        return;
    }
    if (_plan.watchForMoreKeys && !_watchTapped && IsShown(room->WatchRewardedButton())) {
        _watchTapped = true;
        fingers.Tap(Middle(*room->WatchRewardedButton()));
        _pause = kFramesBetweenTaps;
        return;
    }
    // Leaving waits for the video; if it frees a key, later calls go back to the chests.
    if (room->MoreKeysVideoPending()) return;
    if (!_leaveTapped && IsShown(room->NoThanksButton())) {
        _leaveTapped = true;
        fingers.Tap(Middle(*room->NoThanksButton()));
        _pause = kFramesBetweenTaps;
    }
}

}  // namespace game::test
