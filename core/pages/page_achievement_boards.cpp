// The results page's boards: the post of the best, then the country, world and online-race lists
// drawn from their templates, each row's picture fetched while the page shows.
#include "core/hub/modules.h"
#include "core/pages/loading_text.h"
#include "core/pages/page_achievement.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "online/avatar_fetch.h"
#include "online/score_list_fill.h"

void PageAchievement::showLoading(eng::GameObject* panel) {
  if (!panel) return;
  panel->setActive(true);
  if (auto* text = panel->getComponentInChildren<LoadingText>()) text->Restart();
}

void PageAchievement::showLoadingPanels() {
  // A board built on an earlier visit stays on show until the new one arrives.
  const std::pair<const eng::Ref<eng::GameObject>&, const eng::Ref<eng::GameObject>&> boards[] = {
      {panelTopCountry, panelLoadingC}, {panelTopWorld, panelLoadingB}, {panelTopMultiplayer, panelLoadingD}};
  for (const auto& [built, loading] : boards) {
    if (!built)
      showLoading(loading.get());
    else if (loading)
      loading->setActive(false);
  }
}

void PageAchievement::PostScoreWorld() {
  if (!statusPost || !resultsShown()) return;
  cancelInvoke("PostScoreWorld");
  startRoutine(GetScoreCountry());
  startRoutine(GetDataMultiplayer());
  startRoutine(GetScore());
}

void PageAchievement::OnScoreList(ScoreBoard board, std::optional<std::vector<ScoreRow>> rows) {
  struct Board {
    eng::Template& listTemplate;
    eng::Ref<eng::GameObject>& parent;
    glm::vec3 position;
    eng::Ref<eng::GameObject>& built;
    eng::Ref<eng::GameObject>& loading;
    std::vector<eng::Ref<eng::Picture>>& pictures;
  };
  Board b = board == ScoreBoard::country ? Board{listTempCountry, parentListCountry, pointListCountry, panelTopCountry,
                                                 panelLoadingC, listAvatarCountry}
            : board == ScoreBoard::world ? Board{listTempWorld, parentListWorld, pointListWorld, panelTopWorld,
                                                 panelLoadingB, listAvatarWorld}
                                         : Board{listTempMultiplayer, parentListMultiplayer, pointListMultiplayer,
                                                 panelTopMultiplayer, panelLoadingD, listAvatarMultiPlayer};
  if (!rows) {
    // No list: the country and world boards go back to loading; the race board stays as it is.
    if (board != ScoreBoard::race) showLoading(b.loading.get());
    return;
  }
  if (!b.parent) return;
  if (b.built) gameObject().world().destroy(b.built.get());
  ScoreListFill fill = FillScoreList(b.listTemplate, *b.parent, b.position, *rows, Modules::colorListLine);
  b.built = fill.list;
  b.pictures = fill.pictures;
  if (b.loading) b.loading->setActive(false);
  if (!resultsShown()) return;
  for (std::size_t i = 0; i < rows->size() && i < b.pictures.size(); ++i)
    if (b.pictures[i]) startRoutine(FetchAvatar((*rows)[i].avatar, b.pictures[i], true));
}
