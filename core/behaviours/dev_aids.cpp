#include "core/behaviours/dev_aids.h"

#include <algorithm>

#include "engine/app/app.h"

bool DevAidsShown() {
  const auto& flags = eng::App::current().options().gameFlags;
  return std::find(flags.begin(), flags.end(), kDevAidsFlag) != flags.end();
}
