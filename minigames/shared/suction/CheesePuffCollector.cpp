/*
 * Compares each new count with the total and raises the event on a match.
 */
#include "minigames/shared/suction/CheesePuffCollector.h"

#include "engine/log/Log.h"

namespace game {

void CheesePuffCollector::SetCollectedItem(int value) {
    // Stored first, so listeners of CleaningFinished already read the new count.
    SuctionTrigger::SetCollectedItem(value);
    if (!_total) {
        if (!_missingLogged)
            engine::log::Warn("CheesePuffCollector on '{}': no total to count toward", gameObject().Name());
        _missingLogged = true;
        return;
    }
    if (value == _total()) CleaningFinished.Raise();
}

}  // namespace game
