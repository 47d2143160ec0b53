#pragma once
// An item model that can be attached to a hero: where it goes on each hero body.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"

// Where an item sits on one hero body: under which child, at what local placement and scale.
struct SetupItemBody {
  std::string codeBody;
  std::string nameBoneAdd;
  glm::vec3 localPoint{0.0f};
  glm::vec3 localAngle{0.0f};
  glm::vec3 localScale{1.0f};
};

template <>
struct eng::FieldTraits<SetupItemBody> {
  static void load(SetupItemBody& out, const Json& j, LoadContext& ctx);
  static Json dump(const SetupItemBody& v);
  static void copy(SetupItemBody& to, const SetupItemBody& from, const CloneMap&) { to = from; }
};

class ItemAddHero : public eng::Behaviour {
 public:
  std::vector<SetupItemBody> setupItem;
};
