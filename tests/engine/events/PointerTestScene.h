#pragma once
// Shared by the pointer event tests: a component that records every pointer event it receives,
// and builders for the small scenes the tests press on (an overlay canvas with images placed in
// screen pixels, a camera with a physics raycaster looking at a box).

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/events/PhysicsRaycaster.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

// What the recorders saw, in order: "Name:kind" lines, the same with pointer id, position and delta,
// and the record each event came with.
struct EventLog {
    std::vector<std::string> lines;
    std::vector<std::string> detailed;
    std::vector<PointerEventPtr> records;

    std::vector<std::string> Take() {
        std::vector<std::string> out = std::move(lines);
        lines.clear();
        return out;
    }
};

class Recorder final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    std::shared_ptr<EventLog> log;

    void OnPointerDown(const PointerEventPtr& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventPtr& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventPtr& e) override { Note("click", e); }
    void OnPointerEnter(const PointerEventPtr& e) override { Note("enter", e); }
    void OnPointerExit(const PointerEventPtr& e) override { Note("exit", e); }
    void OnBeginDrag(const PointerEventPtr& e) override { Note("beginDrag", e); }
    void OnDrag(const PointerEventPtr& e) override { Note("drag", e); }
    void OnEndDrag(const PointerEventPtr& e) override { Note("endDrag", e); }

private:
    void Note(const char* kind, const PointerEventPtr& e) {
        const std::string line = gameObject().Name() + ":" + kind;
        log->lines.push_back(line);
        log->detailed.push_back(fmt::format("{} #{} at ({}, {}) delta ({}, {})", line, e->pointerId,
                                            e->position.x, e->position.y, e->delta.x, e->delta.y));
        log->records.push_back(e);
    }
};

inline Recorder& Record(GameObject& go, const std::shared_ptr<EventLog>& log) {
    Recorder& r = go.AddComponent<Recorder>();
    r.log = log;
    return r;
}

// An overlay canvas at scale 1 on the default 540 x 960 screen; creates the event system.
inline GameObject& MakeOverlayCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    EventSystem::Current();
    GameObject& go = GameObject::Create(name);
    go.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    return go;
}

// A UI element (with an Image unless told otherwise) covering `rect`, measured from the parent's
// bottom-left corner: screen pixels when the parent is an overlay canvas at scale 1.
inline GameObject& MakeElement(Transform& parent, const std::string& name, const Rect& rect,
                               bool withImage = true) {
    GameObject& go = GameObject::Create(name, &parent);
    RectTransform& rt = go.AddComponent<RectTransform>();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta(rect.size());
    rt.SetAnchoredPosition(rect.position());
    if (withImage) go.AddComponent<Image>();
    return go;
}

// A camera at (0, 0, -10) looking along +z with a physics raycaster, and a 4 x 4 x 1 box at the
// origin: the box covers the screen around its centre (270, 480), about 330 pixels across.
struct BoxScene {
    Camera* camera = nullptr;
    GameObject* box = nullptr;
};

inline BoxScene MakeCameraAndBox() {
    BoxScene scene;
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    scene.camera = &cameraObject.AddComponent<Camera>();
    cameraObject.AddComponent<PhysicsRaycaster>();
    scene.box = &GameObject::Create("Box");
    scene.box->AddComponent<BoxCollider>().SetSize({4, 4, 1});
    return scene;
}

}  // namespace engine::test
