/*
 * Searches the loaded templates and the cover panel for content that would stall the bonus road,
 * and throws at the first fault found, so later ones show up only once that one is mended. The
 * cover is checked before the scenes. The path helpers turn a live object back into the file and
 * JSON path where it was written, and run only while an error is being built.
 */
#include "runner/bonus_content_check.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/content/content.h"
#include "runner/bonus_cover.h"
#include "runner/item_information.h"
#include "track/create_pool_terrains.h"
#include "track/terrain_controller.h"

namespace bonus_content_check {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMainScene = "scenes/MainGame.json";

// "/children/i/children/j" from `top` down to `object`, as the file that holds `top` nests them.
std::string pathBelow(const eng::GameObject& object, const eng::GameObject* top) {
  // Stays empty when the object is `top` itself. With a null `top` the climb ends at the object
  // that has no parent.
  std::string path;
  for (const eng::GameObject* o = &object; o != top && o->parent(); o = o->parent()) {
    const eng::GameObject* parent = o->parent();
    int index = 0;
    while (index < parent->childCount() && parent->child(index) != o) ++index;
    // The climb runs from the object upwards, so each step goes in front: child 2 of child 0 gives
    // "/children/2" first, then "/children/0/children/2".
    path = fmt::format("/children/{}", index) + path;
  }
  return path;
}

// The JSON path of an object of the main scene: its top object's place among "objects", then the
// children down to it.
std::string scenePath(const eng::GameObject& object) {
  const eng::GameObject* top = &object;
  while (top->parent()) top = top->parent();
  // The place among "objects" is looked up in the scene file itself, by the top object's name; the
  // first entry with that name is taken.
  const eng::Json scene = eng::Content::readJsonFile(eng::contentRoot() / kMainScene, kMainScene);
  std::size_t index = 0;
  const eng::Json& objects = scene.at("objects");
  while (index < objects.size() && objects[index].value("name", std::string()) != top->name()) ++index;
  return fmt::format("/objects/{}", index) + pathBelow(object, nullptr);
}

// Where the template of that name was written, for the message.
std::string templateFile(const std::string& name) {
  const fs::path root = eng::contentRoot() / "templates";
  // With an error code, a templates folder that cannot be opened gives an empty walk instead of a
  // filesystem exception, and the plain path at the end is returned.
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(root, ec))
    if (entry.path().filename() == name + ".json") return fs::relative(entry.path(), eng::contentRoot()).string();
  return "templates/" + name + ".json";
}

// The root itself is tested first, then its children depth first. Inactive objects are searched
// too, and null means the tree holds no such item.
const ItemInformation* firstItemOf(const eng::GameObject& root, TypeItems kind) {
  if (const auto* item = root.getComponent<ItemInformation>(); item && item->typeItem == kind) return item;
  for (int i = 0; i < root.childCount(); ++i)
    if (const ItemInformation* found = firstItemOf(*root.child(i), kind)) return found;
  return nullptr;
}

// bonus_cover::Now() reports covered only through an animator in kCoveredState, so a missing
// animator, controller or state would each leave the wait for it without an end.
void checkCover(const eng::GameObject& cover) {
  const auto* animator = cover.getComponent<eng::Animator>();
  if (!animator || !animator->controller.value)
    throw eng::ContentError(kMainScene, scenePath(cover),
                            "the bonus road's cover panel needs an Animator whose controller reaches the state \"" +
                                std::string(bonus_cover::kCoveredState) + "\" after \"TriOpen\"");
  const eng::AnimatorController& controller = *animator->controller.value;
  if (controller.findState(bonus_cover::kCoveredState) < 0)
    throw eng::ContentError(kMainScene, scenePath(cover),
                            fmt::format("the cover panel's animator controller \"{}\" has no state \"{}\", which "
                                        "tells the bonus road the screen is covered",
                                        controller.name, bonus_cover::kCoveredState));
}

void checkScenes(const CreatePoolTerrains& pool, const TerrainController& generator) {
  // Null for an index outside the pool's list; both loops below pass over such a scene.
  const auto sceneCodes = [&](int scene) -> const std::vector<std::string>* {
    if (scene < 0 || std::size_t(scene) >= pool.listSceneTerrain.size()) return nullptr;
    return &pool.listSceneTerrain[std::size_t(scene)].listTerrain;
  };
  // Pads are searched for only while no bonus scene is listed at all; a single entry in the list
  // skips this part.
  if (generator.listIndexScenesBonus.empty()) {
    for (int scene : generator.listIndexScenesNormal) {
      const auto* codes = sceneCodes(scene);
      if (!codes) continue;
      for (const std::string& code : *codes) {
        // A code without a template is treated as a chunk without a pad.
        const eng::Template* chunk = pool.FindTemplate(code);
        const ItemInformation* pad = chunk ? firstItemOf(*chunk->root, TypeItems::roadBonus) : nullptr;
        if (!pad) continue;
        throw eng::ContentError(templateFile(chunk->name), pathBelow(pad->gameObject(), chunk->root.get()),
                                fmt::format("a bonus-road pad in normal scene {}, but the track generator's "
                                            "listIndexScenesBonus ({}) names no bonus scene to lay",
                                            scene, kMainScene));
      }
    }
  }
  for (int scene : generator.listIndexScenesBonus) {
    const auto* codes = sceneCodes(scene);
    // A scene with no chunks is skipped, which also guarantees that back() has an element to
    // return.
    if (!codes || codes->empty()) continue;
    // Only the last chunk counts: in a scene of chunks A, B and C, a chest in B does not satisfy
    // the check, one in C does.
    const eng::Template* last = pool.FindTemplate(codes->back());
    if (!last || firstItemOf(*last->root, TypeItems::boxBonus)) continue;
    throw eng::ContentError(templateFile(last->name), "/children",
                            fmt::format("bonus scene {} ends with chunk {}, which holds no chest (an item of kind "
                                        "boxBonus): its road would run out with nothing to end it",
                                        scene, codes->back()));
  }
}

}  // namespace

void Check(const CreatePoolTerrains& pool, const TerrainController& generator, const eng::GameObject* cover) {
  // A null cover skips only the panel's check; the scenes are checked regardless.
  if (cover) checkCover(*cover);
  checkScenes(pool, generator);
}

}  // namespace bonus_content_check
