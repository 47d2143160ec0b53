#pragma once
// A top list drawn from its template: "Content" holds the row template "Item", whose children
// "Avatar", "Name", "Score" and "Index" take each drawn row. Serves every board on the results page
// and the lobby's race ranking.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/field_traits.h"
#include "engine/scene/object.h"
#include "engine/ui/picture.h"
#include "online/score_rows.h"

struct ScoreListFill {
  eng::GameObject* list = nullptr;  // the new list, or null when the template lacks Content/Item
  // One slot per drawn row, in order: the row's "Avatar" picture (null when the row has none).
  std::vector<eng::Ref<eng::Picture>> pictures;
};

// Clones the template under `parent` at `localPosition`. The template's own row takes the first
// drawn line, a clone each later one; rows at odd line positions get `colorLine` as their ground.
// Every row shows its line's name, value and position (counted from 1), so a skipped line leaves
// a gap in the numbers. With no drawn line the row template is hidden.
ScoreListFill FillScoreList(const eng::Template& listTemplate, eng::GameObject& parent, glm::vec3 localPosition,
                            const std::vector<ScoreRow>& rows, glm::vec4 colorLine);
