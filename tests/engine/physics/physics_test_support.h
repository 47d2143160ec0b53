#pragma once
// Scenes built in code for the physics tests: boxes, bodies, a behaviour that writes down every
// contact and trigger call it gets, and one that moves an object each frame as the track does.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "tests/support/test_app.h"

namespace eng::testing {

struct CallLog : Behaviour {
  struct Call {
    std::string kind;   // "enter", "exit", "triggerEnter", "triggerExit"
    std::string other;  // the other collider's object
    std::string self;   // our collider's object (contacts only)
    std::vector<glm::vec3> points;
    bool otherHasBody = false;
  };
  std::vector<Call> calls;

  void onCollisionEnter(const Collision& c) override {
    note("enter", *c.collider, c.thisCollider, c.contacts);
    calls.back().otherHasBody = c.rigidBody != nullptr;
  }
  void onCollisionExit(const Collision& c) override {
    note("exit", *c.collider, c.thisCollider, c.contacts);
    calls.back().otherHasBody = c.rigidBody != nullptr;
  }
  void onTriggerEnter(Collider& other) override { note("triggerEnter", other, nullptr, {}); }
  void onTriggerExit(Collider& other) override { note("triggerExit", other, nullptr, {}); }

  // "enter Floor", "exit Floor", ... in the order they came.
  std::vector<std::string> kinds() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.kind + " " + c.other);
    return out;
  }
  const Call* first(const std::string& kind, const std::string& other) const {
    for (const auto& c : calls)
      if (c.kind == kind && c.other == other) return &c;
    return nullptr;
  }

 private:
  void note(const char* kind, Collider& other, Collider* self, std::span<const glm::vec3> points) {
    calls.push_back({kind, other.gameObject().name(), self ? self->gameObject().name() : "",
                     {points.begin(), points.end()}});
  }
};

// Moves its object by a fixed velocity every frame, by transform, after the behaviours' updates:
// the way the track generator moves chunks.
struct Conveyor : Behaviour {
  glm::vec3 velocity{0.0f};
  void lateUpdate() override { transform().translate(velocity * Time::deltaTime()); }
};

inline GameObject* box(World& world, const std::string& name, glm::vec3 position, glm::vec3 scale,
                       GameObject* parent = nullptr, bool trigger = false) {
  GameObject* o = world.createObject(name, parent);
  o->transform().setLocalPosition(position);
  o->transform().setLocalScale(scale);
  o->addComponent<Collider>()->isTrigger = trigger;
  return o;
}

// A hero-like body: a root with the body and a log, its collider on a child whose bottom sits at
// the root's position. Rotation and z are locked, as the game locks the hero's.
struct Body {
  GameObject* root;
  GameObject* collider;
  RigidBody* body;
  CallLog* log;
};

inline Body body(World& world, const std::string& name, glm::vec3 feet, glm::vec3 size) {
  Body b;
  b.root = world.createObject(name);
  b.root->transform().setPosition(feet);
  b.body = b.root->addComponent<RigidBody>();
  b.body->freezeRotation = true;
  b.body->freezePositionZ = true;
  b.body->neverSleep = true;
  b.log = b.root->addComponent<CallLog>();
  b.collider = box(world, name + "Collider", {0, size.y * 0.5f, 0}, size, b.root);
  return b;
}

}  // namespace eng::testing
