/*
 * Mirrors the particle system on the same object into canvas images once per frame, pairing
 * particle i with pooled image i. The pool grows on demand and surplus images are hidden for
 * reuse, so a burst creates objects only while it exceeds the earlier peak.
 */
#include "ui/transitions/UIParticleImages.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::Image& UIParticleImages::ImageAt(std::size_t index) {
    // Fills the pool up to the index: with three images present, index 5 adds three more.
    while (_pool.size() <= index) {
        engine::GameObject& go = engine::GameObject::Create("Particle", &transform());
        go.SetLayer(gameObject().Layer());
        engine::Image& image = go.AddComponent<engine::Image>();
        image.SetSprite(_sprite);
        image.SetRaycastTarget(false);
        _pool.emplace_back(image);
    }
    engine::Image* image = _pool[index].Get();
    if (!image) {  // a pooled image was destroyed from outside: make a fresh one in its place
        _pool.erase(_pool.begin() + static_cast<std::ptrdiff_t>(index), _pool.end());
        return ImageAt(index);
    }
    return *image;
}

void UIParticleImages::LateUpdate() {
    const auto* system = gameObject().GetComponent<engine::ParticleSystem>();
    // A negative maximum is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    const std::size_t count =
        system ? std::min(system->Particles().size(),
                          static_cast<std::size_t>(std::max(0, system->Main().maxParticles)))
               : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Particle& p = system->Particles()[i];
        engine::Image& image = ImageAt(i);
        // The fall is computed from the age, not accumulated: at gravity 700 a particle is 350
        // units lower after 1 s.
        const float fall = 0.5f * _gravity * p.age * p.age;
        image.transform().SetLocalPosition(engine::Vector3(p.position.x, p.position.y - fall, 0.0f));
        image.rectTransform().SetSizeDelta(engine::Vector2(p.size, p.size));
        engine::Color color = p.color;
        // Alpha fades linearly with age: 0.5 s into a 2 s life leaves 0.75 of it. A zero lifetime
        // gives 0 and avoids the division.
        const float life = p.lifetime > 0.0f ? std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
        color.a *= life;
        image.SetColor(color);
        if (!image.gameObject().ActiveSelf()) image.gameObject().SetActive(true);
    }
    for (std::size_t i = count; i < _pool.size(); ++i) {
        if (engine::Image* image = _pool[i].Get(); image && image->gameObject().ActiveSelf())
            image->gameObject().SetActive(false);
    }
    _visible = static_cast<int>(count);
}

// No LateUpdate runs while disabled, so the images are hidden here, or the last frame would stay
// on screen.
void UIParticleImages::OnDisable() {
    for (const auto& image : _pool)
        if (engine::Image* i = image.Get()) i->gameObject().SetActive(false);
    _visible = 0;
}

}  // namespace game
