// The hub's challenge operations: loading the accepted word with its reward drawn afresh, the
// run panel of letters, and the letters picked up in a run.
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/random.h"
#include "engine/ui/label.h"
#include "progression/daily_answer.h"
#include "progression/daily_progress.h"

namespace {
// The letters not yet collected.
constexpr glm::vec4 colourMissing{0.0f, 40.0f / 255.0f, 70.0f / 255.0f, 1.0f};
constexpr glm::vec4 colourCollected{1.0f, 0.92f, 0.016f, 1.0f};
}  // namespace

// Starts the accepted word from nothing: each call empties the collected letters and may draw a
// different reward amount. With no accepted word the old lists stay, which is harmless to counting
// because CountChallengeLetter tests the accepted text first.
void Modules::ResetChallenge() {
  if (dataChallengeUse.empty()) return;
  if (const std::string problem = daily_answer::CheckChallenge(dataChallengeUse); !problem.empty()) {
    eng::log::error("saved challenge \"{}\" dropped: {}", dataChallengeUse, problem);
    dataChallengeUse.clear();
    SaveDataChallenge();
    return;
  }
  const std::vector<std::string> f = daily_answer::Split(dataChallengeUse, ';');
  listTextRequire = daily_answer::Characters(f[2]);
  listTextColect.clear();
  indexBonusChallenge = IntParseFast(f[3]);
  // Field 4 holds the two bounds: "100,200" pays 100 to 199, and "50,50" pays 50.
  const std::vector<std::string> range = daily_answer::Split(f[4], ',');
  const int low = IntParseFast(range[0]);
  const int high = IntParseFast(range[1]);
  // From min up to but excluding max; an equal pair is that number.
  totalBonusChallenge = high > low ? eng::random().range(low, high) : low;
}

void Modules::UpdateValueChallenge() {
  eng::GameObject* content = panelChallenge ? panelChallenge->findChild("Content") : nullptr;
  eng::GameObject* sample = content ? content->findChild("Text") : nullptr;
  if (!sample) return;
  // Removes the letters of the previous build but keeps "Text", the sample for the next one. Going
  // from the last child down keeps the remaining indices valid if a destroyed child leaves the
  // list at once.
  for (int i = content->childCount() - 1; i >= 0; --i)
    if (content->child(i)->name() != "Text") content->world().destroy(content->child(i));
  for (std::size_t i = 0; i < listTextRequire.size(); ++i) {
    eng::GameObject* letter = i == 0 ? sample : content->world().instantiateLocal(*sample, content);
    // The new name marks the clone for removal at the next rebuild; under the name "Text" it would
    // be kept.
    if (i > 0) letter->setName("Letter");
    if (auto* label = letter->getComponent<eng::Label>()) {
      label->setText(listTextRequire[i]);
      // Letters are collected in order, so the count alone decides the colour: with 2 collected,
      // indices 0 and 1 are lit.
      label->setColor(i < listTextColect.size() ? colourCollected : colourMissing);
    }
  }
}

void daily_progress::CountChallengeLetter(int position, const std::string& letter) {
  // With 2 letters collected only a pickup laid at position 2 counts; a second copy laid at
  // position 1 is ignored.
  if (Modules::dataChallengeUse.empty() || position != int(Modules::listTextColect.size())) return;
  Modules::listTextColect.push_back(letter);
  if (Modules::listTextColect.size() == Modules::listTextRequire.size()) {
    // Complete empties the accepted text, so later letters stop at the test above, and it hides
    // the panel, which therefore needs no redraw.
    Complete({Modules::newChallenge, Modules::dataChallengeUse, Modules::dataChallengeOld, &Modules::SaveDataChallenge,
              &Modules::SaveDataChallengeOld, Modules::panelChallenge.get()},
             Modules::indexBonusChallenge, Modules::totalBonusChallenge);
    return;
  }
  Modules::UpdateValueChallenge();
  if (PageMainGame* page = PageMainGame::Current()) page->ShowMissionsChallenge();
}
