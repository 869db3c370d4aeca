/*
 * Passes an item that arrives at the tool's mouth on to the running manager, once the shared
 * trigger has counted it.
 */
#include "minigames/handheldcleaner/HandheldVacuumCleaner.h"

#include "engine/log/Log.h"
#include "minigames/handheldcleaner/HandheldCleanerMinigameManager.h"

namespace game::handheldcleaner {

void HandheldVacuumCleaner::ReportArrival() {
    SuctionTrigger::ReportArrival();  // counts it here
    // Looked up on every arrival, so the tool holds no manager reference that could go stale.
    if (HandheldCleanerMinigameManager* manager = HandheldCleanerMinigameManager::Instance.Get()) {
        manager->IncreaseCollected();
        return;
    }
    engine::log::Warn("HandheldVacuumCleaner on '{}': no running mini-game to report the item to",
                      gameObject().Name());
}

}  // namespace game::handheldcleaner
