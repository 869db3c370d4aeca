#pragma once
// The cleaning stick's trigger: every dirt piece it touches jumps onto a free collect point of the
// stick, and when every point holds a piece the stage is over.
//
// - InitializeInteraction(gamePlay): the game play is kept; the indices 0 .. n-1 of the n collect
//   points are appended to the free list; interaction is on.
// - A collider entering the trigger while interaction is on and a point is free is collected when
//   its object is a dirt piece (CP_DirtPiece); anything else is left alone.
// - CollectObject(piece): a uniformly random entry of the free list (engine Random) is taken and
//   removed; when none are left, FinishGame(). The piece's collider that touched is disabled, the
//   piece becomes a child of that collect point keeping its world position, takes the point's
//   world rotation and moves onto it in 0.1 s; a soft-impact haptic.
// - FinishGame(): SetNewStage(LateFinish) on the game play, 1 s later with LateFinish, else at the
//   next tween update.
//
// A stage's dirt pieces must not outnumber its points; once every point is taken further contacts
// are ignored.
//
// Editor-set: SetCollectPoints, LateFinish.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {
class Collider;
}

namespace game::phonecleaning {

class CP_Gameplay;

class CP_StickInteractionController final : public engine::Component, public engine::ITriggerHandler {
public:
    static constexpr float kLateFinishSeconds = 1.0f;
    static constexpr float kLandSeconds = 0.1f;

    void SetCollectPoints(std::vector<engine::Ref<engine::Transform>> points) { _collectPoints = std::move(points); }
    bool LateFinish = false;

    void InitializeInteraction(CP_Gameplay& gamePlay);
    void CollectObject(engine::GameObject& piece, engine::Collider& touched);
    void FinishGame();

    void OnTriggerEnter(engine::Collider& other) override;

    // Indices of the free collect points.
    std::vector<int> _availableChecker;

    const std::vector<engine::Ref<engine::Transform>>& CollectPoints() const { return _collectPoints; }
    int CurrentIndex() const { return _currentIndex; }
    bool InteractionEnabled() const { return _interactionEnabled; }

private:
    std::vector<engine::Ref<engine::Transform>> _collectPoints;
    int _currentIndex = 0;
    engine::Ref<CP_Gameplay> _gamePlay;
    bool _interactionEnabled = false;
};

}  // namespace game::phonecleaning
