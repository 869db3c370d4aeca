#pragma once
// One look of a tool that a scene can swap by name (ReplaceableManager): Enable and Disable show or
// hide its mesh object (a missing one is skipped).
//
// Editor-set: SetToolMesh, SetToolName.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game::scenehelpers {

class Replaceable final : public engine::Component {
public:
    void Enable();
    void Disable();

    const std::string& ToolName() const { return _toolName; }
    void SetToolMesh(engine::Ref<engine::GameObject> mesh) { _toolMesh = std::move(mesh); }
    void SetToolName(std::string name) { _toolName = std::move(name); }

private:
    engine::Ref<engine::GameObject> _toolMesh;
    std::string _toolName;
};

}  // namespace game::scenehelpers
