/*
 * Runs one round from the dust pieces' own events. Before activation it introduces mover and
 * magnet to each other and collects the pieces; from then on progress comes only from their
 * OnDisappeared. _dusts and _dustSubscriptions are filled in the same loop and share their index,
 * which OnDustDisappeared relies on to drop the right subscription. The piece that reaches the
 * target count starts the finish, which a delayed call completes.
 */
#include "minigames/blowclean/BlowCleanMiniGameManager.h"

#include <cstddef>

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "minigames/blowclean/Dust.h"
#include "minigames/blowclean/DustBlowerInputManager.h"
#include "minigames/blowclean/DustBlowerMagnet.h"
#include "minigames/blowclean/DustBlowerMover.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::blowclean {

namespace {

// Whether `piece` and every object above it up to `parent` are active in their own right (the
// template may be stored inactive, so the hierarchy's own activity says nothing yet).
bool ActiveUnder(const engine::GameObject& piece, const engine::GameObject& parent) {
    for (const engine::Transform* t = &piece.transform(); t && &t->gameObject() != &parent; t = t->Parent())
        if (!t->gameObject().ActiveSelf()) return false;
    return true;
}

}  // namespace

void BlowCleanMiniGameManager::OnJustBeforeMiniGameActivated(int) {
    DustBlowerMover* mover = Mover.Get();
    if (mover)
        mover->Initialize(DustBlowerInputManager, Magnet);
    else
        engine::log::Error("BlowCleanMiniGameManager: no blower; the dust cannot be blown");
    if (DustBlowerMagnet* magnet = Magnet.Get()) magnet->Initialize(Mover);

    _dusts.clear();
    _dustSubscriptions.clear();
    if (engine::GameObject* parent = DustsParent.Get()) {
        // The search takes in inactive pieces because the whole template may still be inactive;
        // ActiveUnder then leaves out those switched off themselves or through an object between
        // them and the parent.
        for (Dust* dust : parent->GetComponentsInChildren<Dust>(true)) {
            if (!ActiveUnder(dust->gameObject(), *parent)) continue;
            dust->Initialize();
            _dustSubscriptions.push_back(
                dust->OnDisappeared.Subscribe([this](Dust& d) { OnDustDisappeared(d); }));
            _dusts.emplace_back(*dust);
        }
    }
    if (_dusts.empty()) engine::log::Error("BlowCleanMiniGameManager: no dust pieces; the level never ends");
}

void BlowCleanMiniGameManager::OnJustAfterMiniGameActivated() {
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) {
        toolSet->Initialize(*this);
        toolSet->CheckItemsStatus();
    }
}

void BlowCleanMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    VibrationManager::StopAllHaptics();
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
}

void BlowCleanMiniGameManager::OnJustAfterMiniGameDeActivated() {
    VibrationManager::StopAllHaptics();
}

void BlowCleanMiniGameManager::OnDustDisappeared(Dust& dust) {
    for (std::size_t i = 0; i < _dusts.size(); ++i)
        if (_dusts[i].Get() == &dust) _dustSubscriptions[i].Reset();
    ++_disappearedDustCount;
    // With the scene's 30 pieces this is 26. _dusts keeps its size when pieces are destroyed, so
    // the target stays fixed during the round.
    const int needed = static_cast<int>(_dusts.size()) - kPiecesLeftAtTheEnd;
    // Begin() is reached only once the count suffices, so earlier pieces cannot use up the one
    // finish.
    if (_disappearedDustCount < needed || !_finish.Begin()) return;
    if (engine::Animator* finish = FinishAnimator.Get()) finish->SetTrigger("Finish");
    if (DustBlowerMover* mover = Mover.Get()) mover->Dispose();
    FinishOnce::FinishAfter(*this, kFinishDelaySeconds);
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
}

}  // namespace game::blowclean
