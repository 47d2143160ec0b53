#pragma once
// An attractor that travels with the hero: ten times a second it takes the shown coins within its
// reach and hands each a MoveToMagnet. The magnet pulls everything around it to itself; the
// sneakers and the hoverboard pull only the coins the hero has just run over, to the hero, and
// only while no stronger attractor is on (magnet, then sneakers, then hoverboard).
#include <array>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"

namespace eng {
class GameObject;
}

enum class TypeMagnet : int { magnet = 0, sneaker = 1, hoverboard = 2 };

template <>
struct eng::EnumNames<TypeMagnet> {
  static constexpr std::array<std::string_view, 3> names{"magnet", "sneaker", "hoverboard"};
};

class MagnetController : public eng::Behaviour {
 public:
  float radiusMagnet = 10.0f;
  float speedMove = 0.1f;
  float radiusEnd = 0.1f;
  TypeMagnet typeMagnet = TypeMagnet::magnet;

  // The coin starts flying to objectFollow with this attractor's step and arrival distance.
  void SetupCoins(eng::GameObject* coinSet, eng::GameObject* objectFollow);

  void fixedUpdate() override;

 private:
  bool Searches() const;
  float oldTime = 0.0f;
};
