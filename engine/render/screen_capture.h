#pragma once
// The screen as the last frame left it.
#include <filesystem>
#include <string>

#include "engine/render/image.h"

namespace eng {

// RGB, rows from the top. False when nothing draws (the headless host) or no frame was drawn yet.
bool captureScreen(Image& rgb);
// The same, written as a PNG file (the script's screenshot command).
bool saveScreenshot(const std::filesystem::path& file, std::string& error);

}  // namespace eng
