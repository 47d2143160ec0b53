#pragma once
// One entry of the language list: a tap asks the list to change to this entry's language.
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"

class ButtonLanguage : public eng::Behaviour {
 public:
  int indexLang = 0;
  eng::Ref<eng::GameObject> listLanguageBox;

  void ClickButton();
};
