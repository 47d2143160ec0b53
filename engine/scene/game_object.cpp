/*
 * Maintains the object tree, in which a parent owns its children, an object owns its components,
 * and the world's list owns the roots. Reparenting moves that ownership from one holder to
 * another, while parent_ is only a raw link back. Changes in whether an object is shown are worked
 * out here and reported to the world.
 */
#include "engine/scene/game_object.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace eng {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const bool now = active && parentChainActive();
  // Switching on a child of a hidden parent leaves the combined state false, so the world hears
  // nothing.
  if (now != activeInHierarchy_) world_.activationChanged(*this, now);
}

int GameObject::siblingIndex() const {
  // A root reports 0 whatever its place in the world's list, the same as a first child.
  if (!parent_) return 0;
  for (int i = 0; i < parent_->childCount(); ++i)
    if (parent_->child(i) == this) return i;
  return 0;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPlacement) {
  // A null parent_ also fits an object that is not in the scene, so inScene_ is needed to tell it
  // from a root that is already in place.
  if (newParent == parent_ && (newParent || inScene_)) return;
  // Without this walk an object could end up owning itself through its own descendants.
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) {
      log::error("cannot place '{}' under its own descendant '{}'", name_, newParent->name_);
      return;
    }
  // Read before the move, since these values depend on the parent that is about to change.
  const glm::vec3 worldPos = transform_.position();
  const glm::quat worldRot = transform_.rotation();
  const glm::vec3 worldScale = transform_.lossyScale();
  const bool wasActive = activeInHierarchy_;

  // From here self alone owns the object, so leaving before one of the pushes below would destroy
  // the object this method runs on.
  std::unique_ptr<GameObject> self = world_.takeOut(this);
  if (!self) return;
  if (newParent) {
    parent_ = newParent;
    inScene_ = false;
    persistent_ = false;
    newParent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    inScene_ = true;
    world_.roots_.push_back(std::move(self));
  }
  transform_.markWorldDirty();
  if (keepWorldPlacement) {
    transform_.setPosition(worldPos);
    transform_.setRotation(worldRot);
    const glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
    // Divides out the new parent's scale: a world scale of 6 under a parent scale of 2 gives a
    // local 3. An axis on which the parent's scale is 0 gets 0 instead of a division by zero.
    transform_.setLocalScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                                       parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                                       parentScale.z != 0 ? worldScale.z / parentScale.z : 0));
  }
  const bool now = activeSelf_ && parentChainActive();
  if (now != wasActive) world_.activationChanged(*this, now);
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

GameObject* GameObject::findDescendant(std::string_view name) const {
  for (const auto& c : children_) {
    // The search goes depth first, so a match deep inside the first child is found before a second
    // child of the same name.
    if (c->name_ == name) return c.get();
    if (GameObject* found = c->findDescendant(name)) return found;
  }
  return nullptr;
}

Behaviour* GameObject::addComponent(const ClassInfo& info) {
  std::unique_ptr<Behaviour> b = info.create();
  // Owner and class must be set before the world is told, as the behaviour's methods use both. The
  // class info is kept by address and has to outlive the component.
  b->owner_ = this;
  b->class_ = &info;
  Behaviour* raw = b.get();
  components_.push_back(std::move(b));
  world_.behaviourAdded(*raw);
  return raw;
}

Behaviour* GameObject::getComponent(std::string_view className) const {
  for (const auto& c : components_)
    if (c->alive() && c->class_->isA(className)) return c.get();
  return nullptr;
}

bool GameObject::sendMessage(std::string_view method, const Value& argument) {
  bool handled = false;
  // Goes by index and rereads the size, because a called method may add components and make the
  // vector reallocate. One added meanwhile is reached by the same message.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Behaviour* b = components_[i].get();
    if (!b->alive()) continue;
    if (const MethodInfo* m = b->class_->findMethod(method)) {
      m->call(*b, argument);
      handled = true;
    }
  }
  return handled;
}

std::unique_ptr<GameObject> GameObject::detachChild(GameObject* child) {
  for (auto it = children_.begin(); it != children_.end(); ++it)
    if (it->get() == child) {
      // Moved out first, since erasing the slot while it still owned the child would destroy it.
      std::unique_ptr<GameObject> owned = std::move(*it);
      children_.erase(it);
      owned->parent_ = nullptr;
      return owned;
    }
  return nullptr;
}

// Used by field loaders and the dump, which only see forward declarations.
Behaviour* findComponentByClass(GameObject* object, std::string_view className) {
  return object ? object->getComponent(className) : nullptr;
}
GameObject* ownerOf(const Behaviour* behaviour) { return behaviour ? &behaviour->gameObject() : nullptr; }
const ClassInfo* classInfoOf(const Behaviour* behaviour) { return behaviour ? &behaviour->classInfo() : nullptr; }

std::string objectPath(const GameObject* object) {
  if (!object) return {};
  std::string path = object->name();
  // Builds from the object upwards: for Lid in Box in Room, "Lid" becomes "Box/Lid" and then
  // "Room/Box/Lid".
  for (const GameObject* p = object->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

}  // namespace eng
