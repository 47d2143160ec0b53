#pragma once
// The language list, opened from the settings: one entry per supported language, each name in
// its own language's font. Choosing one applies it at once to the settings, the pause dialog and
// the main page, and stores it.
#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/ui/label.h"

class MessageListLanguage : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> settingBox;
  eng::Ref<eng::GameObject> pauseBox;
  eng::Ref<eng::GameObject> contentList;  // holds the entry template, its child "Item"
  eng::Ref<eng::Label> textTitle;

  static MessageListLanguage* Current();

  void StartShowMessage();
  void ChangeLanguage(int indexLang);
  void CloseListLanguage();

  void awake() override;
  void onEnable() override;
  void onDestroy() override;
  void update() override;

 private:
  DialogBackKey backKey_;
};
