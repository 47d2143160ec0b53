#pragma once
// What the last drawn frame cost, for benchmarks and the frame-rate overlay.

namespace eng {

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;  // meshes, sky and interface batches
  int instances = 0;  // mesh objects drawn (after culling)
  int triangles = 0;
  int canvasQuads = 0;
};

// Zero on the headless host, where nothing draws.
const RenderStats& renderStats();

}  // namespace eng
