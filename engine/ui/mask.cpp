/*
 * Registers the mask behaviour and exposes its one content field.
 */
#include "engine/ui/mask.h"

namespace eng {

ENG_REGISTER(Mask) { Mask::describe(c); }

void Mask::describe(ClassBuilder<Mask>& c) { c.field("showGraphic", &Mask::showGraphic_); }

}  // namespace eng
