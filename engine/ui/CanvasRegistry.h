#pragma once
// The enabled canvases of a world, in the order they were enabled. Canvases register themselves
// while active and enabled; the event system and the canvas layout pass read the list.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class Canvas;

class CanvasRegistry final : public WorldSystem {
public:
    explicit CanvasRegistry(World&) {}

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // The live canvases (destroyed ones are dropped).
    std::vector<Canvas*> Canvases();

private:
    std::vector<Ref<Canvas>> _canvases;
};

}  // namespace engine
