#pragma once
// One level template of the teddy-bear mini-game: a dirty plush toy, its sucker and its camera.
//
// - levelRule: the toy's painting data: PaintableTexture (the paintable on the toy),
//   PaintableObject (the toy's renderer), CleanedMaterial (the toy's clean
//   look), Texture (the reference the counter compares the painted texture against) and
//   FinishParticle (the success effect, inactive).
// - Tool: the level's sucker. Camera: the level's camera.
// - ReplaceableObjects: the sucker's three variant models (tool picker variants 0, 1, 2).
// - OnInitialize(input) hands the relay input to the sucker, which subscribes to it.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/paint/Paintable.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "minigames/teddybear/SuckerToolController.h"

namespace game {
class RelayInput;
}

namespace game::teddybear {

struct LevelRule {
    engine::Ref<engine::Paintable> PaintableTexture;
    engine::Ref<engine::MeshRenderer> PaintableObject;
    std::shared_ptr<engine::Material> CleanedMaterial;
    std::shared_ptr<engine::Texture2D> Texture;
    engine::Ref<engine::GameObject> FinishParticle;
};

class TeddyBearLevelManager final : public engine::Component {
public:
    LevelRule levelRule;
    engine::Ref<SuckerToolController> Tool;
    engine::Ref<engine::Camera> Camera;
    std::vector<engine::Ref<engine::GameObject>> ReplaceableObjects;

    void OnInitialize(const engine::Ref<RelayInput>& input) {
        if (SuckerToolController* tool = Tool.Get()) tool->OnInitialize(input);
    }
};

}  // namespace game::teddybear
