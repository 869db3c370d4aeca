#include "ui/offers/RewardedPopupBase.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "ui/overlays/Floating3DItemOverlayUIsHandler.h"

namespace game {

void RewardedPopupBase::HandleClosePopup(bool) {
    HidePopup();
}

void RewardedPopupBase::ShowPopup(MiniGameTypes type) {
    Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(false);
    engine::Time::SetTimeScale(0.0f);
    _miniGameTypes = type;
    PopupOpened.Raise();
    gameObject().SetActive(true);
    HandleOpenPopup();
}

void RewardedPopupBase::HidePopup() {
    engine::Time::SetTimeScale(1.0f);
    PopupClosed.Raise();
    gameObject().SetActive(false);
    Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(true);
}

}  // namespace game
