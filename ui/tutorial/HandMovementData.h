#pragma once
// One gesture of the tutorial hand (TutorialManager::HandMovementData): the camera that renders
// the scene points, the kind of gesture (its name is also the hand animator's trigger), its start
// and end in the scene's world, how it repeats and the seconds of one slide from start to end.
// Built with all six values at once; the camera is a Ref, so a replay can see that it is gone.

#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace game {

enum class HandActionTypes : std::int32_t { Free = 0, Drag = 1, Click = 2 };
enum class LoopTypes : std::int32_t { None = 0, Normal = 1, PingPong = 2 };

// The enumerator's name ("Free", "Drag", "Click"); empty for a value outside the enumeration.
constexpr std::string_view HandActionName(HandActionTypes type) {
    switch (type) {
        case HandActionTypes::Free:
            return "Free";
        case HandActionTypes::Drag:
            return "Drag";
        case HandActionTypes::Click:
            return "Click";
    }
    return {};
}

struct HandMovementData {
    HandMovementData(engine::Ref<engine::Camera> renderingCam, HandActionTypes handActionType,
                     engine::Vector3 startWorldPos, engine::Vector3 endWorldPos, LoopTypes loopType,
                     float time)
        : RenderingCam(std::move(renderingCam)),
          HandActionType(handActionType),
          StartWorldPos(startWorldPos),
          EndWorldPos(endWorldPos),
          LoopType(loopType),
          Time(time) {}

    engine::Ref<engine::Camera> RenderingCam;
    HandActionTypes HandActionType;
    engine::Vector3 StartWorldPos;
    engine::Vector3 EndWorldPos;
    LoopTypes LoopType;
    float Time;
};

}  // namespace game
