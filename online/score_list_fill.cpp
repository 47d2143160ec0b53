/*
 * Instantiates a list template, finds its row by name and draws one row per `ScoreRow`, reusing
 * the template row first and cloning it for the rest. The picture slots go back to the caller,
 * which has to load the avatars itself. A row lacking a label or picture is still drawn, without
 * that part.
 */
#include "online/score_list_fill.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

namespace {

void write(eng::GameObject& row, std::string_view child, const std::string& text) {
  eng::GameObject* at = row.findChild(child);
  // A missing child or label drops the text, so a template may leave out a column.
  if (auto* label = at ? at->getComponent<eng::Label>() : nullptr) label->setText(text);
}

}  // namespace

ScoreListFill FillScoreList(const eng::Template& listTemplate, eng::GameObject& parent, glm::vec3 localPosition,
                            const std::vector<ScoreRow>& rows, glm::vec4 colorLine) {
  ScoreListFill out;
  if (!listTemplate) return out;
  eng::World& world = parent.world();
  eng::GameObject* list = world.instantiate(listTemplate, localPosition, glm::quat(1, 0, 0, 0), &parent);
  out.list = list;
  eng::GameObject* content = list->findDescendant("Content");
  eng::GameObject* item = content ? content->findChild("Item") : nullptr;
  if (!item) {
    eng::log::error("score list {}: no Content with an Item row to fill", listTemplate.name);
    return out;
  }
  item->setActive(!rows.empty());
  auto* itemGround = item->getComponent<eng::Picture>();
  // Read before the loop because the first drawn row is the template itself: if its rank is 2 it
  // turns `colorLine`, and later rows still need the original colour.
  const glm::vec4 colorGround = itemGround ? itemGround->color() : glm::vec4(1.0f);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ScoreRow& line = rows[i];
    eng::GameObject* row = i == 0 ? item : world.instantiateLocal(*item, content);
    if (auto* ground = row->getComponent<eng::Picture>()) ground->setColor((line.rank - 1) % 2 == 1 ? colorLine : colorGround);
    write(*row, "Name", line.name);
    write(*row, "Score", line.value);
    write(*row, "Index", std::to_string(line.rank));
    eng::GameObject* avatar = row->findChild("Avatar");
    // A null is stored too, so that slot i belongs to `rows[i]`.
    out.pictures.emplace_back(avatar ? avatar->getComponent<eng::Picture>() : nullptr);
  }
  return out;
}
