#pragma once
// One level record of the deep-cleaning mini-game: the content of a level template (a seat with
// its stains, the hose, the vacuum, their inputs, the camera and canvas) and what the manager
// takes from it. The template's root carries it as a DeepCleaningLevel component.
//
// - Canvas, Camera, FinishParticle (inactive until the success step).
// - _hoseController, _vacuumController: the level's tools; the vacuum's object starts inactive.
// - _hoseInput, _vacuumInput: the objects holding the hose's d-pad (active) and the vacuum's
//   relay (inactive).
// - PaintableTexture, PaintableMeshRenderer: the fabric's paintable and renderer;
//   CleanedMaterial: the fabric's clean look.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/paint/Paintable.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "minigames/deepcleaning/VacuumController.h"
#include "minigames/shared/hose/HoseController.h"

namespace game::deepcleaning {

struct Levels {
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::GameObject> FinishParticle;
    engine::Ref<HoseController> _hoseController;
    engine::Ref<VacuumController> _vacuumController;
    engine::Ref<engine::GameObject> _hoseInput;
    engine::Ref<engine::GameObject> _vacuumInput;
    engine::Ref<engine::Paintable> PaintableTexture;
    engine::Ref<engine::MeshRenderer> PaintableMeshRenderer;
    std::shared_ptr<engine::Material> CleanedMaterial;
};

class DeepCleaningLevel final : public engine::Component {
public:
    Levels Record;
};

}  // namespace game::deepcleaning
