#pragma once
// The "languages" section of the state dump: the current language and every key's entry in it.
#include "engine/scene/field_traits.h"

eng::Json DumpLanguages();
