#pragma once
// Fetches a row's or an opponent's picture into a picture widget: only web addresses are asked
// for, only a small real picture is shown, and a picture whose widget is gone (its row rebuilt)
// or, when asked, no longer shown (its page hidden) goes nowhere.
#include <string>

#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/picture.h"

eng::Routine FetchAvatar(std::string url, eng::Ref<eng::Picture> picture, bool onlyWhileShown);
