/*
 * Holds the one registry, built on first use and shared by all callers.
 */
#include "engine/render/render_registry.h"

namespace eng::detail {

RenderRegistry& renderRegistry() {
  static RenderRegistry registry;
  return registry;
}

}  // namespace eng::detail
