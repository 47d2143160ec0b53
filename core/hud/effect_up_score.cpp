/*
 * Runs a label's count-up in fixed steps. CountUpTo finds the effect on the label's object and
 * calls StartEffect, which works out the change of number, colour and size per step; fixedUpdate
 * applies these until the way back is over. bind does its work once, from whichever of start and
 * StartEffect comes first, and keeps the label's resting colour and size for the end.
 */
#include "core/hud/effect_up_score.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(EffectUpScore) {
  c.field("timeEffect", &EffectUpScore::timeEffect)
      .field("timeHalfEffect", &EffectUpScore::timeHalfEffect)
      .field("colorEffect", &EffectUpScore::colorEffect)
      .field("addSizeFont", &EffectUpScore::addSizeFont)
      .field("scoreNew", &EffectUpScore::scoreNew)
      .field("scoreRun", &EffectUpScore::scoreRun)
      .field("mesEffect", &EffectUpScore::mesEffect)
      .method("StartEffect", &EffectUpScore::StartEffect);
}

namespace {

std::string rounded(float value) { return std::to_string(std::lround(value)); }

}  // namespace

void EffectUpScore::start() { bind(); }

// Also from StartEffect: a page may start the count on the frame it is shown, before this start.
void EffectUpScore::bind() {
  if (bound_) return;
  bound_ = true;
  // At least one step each way, so a short effect still grows and comes back.
  timeEffect = std::max(timeEffect, 1);
  // A half set in the scene is replaced here: 10 steps give 5, and 1 step gives 0, raised to 1.
  // StartEffect divides by both counts, so neither may be zero.
  timeHalfEffect = std::max(timeEffect / 2, 1);
  myText = gameObject().getComponent<eng::Label>();
  if (!myText) {
    eng::log::error("EffectUpScore on '{}': no label on the object to count on", eng::objectPath(&gameObject()));
    return;
  }
  oldColor = myText->color();
  oldSize = float(myText->fontSize());
}

void EffectUpScore::StartEffect(float value) {
  bind();
  if (!myText) return;
  scoreNew = value;
  stepScore = scoreNew / float(timeEffect);
  stepColor = (colorEffect - oldColor) / float(timeHalfEffect);
  stepSize = float(addSizeFont) / float(timeHalfEffect);
  scoreRun = 0.0f;
  runTime = 0;
  runUp = true;
  mesEffect = true;
}

void EffectUpScore::fixedUpdate() {
  if (!mesEffect || !myText) return;
  scoreRun += stepScore;
  myText->setText(rounded(scoreRun));
  // The step that turns the direction and the step that finishes change no colour or size by
  // stepping. With a half of 5 that makes 5 up, 1 to turn, 5 down and 1 to finish.
  if (runTime < timeHalfEffect) {
    ++runTime;
    const float sign = runUp ? 1.0f : -1.0f;
    myText->setColor(myText->color() + sign * stepColor);
    resize(sign * stepSize);
  } else if (runUp) {
    runUp = false;
    runTime = 0;
  } else {
    mesEffect = false;
    myText->setText(rounded(scoreNew));
    // Each size step was rounded to a whole number and the colour summed in floats, so the saved
    // values are put back instead of relying on the steps to cancel out.
    myText->setColor(oldColor);
    myText->setFontSize(int(std::lround(oldSize)));
  }
}

void EffectUpScore::resize(float by) {
  myText->setFontSize(int(std::lround(float(myText->fontSize()) + by)));
}

void CountUpTo(eng::Label* label, float value) {
  if (!label) return;
  if (auto* effect = label->gameObject().getComponent<EffectUpScore>())
    effect->StartEffect(value);
  else
    label->setText(std::to_string(std::llround(value)));
}
