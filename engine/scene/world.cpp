/*
 * Owns the object trees and drives the life of their behaviours. An activated tree is collected,
 * sorted by class order and run through awake and onEnable; start waits in a queue, and once it
 * has run the behaviour joins the per-frame dispatch lists. Destroying hides the tree, runs
 * onDisable and onDestroy, marks it dead and parks the memory until flushDestroyed(). Callbacks
 * can create, hide or destroy objects midway, so work lists are held as Refs and state is checked
 * again after a callback.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/log.h"

namespace eng {
namespace {
World* gCurrent = nullptr;

// Lower orders come first, and the stable sort keeps equal ones as gathered, a parent's behaviours
// before its children's. Orders 0, -5, 0 become -5 and then the two zeros in their old sequence.
void sortByOrder(std::vector<Behaviour*>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const Behaviour* a, const Behaviour* b) { return a->classInfo().order < b->classInfo().order; });
}
}  // namespace

World::World() { gCurrent = this; }

World::~World() {
  if (gCurrent == this) gCurrent = nullptr;
}

// Dereferences without a check, so a world must exist; hasCurrent() tells whether one does.
World& World::current() { return *gCurrent; }
bool World::hasCurrent() { return gCurrent != nullptr; }
void World::makeCurrent() { gCurrent = this; }

// ---------------------------------------------------------------- dispatch lists

void World::addToDispatch(Behaviour& b) {
  const CallPoints& p = b.class_->callPoints;
  if (p.update) lists_[kUpdate].add(b, b.dispatchIndex_[kUpdate]);
  if (p.fixedUpdate) lists_[kFixed].add(b, b.dispatchIndex_[kFixed]);
  if (p.lateUpdate) lists_[kLate].add(b, b.dispatchIndex_[kLate]);
}

void World::removeFromDispatch(Behaviour& b) {
  for (int i = 0; i < 3; ++i) lists_[i].remove(b.dispatchIndex_[i]);
}

void World::dispatch(CallPoint point, void (Behaviour::*fn)()) {
  lists_[point].visit([fn](Behaviour& b) { (b.*fn)(); });
}

// ---------------------------------------------------------------- lifecycle

void World::collectActivated(GameObject& object, std::vector<Behaviour*>& out) {
  // The flags go up for the whole branch before a callback runs, so an awake that looks at a child
  // already finds it active.
  object.activeInHierarchy_ = true;
  for (auto& c : object.components_)
    if (c->alive()) out.push_back(c.get());
  for (auto& child : object.children_)
    if (child->alive() && child->activeSelf_) collectActivated(*child, out);
}

void World::awakeAndEnable(std::vector<Behaviour*>& behaviours) {
  sortByOrder(behaviours);
  std::vector<Ref<Behaviour>> refs(behaviours.begin(), behaviours.end());
  for (auto& ref : refs) {
    Behaviour* b = ref.get();
    // An earlier callback may have destroyed this behaviour or hidden its owner. In the hidden
    // case awoken_ stays as it was, and a missed awake happens at the next activation.
    if (!b || !b->owner_->activeInHierarchy_) continue;
    if (!b->awoken_) {
      b->awoken_ = true;
      b->awake();
    }
    // awake() may have destroyed, disabled or hidden the behaviour, or already led to its
    // onEnable, so the conditions are read afresh.
    if (ref && b->enabled_ && b->owner_->activeInHierarchy_ && !b->enabledCalled_) enable(*b);
  }
}

void World::enable(Behaviour& b) {
  // Raised before the callback, so that switching the behaviour off inside onEnable() reaches
  // disable(), which clears it again and keeps it out of the lists.
  b.enabledCalled_ = true;
  b.onEnable();
  if (!b.alive() || !b.enabledCalled_) return;
  // The first enabling goes through the start queue and later ones straight back into the lists,
  // so updates wait for start().
  if (b.started_)
    addToDispatch(b);
  else
    queueStart(b);
}

void World::disable(Behaviour& b) {
  b.enabledCalled_ = false;
  removeFromDispatch(b);
  b.onDisable();
}

void World::queueStart(Behaviour& b) {
  // Switching off and on again before start has run must not queue a second entry.
  if (b.startQueued_) return;
  b.startQueued_ = true;
  pendingStarts_.emplace_back(&b);
}

void World::activationChanged(GameObject& object, bool nowActive) {
  if (nowActive) {
    std::vector<Behaviour*> woken;
    collectActivated(object, woken);
    awakeAndEnable(woken);
    return;
  }
  // Hide the whole branch first, then tell its behaviours, so callbacks see a consistent tree.
  std::vector<Ref<Behaviour>> hidden;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Nothing below an already hidden object can be active, so its branch is skipped.
    if (!o->activeInHierarchy_) continue;
    o->activeInHierarchy_ = false;
    for (auto& c : o->components_)
      if (c->alive()) hidden.emplace_back(c.get());
    for (auto& child : o->children_) stack.push_back(child.get());
  }
  for (auto& ref : hidden) {
    Behaviour* b = ref.get();
    if (!b) continue;
    // Runs even for behaviours that are not enabled: hiding the object ends their routines,
    // whereas behaviourEnabledChanged() makes no such call.
    routines_.stopAll(*b);
    if (b->enabledCalled_) disable(*b);
  }
}

void World::behaviourEnabledChanged(Behaviour& b) {
  if (!b.owner_->activeInHierarchy_) return;
  if (b.enabled_ && !b.enabledCalled_)
    enable(b);
  else if (!b.enabled_ && b.enabledCalled_)
    disable(b);
}

void World::behaviourAdded(Behaviour& b) {
  if (!b.owner_->activeInHierarchy_) return;
  std::vector<Behaviour*> one{&b};
  awakeAndEnable(one);
}

void World::runPendingStarts() {
  // start() may create objects that need a start themselves, so batches repeat until the queue
  // stays empty. The swap lets pendingStarts_ grow while a batch is walked.
  while (!pendingStarts_.empty()) {
    std::vector<Ref<Behaviour>> batch;
    batch.swap(pendingStarts_);
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
      const int oa = a ? a->classInfo().order : 0;
      const int ob = b ? b->classInfo().order : 0;
      return oa < ob;
    });
    for (auto& ref : batch) {
      Behaviour* b = ref.get();
      if (!b) continue;
      b->startQueued_ = false;
      // For one disabled while waiting, startQueued_ is now clear, so the next enable() queues it
      // again.
      if (b->started_ || !b->enabledCalled_) continue;
      b->started_ = true;
      b->start();
      if (ref && b->enabledCalled_) addToDispatch(*b);
    }
  }
}

void World::runFixedUpdate() {
  runPendingStarts();
  dispatch(kFixed, &Behaviour::fixedUpdate);
}

void World::runUpdate() {
  runPendingStarts();
  dispatch(kUpdate, &Behaviour::update);
}

void World::runLateUpdate() {
  runPendingStarts();
  dispatch(kLate, &Behaviour::lateUpdate);
}

void World::runDelayedCalls() {
  runPendingStarts();
  const double now = clock_.time();
  if (!timedDestroys_.empty()) {
    std::vector<TimedDestroy> due;
    // Due entries leave the list before anything is destroyed, because the callbacks may schedule
    // more and grow timedDestroys_. A delay of 2 set at time 10 is due at 12 and goes once now
    // reaches 12.
    std::erase_if(timedDestroys_, [&](const TimedDestroy& d) {
      if (d.due > now) return false;
      due.push_back(d);
      return true;
    });
    for (auto& d : due) {
      if (d.object) destroyNow(d.object.get());
      if (d.component) destroyNow(d.component.get());
    }
  }
  delayedCalls_.runDue(now);
  runPendingStarts();
  routines_.resumeDue(clock_);
}

void World::runEndOfFrame() {
  runPendingStarts();
  routines_.resumeEndOfFrame(clock_);
}

void World::flushDestroyed() {
  routines_.collect();
  // Components removed on their own go before the objects, so an owner destroyed in the same frame
  // still exists while its component is freed.
  componentGraveyard_.clear();
  graveyard_.clear();
}

// ---------------------------------------------------------------- creating and destroying

std::unique_ptr<GameObject> World::newDetached(std::string name) {
  return std::make_unique<GameObject>(*this, std::move(name));
}

GameObject* World::place(std::unique_ptr<GameObject> tree, GameObject* parent) {
  GameObject* raw = tree.get();
  if (parent) {
    tree->parent_ = parent;
    tree->inScene_ = false;
    parent->children_.push_back(std::move(tree));
  } else {
    tree->parent_ = nullptr;
    tree->inScene_ = true;
    roots_.push_back(std::move(tree));
  }
  raw->transform_.markWorldDirty();
  // Comes last, since parentChainActive() reads parent_ and inScene_ and the callbacks need a
  // linked tree. Under a hidden parent nothing wakes yet.
  if (raw->activeSelf_ && raw->parentChainActive()) activationChanged(*raw, true);
  return raw;
}

GameObject* World::adopt(std::unique_ptr<GameObject> tree, GameObject* parent) { return place(std::move(tree), parent); }

void World::adoptRoots(std::vector<std::unique_ptr<GameObject>> trees) {
  std::vector<GameObject*> placed;
  for (auto& t : trees) {
    t->parent_ = nullptr;
    t->inScene_ = true;
    t->transform_.markWorldDirty();
    placed.push_back(t.get());
    roots_.push_back(std::move(t));
  }
  // Gathered over all trees before the first awake, so an awake can find objects of the other
  // trees and class order holds across them.
  std::vector<Behaviour*> woken;
  for (GameObject* o : placed)
    if (o->activeSelf_) collectActivated(*o, woken);
  awakeAndEnable(woken);
}

GameObject* World::createObject(std::string name, GameObject* parent) { return place(newDetached(std::move(name)), parent); }

std::unique_ptr<GameObject> World::cloneTree(const GameObject& original, CloneMap& map,
                                             std::vector<std::pair<Behaviour*, const Behaviour*>>& copies) {
  // Copies structure, flags and placement, and records each original with its copy in the map;
  // field values follow in copyDetached(). activeInHierarchy_, inScene_ and persistent_ keep their
  // defaults, so a copy of a live object starts dormant.
  auto copy = newDetached(original.name_);
  copy->activeSelf_ = original.activeSelf_;
  copy->layer_ = original.layer_;
  copy->transform_.setLocalPosition(original.transform_.localPosition());
  copy->transform_.setLocalRotation(original.transform_.localRotation());
  copy->transform_.setLocalScale(original.transform_.localScale());
  map.add(&original, copy.get());
  for (const auto& c : original.components_) {
    if (!c->alive()) continue;
    std::unique_ptr<Behaviour> nc = c->class_->create();
    nc->owner_ = copy.get();
    nc->class_ = c->class_;
    nc->enabled_ = c->enabled_;
    map.add(c.get(), nc.get());
    copies.emplace_back(nc.get(), c.get());
    copy->components_.push_back(std::move(nc));
  }
  for (const auto& child : original.children_) {
    if (!child->alive()) continue;
    auto cc = cloneTree(*child, map, copies);
    cc->parent_ = copy.get();
    copy->children_.push_back(std::move(cc));
  }
  return copy;
}

std::unique_ptr<GameObject> World::copyDetached(const GameObject& original) {
  CloneMap map;
  std::vector<std::pair<Behaviour*, const Behaviour*>> copies;
  auto tree = cloneTree(original, map, copies);
  // Fields are copied once the whole tree exists, so references inside it can be remapped.
  for (auto& [to, from] : copies) {
    for (const FieldInfo& f : to->class_->fields) f.copy(*to, *from, map);
    to->copyExtraFrom(*from, map);
  }
  return tree;
}

GameObject* World::instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
  auto tree = copyDetached(original);
  tree->name_ += "(Clone)";
  // Set before place(), so awake() already sees the final placement.
  tree->transform_.setLocalPosition(position);
  tree->transform_.setLocalRotation(rotation);
  return place(std::move(tree), parent);
}

GameObject* World::instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
  if (!original.root) {
    log::error("cannot clone a missing template '{}'", original.name);
    return nullptr;
  }
  return instantiate(*original.root, position, rotation, parent);
}

GameObject* World::instantiateLocal(const GameObject& original, GameObject* parent) {
  auto tree = copyDetached(original);
  tree->name_ += "(Clone)";
  return place(std::move(tree), parent);
}

// Hands ownership to the caller, or null for a tree in none of the lists, such as one still held
// by its builder.
std::unique_ptr<GameObject> World::takeOut(GameObject* object) {
  if (object->parent_) return object->parent_->detachChild(object);
  for (auto* list : {&roots_, &templates_, &graveyard_}) {
    for (std::size_t i = 0; i < list->size(); ++i)
      if ((*list)[i].get() == object) {
        std::unique_ptr<GameObject> owned = std::move((*list)[i]);
        list->erase(list->begin() + std::ptrdiff_t(i));
        // The names run parallel to templates_, so both lose the same index.
        if (list == &templates_) templateNames_.erase(templateNames_.begin() + std::ptrdiff_t(i));
        return owned;
      }
  }
  return nullptr;
}

void World::markTreeDestroyed(GameObject& object) {
  for (auto& c : object.components_) {
    // Routines and dispatch entries go before the mark, so neither is left pointing at a dead
    // behaviour.
    routines_.stopAll(*c);
    removeFromDispatch(*c);
    c->markDestroyed();
  }
  for (auto& child : object.children_) markTreeDestroyed(*child);
  object.markDestroyed();
}

void World::destroyNow(GameObject* object) {
  if (!object || !object->alive()) return;
  Ref<GameObject> ref(object);
  // Hiding comes first, so onDisable runs before onDestroy, while Refs into the tree still work.
  if (object->activeInHierarchy_) activationChanged(*object, false);
  if (!ref) return;
  // Behaviours that have not been awoken get no onDestroy. Hidden children are walked too, as they
  // may have been awake earlier.
  std::vector<Ref<Behaviour>> awoken;
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_)
      if (c->alive() && c->awoken_) awoken.emplace_back(c.get());
    for (auto& child : o->children_) stack.push_back(child.get());
  }
  for (auto& b : awoken)
    if (b) b->onDestroy();
  if (!ref) return;
  markTreeDestroyed(*object);
  // Parking keeps the memory valid for a caller that is still inside one of the object's own
  // methods.
  if (auto owned = takeOut(object)) graveyard_.push_back(std::move(owned));
}

void World::destroyNow(Behaviour* component) {
  if (!component || !component->alive()) return;
  Ref<Behaviour> ref(component);
  if (component->enabledCalled_) disable(*component);
  if (ref && component->awoken_) component->onDestroy();
  if (!ref) return;
  routines_.stopAll(*component);
  removeFromDispatch(*component);
  component->markDestroyed();
  auto& list = component->owner_->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == component) {
      // The move leaves an empty pointer in the list, which the erase then removes.
      componentGraveyard_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
}

void World::destroy(GameObject* object, float delaySeconds) {
  if (!object || !object->alive()) return;
  if (delaySeconds > 0.0f) {
    // The entry holds a Ref, so an object destroyed sooner is passed over when its time comes.
    timedDestroys_.push_back({clock_.time() + delaySeconds, Ref<GameObject>(object), {}});
    return;
  }
  destroyNow(object);
}

void World::destroy(Behaviour* component, float delaySeconds) {
  if (!component || !component->alive()) return;
  if (delaySeconds > 0.0f) {
    timedDestroys_.push_back({clock_.time() + delaySeconds, {}, Ref<Behaviour>(component)});
    return;
  }
  destroyNow(component);
}

void World::destroyChildren(GameObject* object) {
  if (!object) return;
  // Destroying a child takes it out of children_, so the walk needs its own list. destroyNow()
  // accepts the null of a child already gone.
  std::vector<Ref<GameObject>> children;
  for (auto& c : object->children_) children.emplace_back(c.get());
  for (auto& c : children) destroyNow(c.get());
}

void World::keepThroughSceneLoads(GameObject* object) {
  if (!object) return;
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  // clearScene() reads the flag on roots, so marking a child keeps its whole tree.
  root->persistent_ = true;
}

void World::clearScene() {
  std::vector<Ref<GameObject>> doomed;
  for (auto& r : roots_)
    if (!r->persistent_) doomed.emplace_back(r.get());
  for (auto& r : doomed) destroyNow(r.get());
}

// ---------------------------------------------------------------- finding

namespace {
GameObject* findShown(GameObject* o, std::string_view name) {
  if (!o->activeInHierarchy()) return nullptr;
  if (o->name() == name) return o;
  for (int i = 0; i < o->childCount(); ++i)
    if (GameObject* f = findShown(o->child(i), name)) return f;
  return nullptr;
}

GameObject* matchPath(GameObject* o, std::string_view path) {
  // For "A/B/C" the head is "A" and the children are matched against "B/C". Siblings sharing a
  // name are tried in turn, so a dead end under one B moves on to the next.
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  if (o->name() != head) return nullptr;
  if (slash == std::string_view::npos) return o;
  const std::string_view rest = path.substr(slash + 1);
  for (int i = 0; i < o->childCount(); ++i)
    if (GameObject* f = matchPath(o->child(i), rest)) return f;
  return nullptr;
}
}  // namespace

GameObject* World::find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    GameObject* o = findPath(nameOrPath);
    return o && o->activeInHierarchy() ? o : nullptr;
  }
  for (const auto& r : roots_)
    if (GameObject* f = findShown(r.get(), nameOrPath)) return f;
  return nullptr;
}

GameObject* World::findPath(std::string_view path) const {
  for (const auto& r : roots_)
    if (GameObject* f = matchPath(r.get(), path)) return f;
  return nullptr;
}

// ---------------------------------------------------------------- templates

GameObject* World::addTemplate(std::unique_ptr<GameObject> root, const std::string& name) {
  // With no parent and inScene_ false, parentChainActive() is false for the root.
  root->inScene_ = false;
  root->parent_ = nullptr;
  templates_.push_back(std::move(root));
  templateNames_.push_back(name);
  return templates_.back().get();
}

Template World::findTemplate(std::string_view name) const {
  for (std::size_t i = 0; i < templates_.size(); ++i)
    if (templateNames_[i] == name) return Template{Ref<GameObject>(templates_[i].get()), templateNames_[i]};
  // The root is empty but the name is kept, so instantiate() can log which template was missing.
  return Template{{}, std::string(name)};
}

}  // namespace eng
