#pragma once
// A scene: a name and the objects it owns. Root objects keep their order (the hierarchy order
// of the scene); every object, root or child, is owned here.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class World;

class Scene {
public:
    const std::string& Name() const { return _name; }
    const std::vector<Transform*>& Roots() const { return _roots; }
    std::size_t ObjectCount() const { return _objects.size(); }
    // The first root object with this name, or nullptr.
    GameObject* FindRoot(const std::string& name) const;

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    explicit Scene(std::string name) : _name(std::move(name)) {}

    void Adopt(std::unique_ptr<GameObject> go);
    std::unique_ptr<GameObject> Release(GameObject& go);
    void AddRoot(Transform& t);
    void RemoveRoot(Transform& t);
    // Moves a root and its subtree into another scene.
    void MoveSubtree(Transform& root, Scene& to);

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Transform*> _roots;
};

}  // namespace engine
