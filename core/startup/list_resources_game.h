#pragma once
// The main scene's resources: the language icons and fonts for the language table, the icons of
// power-ups, rewards and boosts, the game's sound clips and the pool of one-shot players for the state hub.
#include <string>
#include <vector>

#include "core/hub/modules_fields.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

class ListResourcesGame : public eng::Behaviour {
 public:
  std::vector<std::string> listIconLang;
  std::vector<std::string> listFontLangA;
  std::vector<std::string> listFontLangB;
  eng::Ref<eng::Label> textWaitAMoment;

#define VELLORAN_DECLARE_ICON(type, name, init) modules_types::type name = init;
  VELLORAN_MODULES_ICONS(VELLORAN_DECLARE_ICON)
#undef VELLORAN_DECLARE_ICON

  // Every sound of the hub, by the hub's own names.
#define VELLORAN_DECLARE_SOUND(type, name, init) modules_types::type name = init;
  VELLORAN_MODULES_SOUNDS(VELLORAN_DECLARE_SOUND)
#undef VELLORAN_DECLARE_SOUND

  // The language table's resources on wake, so the main page's labels, set when it wakes, get
  // their fonts; the sounds when the scene starts.
  void awake() override;
  void start() override;
};
