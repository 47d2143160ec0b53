/*
 * Fetches the screen's pixels through the active readback, and saves a screenshot by passing that
 * picture to the PNG writer.
 */
#include "engine/render/screen_capture.h"

#include "engine/render/gpu_readback.h"
#include "engine/render/image_codec.h"

namespace eng {

bool captureScreen(Image& rgb) {
  detail::GpuReadback* gpu = detail::activeReadback();
  return gpu && gpu->readScreen(rgb);
}

bool saveScreenshot(const std::filesystem::path& file, std::string& error) {
  Image picture;
  // Checked first because captureScreen returns the same false for a missing readback and a failed
  // read.
  if (!detail::activeReadback()) {
    error = "screenshots need a drawing host: run with --offscreen";
    return false;
  }
  if (!captureScreen(picture)) {
    error = "no frame has been drawn yet";
    return false;
  }
  return writePng(file, picture, error);
}

}  // namespace eng
