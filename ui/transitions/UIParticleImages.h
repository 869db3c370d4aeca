#pragma once
// Draws the particles of the ParticleSystem on its own object as images on the UI canvas, so a
// particle effect of a screen (the success burst) shows over the popups. Cameras draw particle
// systems only in the 3D scene, and an overlay canvas is drawn after every camera, so an effect
// meant to play over the user interface has to be part of the canvas itself.
//
// Every LateUpdate (after the particles moved this frame) the i-th live particle is shown by the
// i-th image of a pool of child objects: at the particle's local position (the system simulates in
// local space, so one unit is one canvas unit), lowered by Gravity x age^2 / 2 (a purely visual
// fall; the simulation has no gravity), sized by the particle's size, in the particle's colour
// faded out over its lifetime. The pool grows to the largest count seen (at most the system's
// maxParticles) and unused images are hidden. The images catch no touches.
//
// Editor-set fields (scene builder code): the sprite of the images (a circle by default) and the
// gravity (canvas units per second squared, 0 by default).

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

class UIParticleImages final : public engine::Component {
public:
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite) { _sprite = std::move(sprite); }
    void SetGravity(float gravity) { _gravity = gravity; }

    // Images currently showing a particle.
    int VisibleCount() const { return _visible; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    engine::Image& ImageAt(std::size_t index);

    std::shared_ptr<const engine::Sprite> _sprite = engine::Sprite::Circle("Particle");
    float _gravity = 0.0f;
    std::vector<engine::Ref<engine::Image>> _pool;
    int _visible = 0;
};

}  // namespace game
