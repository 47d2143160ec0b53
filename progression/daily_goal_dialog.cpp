/*
 * Takes a daily goal from download to offer to acceptance, with the differences between kinds of
 * goal coming from Goal() and SetValueContent. StartShowMessage shows the accepted goal or starts
 * a download; update polls it, and TakeAnswer turns a good answer into an offer, which Accept
 * makes the goal in use. An empty goal.use means that nothing is accepted, while offerShown_ marks
 * an offer still waiting for the player.
 */
#include "progression/daily_goal_dialog.h"

#include "core/behaviours/language_labels.h"
#include "core/dialogs/dialog_open.h"
#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"

using language_labels::FontList;

namespace {
void show(const modules_types::LabelRef& label, bool shown) {
  if (label) label->gameObject().setActive(shown);
}
}  // namespace

void DailyGoalDialog::StartShowMessage(bool updateLanguage) {
  if (updateLanguage) UpdateLanguage();
  // Clearing first gives both paths the same start; the no-content text then also stands while a
  // download runs.
  HandleFailLoad();
  const DailyGoal goal = Goal();
  if (goal.use.empty()) {
    Download();
    return;
  }
  goal.autoGet = false;
  ShowContent(goal.use);
  ShowButton(true);
  goal.reset();
}

// The button's text is chosen from goal.use alone; its colour is left to ShowButton.
void DailyGoalDialog::UpdateLanguage() {
  AllLanguages::EnsureBuilt();
  const DailyGoal goal = Goal();
  language_labels::SetText(textTitle.get(), goal.title, FontList::A);
  language_labels::SetText(textInfo.get(), goal.info, FontList::B);
  language_labels::SetText(textNote.get(), goal.note, FontList::B);
  language_labels::SetText(textNoContent.get(), goal.noContent, FontList::A);
  language_labels::SetText(textApplyCancel.get(), goal.use.empty() ? AllLanguages::menuApply : AllLanguages::menuCancel,
                           FontList::A);
}

void DailyGoalDialog::HandleFailLoad() {
  ShowButton(false);
  offerShown_ = false;
  show(textNoContent, true);
  if (parentContent) parentContent->setActive(false);
}

void DailyGoalDialog::ShowButton(bool cancel) {
  AllLanguages::EnsureBuilt();
  language_labels::SetText(textApplyCancel.get(), cancel ? AllLanguages::menuCancel : AllLanguages::menuApply,
                           FontList::A);
  if (imageButApplyCancel) imageButApplyCancel->setColor(cancel ? colorCancel : colorApply);
}

void DailyGoalDialog::ShowContent(const std::string& data) {
  show(textNoContent, false);
  if (parentContent) parentContent->setActive(true);
  SetValueContent(data);
}

// Start does nothing while a request is in flight, so a repeated call leaves the running one alone
// and its answer serves both.
void DailyGoalDialog::Download() {
  const DailyGoal goal = Goal();
  download_.Start(goal.link, goal.table);
}

void DailyGoalDialog::update() {
  std::string body;
  if (download_.Poll(eng::Time::unscaledDeltaTime(), requestTime, maxTime, body)) TakeAnswer(body);
}

void DailyGoalDialog::TakeAnswer(const std::string& body) {
  const DailyGoal goal = Goal();
  // An accepted goal stays what the dialog shows; a late answer changes nothing.
  if (!goal.use.empty()) return;
  const std::string text = daily_answer::WithoutLineEnd(body);
  // A failed download arrives with an empty body, so LastFailed is asked first; the check would
  // report it as an empty answer.
  refused_ = download_.LastFailed() ? "no answer from the score service" : goal.check(text);
  // The whole text is compared, so an answer that differs from the old one in a single field still
  // counts as another goal.
  if (refused_.empty() && !goal.isNew && text == goal.old) refused_ = "already completed today";
  if (!refused_.empty()) {
    eng::log::info("{}: answer refused: {}", goal.script, refused_);
    HandleFailLoad();
    return;
  }
  // Accept copies from fresh, so this must be set before the automatic acceptance below.
  goal.fresh = text;
  ShowContent(text);
  ShowButton(false);
  offerShown_ = true;
  if (goal.autoGet) Accept();
}

// The goal is put in use before save and reset run, so both already find it accepted. Clearing
// autoGet keeps a later answer from being accepted without a click.
void DailyGoalDialog::Accept() {
  const DailyGoal goal = Goal();
  ShowButton(true);
  goal.use = goal.fresh;
  goal.save();
  goal.reset();
  goal.autoGet = false;
  offerShown_ = false;
}

void DailyGoalDialog::ButtonApplyCancelClick() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  const DailyGoal goal = Goal();
  if (!goal.use.empty()) {
    // The goal must be emptied before the new answer comes in, because TakeAnswer drops answers
    // while one is accepted.
    goal.use.clear();
    goal.save();
    HandleFailLoad();
    Download();
  } else if (offerShown_) {
    Accept();
  } else {
    ButtonCloseClick();
  }
}

void DailyGoalDialog::ButtonCloseClick() {
  Goal().save();
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  dialog_open::Close(messageBox ? messageBox.get() : &gameObject());
}

eng::Json DailyGoalDialog::DumpState() const {
  const DailyGoal goal = Goal();
  // The order settles overlaps: an accepted goal outranks a running download, and a running
  // download outranks an offer still on show.
  const char* state = !goal.use.empty() ? "accepted" : download_.InFlight() ? "waiting" : offerShown_ ? "offer" : "none";
  return {{"state", state},
          {"answers", download_.Answers()},
          {"refused", refused_},
          {"button", goal.use.empty() ? "apply" : "cancel"}};
}
