#pragma once
// A dialog that offers one thing: a title, a note and one button, in the current language; its
// close button and the back key close it with the button sound. The rating, share and invitation
// dialogs are made of it.
#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "localisation/all_languages.h"

class MessageOffer : public eng::Behaviour {
 public:
  eng::Ref<eng::Label> textTitle;
  eng::Ref<eng::Label> textNote;
  eng::Ref<eng::Label> textButton;

  void ButtonCloseClick();
  void onEnable() override;
  void update() override;

 protected:
  // Title and button in font list A, the note in list B.
  void ShowTexts(const AllLanguages::Texts& title, const AllLanguages::Texts& note, const AllLanguages::Texts& button);

 private:
  DialogBackKey backKey_;
};
