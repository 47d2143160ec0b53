/*
 * Looks up each name among the world's templates and gathers one line of text per fault found in
 * those that carry an ItemInformation; an empty result means no fault was found.
 */
#include "runner/item_content_check.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "runner/item_information.h"

std::vector<std::string> CheckItemTemplates(const eng::World& world, const std::vector<std::string>& names) {
  std::vector<std::string> problems;
  for (const std::string& name : names) {
    const eng::Template found = world.findTemplate(name);
    // A name without a template, like a template without ItemInformation further down, is passed
    // over and not reported.
    if (!found) continue;
    // Chunks place copies of the item templates; each fault is named once, at its template.
    const eng::GameObject& root = *found.root;
    const auto* item = root.getComponent<ItemInformation>();
    if (!item) continue;
    const auto* collider = root.getComponent<eng::Collider>();
    // A solid collider is reported just like a missing one. The coin check below runs regardless,
    // so one template can yield two lines.
    if (!collider || !collider->isTrigger)
      problems.push_back(fmt::format(
          "item template {}: ItemInformation needs a trigger Collider on its object; without one the hero never "
          "picks it up",
          name));
    if (item->typeItem == TypeItems::coin && root.childCount() == 0)
      problems.push_back(fmt::format(
          "item template {}: a coin needs its look as its first child; a coin without one counts as not there", name));
  }
  return problems;
}
