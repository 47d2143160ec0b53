#pragma once
// A picture that a camera draws into instead of the screen (its "targetTexture"), and that game code
// reads back. Described by content/targets/NAME.json: {"width": 60, "height": 80}.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/image.h"

namespace eng {

class RenderTarget {
 public:
  RenderTarget(std::string name, int width, int height);
  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::uint64_t id() const { return id_; }
  // Changes the size; the camera draws at the new size from its next frame.
  void resize(int width, int height);
  // What the camera drew, as a picture the interface can show (a CanvasQuad's texture).
  const Image& picture() const { return picture_; }

  // Copies the w x h pixels whose lower-left corner is (x, y) (origin bottom left) into `out` as an
  // RGB picture, rows from the top, as drawn by the last frame. The rectangle is clipped to the
  // target. False, leaving `out` black, when nothing draws (the headless host) or the camera has
  // not drawn into it yet.
  bool readPixels(int x, int y, int w, int h, Image& out) const;

 private:
  std::string name_;
  int width_;
  int height_;
  std::uint64_t id_;
  Image picture_;
};

using RenderTargetPtr = std::shared_ptr<RenderTarget>;

}  // namespace eng
