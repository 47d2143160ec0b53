#pragma once
// What an obstacle template needs for its rule, checked once when the content is read, so that a
// broken obstacle is named in the log instead of silently letting the hero run through it: a
// length (the near end, the flight rule and the hiding behind all use it), a solid collider on
// the Obstacle layer for every BarrierInformation and a parentBarrier that leads to the
// obstacle's root, horn and lights on an obstacle that drives at the hero, and an alternative that
// does not hide along with the obstacle it stands in for. Each problem is one line naming the
// template, the object and the field. (Chances out of 0..100 stop the load before this, as the
// fields declare.)
#include <string>
#include <vector>

namespace eng {
class GameObject;
class World;
}  // namespace eng

// The problems of one obstacle, whose root carries the BarrierController; `where` names it.
std::vector<std::string> CheckObstacle(const eng::GameObject& root, const std::string& where);
// Every template whose root is an obstacle, checked whole; obstacles placed inside other templates
// (chunks) checked for what their placement can break.
std::vector<std::string> CheckObstacleTemplates(const eng::World& world, const std::vector<std::string>& names);
