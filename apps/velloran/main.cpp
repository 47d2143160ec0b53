// Velloran: the game's executable.
#include "engine/app/app.h"

int main(int argc, char** argv) {
  eng::GameSetup setup;
  setup.defaultScene = "Loading";
  return eng::runApp(argc, argv, setup, VELLORAN_CONTENT_DIR);
}
