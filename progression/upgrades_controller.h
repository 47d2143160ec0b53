#pragma once
// An upgrade row of the shop: the row shows the next level's price in its cost text and the level
// on a ten-step bar; its button pays that price (read back from the cost text) for one level.
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "localisation/all_languages.h"
#include "engine/ui/picture.h"

class UpgradesController : public eng::Behaviour {
 public:
  int codeItem = 0;
  eng::Ref<eng::Picture> progressBox;  // filled to level ÷ maxLevelItem
  eng::Ref<eng::Label> textCost, textNote;

  void start() override;
  void LoadDataNow();

 private:
  float maxCost = 256000.0f;
};

class ButtonUpgradesItem : public eng::Behaviour {
 public:
  int codeItem = 0;
  eng::Ref<eng::GameObject> progressBox;  // the bar, hidden while an error shows
  eng::Ref<eng::Label> textCost, textNote, textCoin;
  glm::vec4 colorError{1.0f, 0.0f, 0.0f, 1.0f};

  void start() override;
  void ButtonClick();
  void ReturnValueTotal();

 private:
  void showError(const AllLanguages::Texts& text);

  glm::vec4 originColorNote{1.0f};
};
