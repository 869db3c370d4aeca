/*
 * Connects a PaintCounter to the component's frame loop and passes its end on as the scene event.
 */
#include "minigames/shared/paint/ChangeCounterBehaviour.h"

#include "engine/core/Object.h"

namespace game {

void ChangeCounterBehaviour::Start() {
    _paintCounter = std::make_unique<PaintCounter>(PaintValue, Counter, _trend);
    _paintCounter->OnPaintEnd.Subscribe(*this, [this] { HandlePaintEnd(); });
    _run = true;
}

void ChangeCounterBehaviour::Update() {
    if (_run && _paintCounter) _paintCounter->Tick();
}

void ChangeCounterBehaviour::HandlePaintEnd() {
    _onPaintEnd.Raise();
    // Cleared after the event, so a handler's own SetRun(true) does not outlast the raise.
    _run = false;
}

void ChangeCounterBehaviour::DestroyCounter() {
    engine::Object::Destroy(*this);
}

}  // namespace game
