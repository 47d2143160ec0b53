#pragma once
// A row of the hero or board selection: clicking it tells the page which item it shows and marks
// the row (its picture, its model on the lit layer, a board turning); unmarking undoes that.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/behaviour.h"

class ChangeImageClick : public eng::Behaviour {
 public:
  std::string codeObject;
  std::string spriteFrontButton;
  glm::vec4 colorFontButton{1.0f};
  std::string spriteOriginButton;
  glm::vec4 colorOriginButton{1.0f};

  void ButtonClick(std::string nameFunction);
  void OpenImageFront();
  void CloseImageFront();

 private:
  void mark(const std::string& sprite, glm::vec4 color, const char* layer, bool turn);
};
