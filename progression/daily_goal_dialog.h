#pragma once
// What the missions and challenge dialogs share: the offer downloaded from the score service, its
// checks, the first offer of the process taken without asking, and the apply/cancel button.
// Each dialog names its own hub values, texts and script (DailyGoal) and shows its own content.
#include <string>
#include <string_view>

#include "core/hub/modules_fields.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/class_registry.h"
#include "engine/ui/picture.h"
#include "localisation/all_languages.h"
#include "progression/daily_answer.h"
#include "progression/daily_download.h"

struct DailyGoal {
  std::string& use;    // the accepted goal, saved
  std::string& fresh;  // the last offer
  const std::string& old;
  const bool& isNew;
  bool& autoGet;
  void (*save)();
  void (*reset)();
  const std::string& link;
  const char* table;
  const char* script;  // for log lines
  std::string (*check)(std::string_view);
  const AllLanguages::Texts& title;
  const AllLanguages::Texts& info;
  const AllLanguages::Texts& note;
  const AllLanguages::Texts& noContent;
};

class DailyGoalDialog : public eng::Behaviour {
 public:
  modules_types::ObjectRef messageBox, parentContent;
  eng::Ref<eng::Picture> imageButApplyCancel;
  modules_types::Colour colorApply{0.2f, 0.7f, 0.3f, 1.0f};
  modules_types::Colour colorCancel{0.85f, 0.25f, 0.2f, 1.0f};
  float requestTime = 0.1f;
  float maxTime = 10.0f;
  modules_types::LabelRef textTitle, textInfo, textNote, textNoContent, textApplyCancel;

  void StartShowMessage(bool updateLanguage);
  void UpdateLanguage();
  void HandleFailLoad();
  void ButtonApplyCancelClick();
  void ButtonCloseClick();

  void update() override;

  // {"state", "answers", "refused", "button"}.
  eng::Json DumpState() const;

  // The shared fields and methods, for each dialog's registration.
  template <class T>
  static void Describe(eng::ClassBuilder<T>& c);

 protected:
  virtual DailyGoal Goal() const = 0;
  virtual void SetValueContent(const std::string& data) = 0;
  // The offer shown taken as the accepted goal.
  void Accept();
  void Download();

 private:
  void ShowButton(bool cancel);
  void ShowContent(const std::string& data);
  void TakeAnswer(const std::string& body);

  DailyDownload download_;
  std::string refused_;
  bool offerShown_ = false;
};

template <class T>
void DailyGoalDialog::Describe(eng::ClassBuilder<T>& c) {
  using D = DailyGoalDialog;
  c.field("messageBox", static_cast<modules_types::ObjectRef T::*>(&D::messageBox))
      .field("parentContent", static_cast<modules_types::ObjectRef T::*>(&D::parentContent))
      .field("imageButApplyCancel", static_cast<eng::Ref<eng::Picture> T::*>(&D::imageButApplyCancel))
      .field("colorApply", static_cast<modules_types::Colour T::*>(&D::colorApply))
      .field("colorCancel", static_cast<modules_types::Colour T::*>(&D::colorCancel))
      .field("requestTime", static_cast<float T::*>(&D::requestTime)).within(0.01, 10.0)
      .field("maxTime", static_cast<float T::*>(&D::maxTime)).within(0.0, 600.0)
      .field("textTitle", static_cast<modules_types::LabelRef T::*>(&D::textTitle))
      .field("textInfo", static_cast<modules_types::LabelRef T::*>(&D::textInfo))
      .field("textNote", static_cast<modules_types::LabelRef T::*>(&D::textNote))
      .field("textNoContent", static_cast<modules_types::LabelRef T::*>(&D::textNoContent))
      .field("textApplyCancel", static_cast<modules_types::LabelRef T::*>(&D::textApplyCancel));
  c.method("StartShowMessage", &D::StartShowMessage)
      .method("UpdateLanguage", &D::UpdateLanguage)
      .method("HandleFailLoad", &D::HandleFailLoad)
      .method("ButtonApplyCancelClick", &D::ButtonApplyCancelClick)
      .method("ButtonCloseClick", &D::ButtonCloseClick);
}
