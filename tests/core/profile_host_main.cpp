// The game's own setup on a scene that only loads the profile, for first-start scripts.
#include "core/hub/game_setup.h"

int main(int argc, char** argv) {
  eng::GameSetup setup = velloranSetup();
  setup.defaultScene = "Profile";
  return eng::runApp(argc, argv, setup, VELLORAN_TEST_FIXTURES "/profile");
}
