#pragma once
// Draws the online-race ranking of the lobby from its list template: a child "Content" holding
// the row template "Item" with "Name", "Score" and "Index"; odd rows on the list-line colour.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/field_traits.h"
#include "online/score_rows.h"

namespace lobby_ranking {

// Replaces `built` (the list drawn before, or null) by a new copy of `listTemplate` under `parent`
// at the local position `point`; returns the new list, null without a template.
eng::GameObject* Draw(const eng::Template& listTemplate, eng::GameObject* built, eng::GameObject* parent,
                      const glm::vec3& point, const std::vector<ScoreRow>& rows);

}  // namespace lobby_ranking
