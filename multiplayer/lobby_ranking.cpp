/*
 * Redraws the ranking from scratch on each call: the old list is destroyed, a new copy of the
 * template gets one line per ScoreRow, and the copy is placed under the parent.
 */
#include "multiplayer/lobby_ranking.h"

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace lobby_ranking {
namespace {

// A row lacking the named child or its label is left as it is.
void write(eng::GameObject& row, const char* child, const std::string& text) {
  eng::GameObject* object = row.findChild(child);
  if (auto* label = object ? object->getComponent<eng::Label>() : nullptr) label->setText(text);
}

}  // namespace

eng::GameObject* Draw(const eng::Template& listTemplate, eng::GameObject* built, eng::GameObject* parent,
                      const glm::vec3& point, const std::vector<ScoreRow>& rows) {
  eng::World& world = eng::World::current();
  if (built) world.destroy(built);
  // The old list is already destroyed here, so the caller must replace its pointer with the result
  // even when that is null.
  if (!listTemplate || !parent) return nullptr;
  eng::GameObject* list = world.instantiate(listTemplate, glm::vec3(0.0f));
  eng::GameObject* content = list->findChild("Content");
  eng::GameObject* item = content ? content->findChild("Item") : nullptr;
  if (item) {
    for (const ScoreRow& row : rows) {
      // Ranks count from 1. Rank 1 gives 0 and fills the template itself; rank 2 gives 1, a copy
      // on the list-line colour numbered 2.
      const int i = row.rank - 1;
      eng::GameObject* line = i == 0 ? item : world.instantiateLocal(*item, content);
      if (i % 2 == 1)
        if (auto* background = line->getComponent<eng::Picture>()) background->setColor(Modules::colorListLine);
      write(*line, "Name", row.name);
      write(*line, "Score", row.value);
      write(*line, "Index", std::to_string(i + 1));
    }
  }
  list->transform().setLocalPosition(point);
  list->setParent(parent, false);
  return list;
}

}  // namespace lobby_ranking
