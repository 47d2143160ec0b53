#pragma once
// A number that counts up to its value in a fixed number of steps, growing and turning to the
// effect colour over the first half and back over the second, then shows the exact value.
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

// Counts `label` up to `value` through the label's EffectUpScore, or writes the value rounded when
// it has none; nothing without a label.
void CountUpTo(eng::Label* label, float value);

class EffectUpScore : public eng::Behaviour {
 public:
  int timeEffect = 10;
  int timeHalfEffect = 5;
  glm::vec4 colorEffect{1.0f, 0.92f, 0.016f, 1.0f};
  int addSizeFont = 5;
  eng::Ref<eng::Label> myText;
  glm::vec4 oldColor{1.0f};
  float oldSize = 20.0f;

  float stepScore = 0.0f;
  glm::vec4 stepColor{0.0f};
  float stepSize = 0.0f;
  float scoreNew = 0.0f;
  float scoreRun = 0.0f;
  int runTime = 0;
  bool runUp = false;
  bool mesEffect = false;

  void start() override;
  void fixedUpdate() override;
  void StartEffect(float scoreNew);

 private:
  void bind();
  void resize(float by);
  bool bound_ = false;
};
