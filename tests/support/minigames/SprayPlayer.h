#pragma once
// The scripted player of the d-pad spray games (the tyre, the glass): it puts a finger down beside
// the work and keeps it down for the whole level, steering the tool with the d-pad. Each frame it
// looks at the painted surface for the nearest spot the current tool has not done yet (not sprayed
// in the first stage, not clean in the second), works out the d-pad ratio that brings the tool's
// paint spot there (the box mapping inverted), and slides the finger toward it at most
// kMaxStepPixels per frame. A spot the tool cannot reach within kGiveUpFrames (beyond its box) is
// left alone for the rest of the stage. The finger stays down through the switch of tools.
//
// A game's player says what it sees through Look(): the surface, the stage, where the tool paints
// now, the box and the d-pad, and where a texel of the surface lies in the world.

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "minigames/shared/stages/SteeredToolHolder.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace engine {
class Paintable;
class Transform;
}  // namespace engine

namespace game::test {

class SprayPlayer : public MiniGamePlayer {
public:
    static constexpr int kSettleFrames = 10;
    static constexpr float kMaxStepPixels = 7.0f;
    static constexpr int kGiveUpFrames = 60;

    void BeforeFrame(engine::InputSimulator& fingers) override;

    // Spots the player aimed at.
    int Targets() const { return _targets; }

protected:
    struct View {
        const engine::Paintable* surface = nullptr;
        bool firstStage = true;
        engine::Vector3 paintSpot;     // world: where the tool paints now
        engine::Vector3 paintOffset;   // from the holder to its paint spot
        const engine::Transform* holderParent = nullptr;
        ClampDatas box;
        engine::Vector2 dpadCentre;
        float dpadRadius = 1.0f;
        std::function<engine::Vector3(float u, float v)> surfacePoint;  // world point of a texture uv
    };

    explicit SprayPlayer(engine::Vector2 pressAt) : _pressAt(pressAt) {}

    // The running game (null while none is playable); a different value starts the player afresh.
    virtual const void* Game() const = 0;
    virtual std::optional<View> Look() const = 0;

private:
    std::optional<engine::Vector3> NearestSpotToDo(const View& view) const;

    const void* _game = nullptr;
    engine::Vector2 _pressAt;
    engine::Vector2 _finger;
    std::optional<engine::Vector3> _spot;
    int _spotFrames = 0;
    bool _firstStage = true;
    std::vector<engine::Vector3> _skipped;  // spots given up on in this stage
    int _framesSeen = 0;
    bool _pressed = false;
    int _targets = 0;
};

}  // namespace game::test
