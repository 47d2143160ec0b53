#pragma once
// The authored kinds of the daily goals: what a mission pickup looks like, and the model of each
// letter a challenge word may use.
#include <string>

#include "engine/scene/field_traits.h"

struct ListMissionsClass {
  std::string icon;     // sprite name, in the dialog and the run panel
  eng::Template model;  // cloned into a token on the track
  ListMissionsClass(std::string icon, eng::Template model) : icon(std::move(icon)), model(std::move(model)) {}
};

struct ListChallengeClass {
  std::string value;    // one letter
  eng::Template model;  // cloned into a letter pickup on the track
  ListChallengeClass(std::string value, eng::Template model) : value(std::move(value)), model(std::move(model)) {}
};
