/*
 * Builds the engine's setup: the game opens on the Loading scene and, at start, adds three
 * sections to the state dump. Only Modules is given a function that sets a field from text.
 */
#include "core/game_setup.h"

#include "core/modules.h"
#include "core/shown_dump.h"
#include "runner/hero_dump.h"

eng::GameSetup velloranSetup() {
  eng::GameSetup setup;
  setup.defaultScene = "Loading";
  setup.onStart = [](eng::App& app) {
    app.dump().addSection("Modules", [] { return Modules::Dump(); },
                          [](std::string_view field, std::string_view value, std::string& error) {
                            return Modules::SetFromText(field, value, error);
                          });
    app.dump().addSection("hero", [] { return DumpHero(); });
    app.dump().addSection("shown", [] { return DumpShown(); });
  };
  return setup;
}
