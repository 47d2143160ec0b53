// The hero, the chaser and the police car of the menu, and how they set off when a run starts.
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "progression/catalogue.h"
#include "runner/enemy_controller.h"
#include "runner/hero_controller.h"
#include "track/terrain_controller.h"
#include "track/terrain_information.h"

// Destroys and rebuilds the hero, car and chaser. Heights are measured from ground: with ground at
// 1.0 the hero stands at 1.3.
void PageMainGame::CreateCharacters() {
  eng::World& world = gameObject().world();
  const float ground = Modules::pointHeroTerrain;
  if (parentCam) parentCam->transform().setPosition({0.0f, ground, 0.0f});

  if (Modules::mainCharacter) world.destroy(Modules::mainCharacter.get());
  // Cleared at once, so that Hero gives null and not the destroyed object if no template is found
  // below.
  Modules::mainCharacter = nullptr;
  // Runs before FindHero and FindSkis, so both lookups use the codes as this call leaves them.
  catalogue::KeepChoiceInCatalogue();
  const eng::Template* heroTemplate = catalogue::FindHero(Modules::codeHeroUse);
  HeroController* hero = nullptr;
  if (heroTemplate) {
    eng::GameObject* clone = world.instantiate(*heroTemplate, {0.0f, ground + 0.3f, 0.0f},
                                               glm::quat(1, 0, 0, 0), containMainGame.get());
    Modules::mainCharacter = clone;
    hero = clone->getComponent<HeroController>();
    if (hero) hero->CallAniMenu(hero->aniActionMenu, 1.0f, true);
  }

  if (hero) {
    if (const eng::Template* board = catalogue::FindSkis(Modules::codeSkisUse)) hero->mySkis = *board;
  }

  // A run reset 3 s after its start still has the five-second call pending, which would hide the
  // new car 2 s later.
  cancelInvoke("HideCarPolice");
  if (policeCar.root) {
    if (carPolice) world.destroy(carPolice.get());
    // The car stands on the track's first chunk, so it goes by with the track; on the page without one.
    const TerrainController* terrain = gameObject().getComponent<TerrainController>();
    eng::GameObject* stand = terrain && !terrain->listShowTerrain.empty() && terrain->listShowTerrain.front()
                                 ? &terrain->listShowTerrain.front()->gameObject()
                                 : containMainGame.get();
    carPolice = world.instantiate(policeCar, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), stand);
    carPolice->transform().setPosition(pointPoliceCar + glm::vec3(0.0f, ground, 0.0f));
  }

  // Needs mySkis, set above. The "Skis" key is the one SetupCharacterStart uses to take the board
  // off.
  if (hero) Modules::SetModelUseItem(&hero->gameObject(), hero->codeBody, hero->mySkis.root.get(), "Skis", true);

  if (createEnemyLeft) world.destroy(createEnemyLeft.get());
  createEnemyLeft = nullptr;
  if (enemyLeft.root) {
    createEnemyLeft = world.instantiate(enemyLeft, pointStartEnemyLeft + glm::vec3(0.0f, ground, 0.0f),
                                        glm::quat(1, 0, 0, 0), containMainGame.get());
    if (EnemyController* enemy = Enemy()) enemy->CallAniMenu(enemy->aniIdleStart, 1.0f);
  }
}

// Only prepares the animation; update moves the characters once mesAniStart is set.
void PageMainGame::SetupCharacterStart() {
  Modules::PlayAudioClipFree(Modules::audioSurprise, false);
  if (HeroController* hero = Hero()) {
    eng::GameObject& body = hero->gameObject();
    Modules::RemoveModelUseItem(&body, "Skis");
    // Read before the hero is moved to its show point, so it runs back to where it stood. Read
    // afterwards, the target would be the show point itself.
    pointHeroTarget = body.transform().position();
    if (hero->pointShowHero) {
      const glm::vec3 show = hero->pointShowHero->transform().position();
      body.transform().setPosition({show.x, Modules::pointHeroTerrain, show.z});
    }
    for (const auto& prop : hero->listObjectHide)
      if (prop) prop->setActive(false);
    // The value returned for the clip sets how long the start animation lasts.
    timeAniStart = hero->CallAniMenu(hero->aniOhNoMenu, 1.0f, false);
  } else {
    timeAniStart = 0.0f;
  }
  runTimeAniStart = 0.0f;
  mesAniStart = true;

  if (EnemyController* enemy = Enemy()) {
    enemy->CallAniMenu(enemy->aniRun, 1.0f);
    const glm::vec3 at = enemy->transform().position();
    // Keeps the chaser's present height and takes only x and z from its controller.
    pointEnemyLeftTarget = {enemy->pointX, at.y, enemy->pointZNear};
  }
  invoke("HideCarPolice", 5.0f);
}

// Called by beginRun once the status is play; a missing character is skipped.
void PageMainGame::SetupCharacterPlay() {
  if (HeroController* hero = Hero()) {
    hero->SetupShowMenu(0);
    hero->ReStart();
  }
  if (EnemyController* enemy = Enemy()) enemy->ReStart(false);
}

// The car is hidden, not destroyed; CreateCharacters replaces it at the next reset.
void PageMainGame::HideCarPolice() {
  if (carPolice) carPolice->setActive(false);
}
