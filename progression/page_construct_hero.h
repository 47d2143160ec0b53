#pragma once
// The hero page: two tabs (heroes, boards), each a horizontal list of turning thumbnails and a
// large preview of the chosen hero (or of the current hero riding the chosen board), with its
// description, its price or status, and a sale badge; a button buys a locked entry or chooses an
// unlocked one. One class over a few files: page_construct_hero.cpp (opening, tabs, previews,
// navigation), page_construct_hero_rows.cpp (the thumbnail lists, one row a fixed step),
// page_construct_hero_buy.cpp (buying, choosing, the error caption) and
// page_construct_hero_dump.cpp (the state dump's "heroPage" section).
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/dialogs/dialog_back_key.h"
#include "engine/audio/audio.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

class HeroController;

class PageConstructHero : public eng::Behaviour {
 public:
  eng::Ref<eng::Label> textKey, textCoin, textHighScore;
  eng::Ref<eng::GameObject> panelBuyHero, panelBuySkis;
  eng::Ref<eng::Label> textValueHero, textValueSkis;
  eng::Ref<eng::Label> textNoteHero, textNoteSkis;
  eng::Ref<eng::GameObject> contentHero, contentSkis;
  eng::Template itemTempHero, itemTempSkis;
  // Where the previews stand: the preview points are in the page's studio (its preview camera's
  // object), the thumbnail points in their row.
  glm::vec3 pointShowHero{0.0f}, pointShowSkis{0.0f}, pointShowThumHero{0.0f}, pointShowThumSkis{0.0f};
  glm::vec3 scaleShowHero{1.0f}, scaleShowSkis{1.0f}, scaleShowThumHero{1.0f}, scaleShowThumSkis{1.0f};
  glm::vec4 colorError{1.0f, 0.0f, 0.0f, 1.0f};
  std::vector<float> valueScrollHero, valueScrollSkis;
  std::vector<eng::AudioClipRef> audioHero;
  eng::Ref<eng::Picture> iconHeroSale, iconSkisSale;
  eng::Ref<eng::Label> textCharactersA, textCharactersB, textHoverboardA, textHoverboardB, textPlay;
  // The object the previews stand under (the preview camera's, under containHeroConstruct).
  eng::Ref<eng::GameObject> studio;

  static PageConstructHero* Current();

  void CallStart();
  void ButtonBuyHeroClick(bool playAudio);
  void ButtonBuySkisClick(bool playAudio);
  void ButtonHeroClick(std::string codeHero);
  void ButtonSkisClick(std::string codeSkis);
  void ButtonCoinHeroClick();
  void ButtonCoinSkisClick();
  void ButtonPlayClick();
  void ButtonGoHomeClick();
  void ButtonRankClick();
  void LoadHeroChoose();
  void LoadSkisChoose();
  void LoadListHero();
  void LoadListSkis();
  void ResetButtonListHero(std::string codeActive);
  void ResetButtonListSkis(std::string codeActive);
  void ShowMessageErrorHero(std::string textError);
  void ShowMessageErrorSkis(std::string textError);
  void ResetValueOriginHero();
  void ResetValueOriginSkis();
  void PlayAudioHero(const eng::AudioClipRef& audioPlay);
  void ChangeAllLanguage();

  void awake() override;
  void onEnable() override;
  void update() override;
  void fixedUpdate() override;

  // For the dump and tests.
  bool HeroTabOpen() const { return panelBuyHero && panelBuyHero->activeSelf(); }
  const std::string& CodeHeroChoose() const { return codeHeroChoose; }
  const std::string& CodeSkisChoose() const { return codeSkisChoose; }
  bool ShowErrorHero() const { return showErrorHero; }
  bool ShowErrorSkis() const { return showErrorSkis; }
  const eng::GameObject* HeroChooseShow() const { return heroChooseShow.get(); }
  const std::string& ShownCode() const { return shownCode_; }

 private:
  void startList(bool heroes);
  void addRow(bool heroes, int index);
  void highlightRows(eng::GameObject* content, const std::string& codeActive);
  void scrollTo(eng::GameObject* content, const std::vector<float>& positions, int index);
  // The buy button of either tab: steps 1 to 5 of a purchase or a choice.
  void buyOrChoose(bool heroes);
  void showError(bool heroes, const std::string& textError);
  // The caption of the code looked at: its price, or heroSelected for the chosen code, or
  // heroUnlocked; remembered for after an error. The buy button acts on that code from now.
  void showStatus(bool heroes, float cost);
  void showBadge(eng::Picture* badge, const std::string& icon);
  void leavePage();

  eng::GameObject* Studio() const;

  glm::vec4 colorOriginButBuyHero{1.0f}, colorOriginButBuySkis{1.0f};
  std::string valueOriginButBuyHero = "10000", valueOriginButBuySkis = "10000";
  eng::Ref<eng::GameObject> heroChooseShow;
  std::string codeHeroChoose = "001", codeSkisChoose = "001";
  int indexChooseHero = 0;
  bool mesLoadListHero = false;
  int runLoadListHero = 0;
  int indexChooseSkis = 0;
  bool mesLoadListSkis = false;
  int runLoadListSkis = 0;
  bool showErrorHero = false, showErrorSkis = false;
  // The code whose preview is shown (empty when none is): the buy button acts on it alone.
  std::string shownCode_;
  DialogBackKey backKey_;
};
