#pragma once
// The settings dialog: language, background music, game sounds, level of effects, sky effects
// (shown only), swipe sensitivity, where the run's competitors come from, the curved world, the
// privacy policy and quitting. It keeps nothing of its own: it reads the hub when it opens and
// writes the hub and the profile on every change.
#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"

class MessageSetting : public eng::Behaviour {
 public:
  eng::Ref<eng::Label> valueLanguage;
  eng::Ref<eng::Label> valueVolumeBG;
  eng::Ref<eng::Label> valueVolumeAT;
  eng::Ref<eng::Label> valueReducedEffect;
  eng::Ref<eng::Label> valueSkyEffect;
  eng::Ref<eng::Label> valueCountryEnemy;
  eng::Ref<eng::Label> valueCurvedWorld;
  eng::Ref<eng::Picture> iconFlag;
  eng::Ref<eng::Slider> sliderSensitivity;
  eng::Ref<eng::GameObject> listLanguages;
  eng::Ref<eng::GameObject> curvedWorld;  // shown while the curved world is on
  eng::Ref<eng::Label> textTitle;
  eng::Ref<eng::Label> textLanguage;
  eng::Ref<eng::Label> textBGMusic;
  eng::Ref<eng::Label> textAGMusic;
  eng::Ref<eng::Label> textLevelEffect;
  eng::Ref<eng::Label> textSkyEffect;
  eng::Ref<eng::Label> textSensitivity;
  eng::Ref<eng::Label> textCompetitor;
  eng::Ref<eng::Label> textCurvedWorld;
  eng::Ref<eng::Label> textButtonPrivacyPolicy;
  eng::Ref<eng::Label> textButtonQuitGame;

  // The dialog of the running scene, or null.
  static MessageSetting* Current();

  void StartShowMessage();
  void ButtonLanguageClick();
  void ButtonVolumeBGClick();
  void ButtonVolumeATClick();
  void ButtonReducedEffects();
  void SliderSensitivity(float value);
  void ButtonCountryEnemy();
  void ButtonCurvedWorld();
  void ButtonPrivacyPolicy();
  void ButtonQuitGame();
  void QuitGAME();
  void ButtonCloseMessage();

  void awake() override;
  void onEnable() override;
  void onDestroy() override;
  void update() override;

 private:
  void showValues();
  // After a control changed its option: shows it, stores the settings and clicks.
  void changed();

  DialogBackKey backKey_;
};
