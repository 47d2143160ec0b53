/*
 * Looks for the development switch among the running app's game flags.
 */
#include "core/behaviours/dev_aids.h"

#include "engine/app/app.h"

bool DevAidsShown() {
  return eng::App::current().options().hasGameFlag(kDevAidsFlag);
}
