#pragma once
// Decides whether the animated tutorial hand may show. GameManager initialises it at start-up
// (after the keys manager, before the level manager); the mini-game base hides the hand when a
// mini-game finishes, the level manager when a level session completes, and the mini-game host
// asks for the hand again when play resumes after a meta-game scene.
//
// No game type is configured for a tutorial hand (GameConfig::CanGameTutorialHand answers false
// for every type by default) and the hand overlay is not part of the UI yet, so no hand ever shows:
// Initialize only keeps the instance, HideHand has no hand to hide and RestartTutorialHand no
// gesture to replay.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TutorialManager final : public engine::Component {
public:
    static inline engine::Ref<TutorialManager> _instance;

    void Initialize() { _instance = engine::Ref<TutorialManager>(this); }

    static void HideHand() {}
    static void RestartTutorialHand() {}
};

}  // namespace game
