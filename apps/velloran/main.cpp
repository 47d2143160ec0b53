// Velloran: the game's executable.
#include "core/hub/game_setup.h"

int main(int argc, char** argv) { return eng::runApp(argc, argv, velloranSetup(), VELLORAN_CONTENT_DIR); }
