// The hub's run reset: run values back to their start, the run's panels hidden and emptied.
#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "engine/scene/world.h"
#include "engine/ui/picture.h"
#include "runner/high_items_controller.h"

namespace {
// An unset reference is skipped, so the reset also works when some panels were not assigned.
void hide(const Modules::ObjectRef& panel) {
  if (panel) panel->setActive(false);
}
}  // namespace

// Puts the run's values back first and the scene after them, because later steps read the fresh
// values: the multiplier label at the end is built from xPointPlayer, already 1 by then, and shows
// "x1".
void Modules::ResetGame() {
  statusGame = StatusGame::menu;
  startBonusRoad = false;
  speedGame = 0.78f;
  speedAddMoreUse = 1.0f;
  timePlayer = 0;
  coinPlayer = 0;
  scorePlayer = 0.0f;
  xPointPlayer = 1;
  numberXpoint = 1;
  useSkis = usePower = useMagnet = useRocket = useJumper = useXPoint = useCable = useBonus = false;
  // Written directly instead of through SetAllowHoverbike, which would also unlock the head-start
  // buttons; those are destroyed further down.
  allowUseHoverbike = true;
  distanceEnemy = 1;
  timeSaveMe = 0;
  totalMysteryBox = 0;
  pitchCoin = 0.95f;
  oldTime = 0.0f;
  showScorePlay = runGameOverEffect = getPointFirst = false;
  ResetMissions();
  ResetChallenge();

  hide(panelCrackGlass);
  for (const ObjectRef* panel : {&panelHighScoreNow, &panelViewEnemy, &panelBonus, &panelBGEffectBonus,
                                 &panelTextEffectBonus, &panelTextEffectWinLose, &parentResultOnline})
    hide(*panel);

  // The guide goes back to its first step only while gameGuide is "YES". Its children are switched
  // on here, but the panel's own active state is left alone.
  if (gameGuide == "YES" && panelGameGuide) {
    stepGuide = 0;
    eng::GameObject* guide = panelGameGuide.get();
    for (int i = 0; i < guide->childCount(); ++i) guide->child(i)->setActive(true);
    if (eng::GameObject* text = guide->findChild("TextGuide"))
      language_labels::SetText(text->getComponent<eng::Label>(), AllLanguages::playSwipeLeft,
                               language_labels::FontList::A);
    if (eng::GameObject* arrow = guide->findChild("ArrowGuide")) arrow->transform().setLocalEulerAngles({0, 0, 0});
    // Only the picture is disabled. The loop above has just activated the icon's object, so
    // showing the icon later takes no more than enabling its picture.
    if (eng::GameObject* icon = guide->findChild("IconItemBuy"))
      if (auto* picture = icon->getComponent<eng::Picture>()) picture->setEnabled(false);
  }

  // The children go but the containers stay, since SetPanelShowItem and SetAllowHoverbike look
  // them up again in the next run.
  if (containButtonBuy) containButtonBuy->world().destroyChildren(containButtonBuy.get());
  if (containMesItems) containMesItems->world().destroyChildren(containMesItems.get());
  // A run that ended in flight leaves its raised coins on the chunks the next run lays again.
  if (HighItemsController* raised = HighItemsController::Current()) raised->ResetAllItems();
  if (textXPointPlay) textXPointPlay->setText("x" + std::to_string(xPointPlayer));
  startViewOnline = false;
}
