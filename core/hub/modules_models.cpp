// Attaching item models (boards, sneakers, jet packs) to the right part of a hero.
#include "core/hub/item_add_hero.h"
#include "core/hub/modules.h"
#include "engine/scene/world.h"

// Clones itemAdd onto the bone named by the setup entry whose codeBody matches, taking the first
// match. Everything that can be missing is checked before the clone is made, so a null result
// means nothing was added to the scene. The clone takes nameItem as its name, and
// RemoveModelUseItem and HideModelUseItem find it by that name later.
eng::GameObject* Modules::SetModelUseItem(eng::GameObject* tran, const std::string& codeBody, eng::GameObject* itemAdd,
                                          const std::string& nameItem, bool autoScale) {
  if (!tran || !itemAdd) return nullptr;
  const auto* attach = itemAdd->getComponent<ItemAddHero>();
  if (!attach) return nullptr;
  const SetupItemBody* setup = nullptr;
  for (const auto& s : attach->setupItem)
    if (s.codeBody == codeBody) {
      setup = &s;
      break;
    }
  if (!setup) return nullptr;
  eng::GameObject* bone = GetChildGameObject(tran, setup->nameBoneAdd);
  if (!bone) return nullptr;
  eng::World& world = tran->world();
  eng::GameObject* clone = world.instantiate(*itemAdd, bone->transform().position(), glm::quat(1, 0, 0, 0));
  clone->setName(nameItem);
  clone->setParent(bone, true);
  // Position and angles are relative to the bone, so they are set after the parenting.
  clone->transform().setLocalPosition(setup->localPoint);
  clone->transform().setLocalEulerAngles(setup->localAngle);
  // The setup's factor multiplies the model's own scale: a clone at 2 with a factor of 0.5 ends at
  // 1.
  if (autoScale) clone->transform().setLocalScale(clone->transform().localScale() * setup->localScale);
  return clone;
}

void Modules::RemoveModelUseItem(eng::GameObject* tran, const std::string& nameItem) {
  if (eng::GameObject* item = GetChildGameObject(tran, nameItem)) item->world().destroy(item);
}

// Hands back the hidden item so the caller can switch it on again; null when no item has that
// name.
eng::GameObject* Modules::HideModelUseItem(eng::GameObject* tran, const std::string& nameItem) {
  eng::GameObject* item = GetChildGameObject(tran, nameItem);
  if (item) item->setActive(false);
  return item;
}
