#include "core/game_setup.h"

#include "core/modules.h"

eng::GameSetup velloranSetup() {
  eng::GameSetup setup;
  setup.defaultScene = "Loading";
  setup.onStart = [](eng::App& app) {
    app.dump().addSection("Modules", [] { return Modules::Dump(); },
                          [](std::string_view field, std::string_view value, std::string& error) {
                            return Modules::SetFromText(field, value, error);
                          });
  };
  return setup;
}
