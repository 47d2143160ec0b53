#pragma once
// The runner's view of the power-up timer panels under the run's panel container.
#include "core/type_items.h"

namespace power_up_panels {

// Whether a panel of that kind is shown.
bool Shown(TypeItems kind);
// Ends every panel of that kind at the next fixed step, the power-up with it; false when none was shown.
bool Close(TypeItems kind);

}  // namespace power_up_panels
