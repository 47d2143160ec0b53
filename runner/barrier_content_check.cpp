/*
 * Checks obstacles in templates and returns the problems as lines of text, changing nothing.
 * CheckObstacleTemplates takes one of two paths for each name: a root with a BarrierController
 * goes through CheckObstacle in full, while any other root is searched for placed obstacles, which
 * get only checkPlacement. CheckObstacle walks its tree once, hands each BarrierInformation to
 * checkInformation and looks at dropping tiles itself. Problems are gathered rather than stopping
 * at the first, so one obstacle can yield several lines.
 */
#include "runner/barrier_content_check.h"

#include <fmt/format.h>

#include <functional>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "runner/barrier_controller.h"
#include "runner/barrier_information.h"
#include "runner/bonus_road_down.h"

namespace {

// Visits the object itself before its children, so a component on the root is found too. Nothing
// here filters out inactive objects.
void forEachObject(const eng::GameObject& object, const std::function<void(const eng::GameObject&)>& visit) {
  visit(object);
  for (int i = 0; i < object.childCount(); ++i) forEachObject(*object.child(i), visit);
}

// Climbs from the object through its parents. The root counts as inside itself, and a null object
// is inside nothing.
bool inside(const eng::GameObject* object, const eng::GameObject& root) {
  for (const eng::GameObject* o = object; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

// The object's path below the obstacle's root, "." for the root itself.
std::string pathBelow(const eng::GameObject& object, const eng::GameObject& root) {
  if (&object == &root) return ".";
  std::string path = object.name();
  // Puts each parent's name in front while climbing and leaves the root's out: a "wheel" under
  // "body" under the root gives "body/wheel".
  for (const eng::GameObject* o = object.parent(); o && o != &root; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

// What a placement can break: an alternative hidden with the obstacle.
void checkPlacement(const BarrierController& barrier, const std::string& where, std::vector<std::string>& problems) {
  const eng::GameObject& root = barrier.gameObject();
  // On a failed roll CallStart arms the alternative and then deactivates the obstacle's object,
  // which would take an alternative below it out of sight at once. An objectOther that is the
  // obstacle itself is caught as well, and an empty one is allowed.
  if (barrier.objectOther && inside(barrier.objectOther.get(), root))
    problems.push_back(
        fmt::format("{}: BarrierController.objectOther ({}) lies inside the obstacle, which is hidden "
                    "whenever its alternative shows",
                    where, pathBelow(*barrier.objectOther, root)));
}

void checkInformation(const BarrierInformation& info, const eng::GameObject& root, const std::string& where,
                      std::vector<std::string>& problems) {
  const eng::GameObject& object = info.gameObject();
  const std::string at = fmt::format("{}, object {}", where, pathBelow(object, root));
  const auto* collider = object.getComponent<eng::Collider>();
  // A trigger is treated like a missing collider, and both give the same message.
  if (!collider || collider->isTrigger)
    problems.push_back(
        fmt::format("{}: BarrierInformation needs a solid Collider on its object; the hero's contacts "
                    "come from there",
                    at));
  const int obstacleLayer = eng::layers::byName("Obstacle");
  if (object.layer() != obstacleLayer)
    problems.push_back(fmt::format("{}: on layer {}; an obstacle's collider belongs on Obstacle", at,
                                   eng::layers::name(object.layer())));
  // Empty, it stands for its own object, which must then be the root that carries the controller.
  const eng::GameObject* parent = info.parentBarrier ? info.parentBarrier.get() : &object;
  // `parent` is never null here, since an empty link falls back to the object itself. The message
  // words the two cases differently so that the author knows whether to fill the link or change
  // it.
  if (!parent->getComponent<BarrierController>())
    problems.push_back(
        fmt::format("{}: BarrierInformation.parentBarrier {} no BarrierController; clearing the "
                    "obstacle would miss it",
                    at, info.parentBarrier ? "leads to an object with" : "is empty and its object has"));
  if (info.isWallLeft && info.isWallRight)
    problems.push_back(
        fmt::format("{}: BarrierInformation sets both isWallLeft and isWallRight; only the left counts", at));
}

}  // namespace

std::vector<std::string> CheckObstacle(const eng::GameObject& root, const std::string& where) {
  std::vector<std::string> problems;
  const auto* barrier = root.getComponent<BarrierController>();
  if (!barrier) {
    problems.push_back(fmt::format("{}: its root carries no BarrierController", where));
    // Everything below reads the controller, so a root without one ends the check with this single
    // problem.
    return problems;
  }
  // Written as a negated comparison so that a NaN length is reported along with zero and negative
  // ones.
  if (!(barrier->lengthBarrier > 0.0f))
    problems.push_back(fmt::format("{}: BarrierController.lengthBarrier is {}; an obstacle needs its length along z",
                                   where, barrier->lengthBarrier));
  // Any speed other than zero counts, in either direction. A standing obstacle may leave both horn
  // and lights empty.
  if (barrier->speedMove != 0.0f) {
    if (!barrier->audioHorn)
      problems.push_back(
          fmt::format("{}: it drives along the track (speedMove {}) but BarrierController.audioHorn "
                      "is empty",
                      where, barrier->speedMove));
    if (!barrier->listLights)
      problems.push_back(
          fmt::format("{}: it drives along the track (speedMove {}) but BarrierController.listLights "
                      "is empty",
                      where, barrier->speedMove));
  }
  // Hiding the obstacle deactivates its root and so whatever lies below it; lights placed
  // elsewhere would not go out with it.
  if (barrier->listLights && !inside(barrier->listLights.get(), root))
    problems.push_back(fmt::format("{}: BarrierController.listLights lies outside the obstacle", where));
  checkPlacement(*barrier, where, problems);

  // Counted over the whole walk, so that the last test can tell an obstacle with nothing to run
  // into from one made only of dropping tiles.
  int informations = 0, tiles = 0;
  forEachObject(root, [&](const eng::GameObject& object) {
    if (const auto* info = object.getComponent<BarrierInformation>()) {
      ++informations;
      checkInformation(*info, root, where, problems);
    }
    // Not an alternative to the test above: an object that carries both components is counted and
    // checked under both rules.
    if (const auto* tile = object.getComponent<BonusRoadDown>()) {
      ++tiles;
      const std::string at = fmt::format("{}, object {}", where, pathBelow(object, root));
      if (!tile->parentTran)
        problems.push_back(fmt::format("{}: BonusRoadDown.parentTran is empty; nothing would drop", at));
      const auto* collider = object.getComponent<eng::Collider>();
      if (!collider || collider->isTrigger)
        problems.push_back(
            fmt::format("{}: BonusRoadDown needs a solid Collider on its object to feel the hero land", at));
    }
  });
  // A dropping tile is ground, not something the hero runs into.
  if (informations == 0 && tiles == 0)
    problems.push_back(
        fmt::format("{}: no object of it carries a BarrierInformation, so the hero cannot tell what it "
                    "ran into",
                    where));
  return problems;
}

std::vector<std::string> CheckObstacleTemplates(const eng::World& world, const std::vector<std::string>& names) {
  std::vector<std::string> problems;
  for (const std::string& name : names) {
    const eng::Template found = world.findTemplate(name);
    // A name without a template adds no problem.
    if (!found) continue;
    const eng::GameObject& root = *found.root;
    if (root.getComponent<BarrierController>()) {
      const std::vector<std::string> own = CheckObstacle(root, "obstacle template " + name);
      // Appended in the order of `names`, so the lines of one obstacle stay together.
      problems.insert(problems.end(), own.begin(), own.end());
      // CheckObstacle has already run checkPlacement on this root; going on to the walk below
      // would report the same problem twice.
      continue;
    }
    // The path in the message starts from the template's root, but the placement is judged against
    // the obstacle's own object, so an alternative elsewhere in the same chunk is accepted.
    forEachObject(root, [&](const eng::GameObject& object) {
      if (const auto* barrier = object.getComponent<BarrierController>())
        checkPlacement(*barrier, fmt::format("template {}, obstacle {}", name, pathBelow(object, root)), problems);
    });
  }
  return problems;
}
