/*
 * Wires the paintable face, its two counters and the two stage objects to a FoamRinseGamePlay
 * while the scene is built. Both functions collect the components created inside the child
 * callbacks and hand them over in index order, which is how the game play tells them apart. Both
 * must have run before the game play begins, because it reads the two lists then.
 */
#include "minigames/shared/stages/FoamRinseSurface.h"

#include <vector>

#include "engine/paint/ChangeCounter.h"

namespace game {

engine::Paintable& AddFoamRinseSurface(engine::ObjectBuilder& face, const stage::DirtTextures& textures,
                                       FoamRinseGamePlay& play, const std::string& firstCounterName,
                                       const std::string& secondCounterName) {
    auto& paintable = face.Get().AddComponent<engine::Paintable>();
    paintable.SetReference(textures.clean);
    // Filled in by the callbacks below and dereferenced after them, so this relies on Child
    // running its callback before it returns.
    engine::ChangeCounter* first = nullptr;
    engine::ChangeCounter* second = nullptr;
    face.Child(firstCounterName, [&](engine::ObjectBuilder& c) {
        first = &c.Get().AddComponent<engine::ChangeCounter>();
        first->SetReference(textures.dirty);
        first->SetPaintable(&paintable);
    });
    face.Child(secondCounterName, [&](engine::ObjectBuilder& c) {
        second = &c.Get().AddComponent<engine::ChangeCounter>();
        // This counter watches the same paintable as the first but is given no reference here.
        second->SetPaintable(&paintable);
    });
    // The order matters: index 0 is tested while foaming, index 1 while rinsing.
    play.SetCounters({engine::Ref<engine::ChangeCounter>(*first), engine::Ref<engine::ChangeCounter>(*second)});
    return paintable;
}

void AddStageObjects(engine::ObjectBuilder& parent, FoamRinseGamePlay& play) {
    std::vector<engine::Ref<FoamRinseStageBehaviour>> stages;
    parent.Child("Stages", [&](engine::ObjectBuilder& s) {
        for (int i = 0; i < 2; ++i)
            s.Child("Stage" + std::to_string(i), [&](engine::ObjectBuilder& b) {
                stages.emplace_back(b.Get().AddComponent<FoamRinseStageBehaviour>());
                // SetCurrentStage activates the object when its turn comes.
                b.Active(false);
            });
    });
    play.SetStages(std::move(stages));
}

}  // namespace game
