#pragma once
// The suction trigger at the mouth of a hand-held vacuum tool (the shared body is SuctionTrigger):
// every caught item that arrives at the mouth counts once here and is reported to the running
// mini-game manager (HandheldCleanerMinigameManager::Instance), which finishes the level when its
// count reaches the level's total.
//
// Without a running manager (the tool outside its mini-game) the arrival is still counted here and
// a warning is logged; nothing else happens.

#include "minigames/shared/suction/SuctionTrigger.h"

namespace game::handheldcleaner {

class HandheldVacuumCleaner final : public SuctionTrigger {
protected:
    void ReportArrival() override;
};

}  // namespace game::handheldcleaner
