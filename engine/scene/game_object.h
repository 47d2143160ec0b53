#pragma once
// A scene object: a name, a shown flag, a layer, a transform, children in order and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/transform.h"

namespace eng {

class World;

class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return world_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Shown flag of the object itself, and whether it and every ancestor are shown.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  int childCount() const { return int(children_.size()); }
  GameObject* child(int index) const { return children_[std::size_t(index)].get(); }
  int siblingIndex() const;
  // Moves under a new parent (null: to the scene root), appended after its siblings. Keeping the
  // world placement adjusts the local values; otherwise the local values stay as they are.
  void setParent(GameObject* parent, bool keepWorldPlacement = true);

  // The first direct child with the name.
  GameObject* findChild(std::string_view name) const;
  // Depth first: a child is tested before its own descendants, its branch before the next sibling.
  GameObject* findDescendant(std::string_view name) const;

  template <class T>
  T* addComponent() {
    return static_cast<T*>(addComponent(ClassRegistry::of<T>()));
  }
  Behaviour* addComponent(const ClassInfo& info);
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (c->alive())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren() const {
    if (auto* t = getComponent<T>()) return t;
    for (const auto& ch : children_)
      if (ch->alive())
        if (auto* t = ch->getComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  void getComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (c->alive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  Behaviour* getComponent(std::string_view className) const;
  int componentCount() const { return int(components_.size()); }
  Behaviour* component(int index) const { return components_[std::size_t(index)].get(); }

  // Calls the method on every component that has it; true when one did.
  bool sendMessage(std::string_view method, const Value& argument = {});

 private:
  friend class World;
  friend class Behaviour;
  void updateActiveInHierarchy(bool parentActive);
  std::unique_ptr<GameObject> detachChild(GameObject* child);

  World& world_;
  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  int layer_ = 0;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Behaviour>> components_;
  // Roots only: placed in the scene (not a template or a tree being built), and kept through loads.
  bool inScene_ = false;
  bool persistent_ = false;
  bool parentChainActive() const { return parent_ ? parent_->activeInHierarchy_ : inScene_; }
};

}  // namespace eng
