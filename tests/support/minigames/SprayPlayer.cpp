/*
 * Steers a tool over a painted surface by comparing the current paint with its start and clean
 * textures. BeforeFrame holds one spot as its target until the tool gets there, time runs out or
 * the stage changes, then asks NearestSpotToDo for another. The spot is turned into a holder
 * position, and DpadFingerStep turns that into the next finger point. Subclasses supply the state
 * through Game() and Look().
 */
#include "tests/support/minigames/SprayPlayer.h"

#include <limits>

#include "engine/core/Transform.h"
#include "engine/paint/Paintable.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "tests/support/minigames/DpadSteer.h"

namespace game::test {

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr int kGrid = 6;  // texels between looked-at spots
}

std::optional<Vector3> SprayPlayer::NearestSpotToDo(const View& view) const {
    const engine::Paintable* paintable = view.surface;
    if (!paintable || !paintable->IsReady()) return std::nullopt;
    const engine::Texture2D& now = *paintable->PaintTexture();
    const engine::Texture2D& start = *paintable->SourceTexture();
    const engine::Texture2D& clean = *paintable->Reference();
    const int w = now.Width(), h = now.Height();
    std::optional<Vector3> best;
    float bestDistance = std::numeric_limits<float>::max();
    // Sampling starts half a step in, at texels 3, 9, 15 and so on, so each sample sits in the
    // middle of its 6-texel cell.
    for (int y = kGrid / 2; y < h; y += kGrid)
        for (int x = kGrid / 2; x < w; x += kGrid) {
            const engine::Color32 texel = now.GetPixel32(x, y);
            const bool isClean = texel == clean.GetPixel32(x, y);
            // In the first stage a texel is due only while it still has its start colour; in the
            // second, whenever it differs from the clean one. A texel that starts out clean is not
            // due in the first stage.
            const bool todo = view.firstStage ? texel == start.GetPixel32(x, y) && !isClean : !isClean;
            if (!todo) continue;
            const Vector3 world = view.surfacePoint((x + 0.5f) / static_cast<float>(w), (y + 0.5f) / static_cast<float>(h));
            bool skipped = false;
            // The limit is squared: 0.04 rules out spots within 0.2 world units of one given up
            // on, so its close neighbours are not tried in turn.
            for (const Vector3& s : _skipped) skipped = skipped || (s - world).SqrMagnitude() < 0.04f;
            if (skipped) continue;
            const float d = (world - view.paintSpot).SqrMagnitude();
            if (d < bestDistance) bestDistance = d, best = world;
        }
    return best;
}

void SprayPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    const void* game = Game();
    if (game != _game) {
        _game = game;
        _framesSeen = 0;
        _spot.reset();
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!game) return;
    if (++_framesSeen < kSettleFrames) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    const std::optional<View> view = Look();
    if (!view) return;
    if (!_pressed) {
        fingers.Press(0, _pressAt);
        _finger = _pressAt;
        _pressed = true;
        return;
    }
    // Spots out of reach for one tool may be in reach for the next, so the list and the current
    // target are dropped with the stage.
    if (view->firstStage != _firstStage) {
        _firstStage = view->firstStage;
        _skipped.clear();
        _spot.reset();
    }
    // The count restarts at 0 with each target, so the 61st call after the choice gives up.
    if (_spot && ++_spotFrames > kGiveUpFrames) {
        _skipped.push_back(*_spot);
        _spot.reset();
    }
    if (!_spot || (*_spot - view->paintSpot).Magnitude() < 0.12f) {
        _spot = NearestSpotToDo(*view);
        _spotFrames = 0;
        if (!_spot) {
            _skipped.clear();  // nothing left that it can reach: look again from scratch
            return;
        }
        ++_targets;
    }
    const ClampDatas& box = view->box;
    // Taking off the paint offset gives the place where the holder must be for the paint to land
    // on the spot. It is expressed in the parent's space when there is one, and stays in world
    // space otherwise.
    const Vector3 aim = view->holderParent ? view->holderParent->InverseTransformPoint(*_spot - view->paintOffset)
                                           : *_spot - view->paintOffset;
    _finger = DpadFingerStep(_finger, Vector2(aim.x, aim.y),
                             DpadBox{box._minClampX, box._maxClampX, box._minClampY, box._maxClampY}, view->dpadCentre,
                             view->dpadRadius, kMaxStepPixels);
    fingers.Move(0, _finger);
}

}  // namespace game::test
