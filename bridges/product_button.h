#pragma once
// One package card of the shop: each time it is shown it fills itself from the package named by
// `Name` (titles and texts in the current language, the amount, the picture and the sale badge);
// its button asks for the package's video.
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

class ProductButton : public eng::Behaviour {
 public:
  std::string Name;
  std::string productID;
  eng::Ref<eng::Label> title, description, price, modification, textButton;
  eng::Ref<eng::Picture> image, iconSale;

  void onEnable() override;
  void OnClick();
};
