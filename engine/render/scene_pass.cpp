/*
 * Draws what one camera sees through OpenGL. For a camera with a non-empty rectangle, draw clears
 * it and lays down the opaque interface, then calls collect, upload and drawRuns, in that order.
 * collect culls and sorts the renderers, and buildRuns turns the sorted items into runs, which
 * hold only positions in the shared instance matrices and merged indices. Those positions hold for
 * the current pass alone, so upload must come after the last append and before the first draw.
 * studioLook stands apart from this path and hashes a camera's inputs without drawing.
 */
#include "engine/render/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <epoxy/gl.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/anim/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_registry.h"
#include "engine/render/shaders.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace eng::detail {

ScenePass::~ScenePass() {
  // The name stays 0 until init has generated the buffer, so a pass whose init failed early has
  // nothing to delete. Otherwise the GL context must still be current here.
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

// Both programs come from the same sources; the define alone adds the texture coordinates and the
// sampler. uTexture is declared only under that define, so the plain program has no such uniform.
bool ScenePass::buildMeshProgram(MeshProgram& p, bool textured, std::string& error) {
  if (!p.program.build(shaders::meshVertex, shaders::meshFragment, textured ? "#define TEXTURED\n" : "", error))
    return false;
  const GlProgram& g = p.program;
  p.view = g.uniform("uView");
  p.projection = g.uniform("uProjection");
  p.bend = g.uniform("uBend");
  p.toLight = g.uniform("uToLight");
  p.lightColor = g.uniform("uLightColor");
  p.ambientSky = g.uniform("uAmbientSky");
  p.ambientGround = g.uniform("uAmbientGround");
  p.color = g.uniform("uColor");
  p.lit = g.uniform("uLit");
  p.fog = g.uniform("uFog");
  p.fogColor = g.uniform("uFogColor");
  p.texture = g.uniform("uTexture");
  return true;
}

bool ScenePass::init(std::string& error) {
  if (!buildMeshProgram(plain_, false, error) || !buildMeshProgram(textured_, true, error) || !sky_.init(error))
    return false;
  // Must come before the two init calls below: both geometries are given this buffer's name,
  // because their runs read placement matrices from it too.
  glGenBuffers(1, &instanceBuffer_);
  merged_.init(instanceBuffer_);
  particles_.init(instanceBuffer_);
  particleMaterial_ = std::make_shared<Material>("particles");
  particleMaterial_->setLit(false);
  particleMaterial_->setBlend(BlendMode::alpha);
  particleMaterial_->setTexture(loadTexture("builtin/dot"));
  opaque_.reserve(256);
  transparent_.reserve(64);
  opaqueRuns_.reserve(64);
  transparentRuns_.reserve(64);
  instances_.reserve(320);
  return true;
}

bool ScenePass::visible(glm::vec3 c, float r, const View& v, const FrameState& frame) const {
  if (frame.bend) {
    // Move the centre as the vertex shader moves it, and widen the sphere by how much the bend
    // differs across it.
    const glm::vec4& b = frame.bendParams;
    // The bend begins only past the bias depth. With b.x = 0.01, b.z = 10 and a centre at depth
    // 30, px is 20 and the centre moves 0.01 * 400 = 4 sideways.
    const float px = std::max(0.0f, c.z - b.z), py = std::max(0.0f, c.z - b.w);
    c.x += b.x * px * px;
    c.y -= b.y * py * py;
    // The shift at the sphere's far side less that at its centre is b * ((p + r)^2 - p^2) = b *
    // (2pr + r^2). With b = 0.01, p = 20 and r = 1 that is 0.41, so the radius grows to 1.41.
    r += std::max(std::abs(b.x) * (2.0f * px * r + r * r), std::abs(b.y) * (2.0f * py * r + r * r));
  }
  if (c.z + r < v.nearZ || c.z - r > v.farZ) return false;
  // abs tests both opposite sides at once. In perspective the sideways excess times sideScale is
  // the true distance to the slanted plane: with tan 1, depth 10 and x = 12, the excess 2 becomes
  // 1.41, so a radius of 1.5 still shows and a radius of 1 does not.
  const bool inside = v.orthographic ? std::abs(c.x) - v.tan.x <= r && std::abs(c.y) - v.tan.y <= r
                                     : (std::abs(c.x) - c.z * v.tan.x) * v.sideScale.x <= r &&
                                           (std::abs(c.y) - c.z * v.tan.y) * v.sideScale.y <= r;
  return inside && !hiddenByInterface(c, r, v);
}

bool ScenePass::hiddenByInterface(glm::vec3 c, float r, const View& v) const {
  if (!v.interface) return false;
  // The sphere's extent on the screen, taken wide: each side over the nearest or farthest depth,
  // whichever pushes it out more.
  glm::vec2 lo, hi;
  if (v.orthographic) {
    lo = (glm::vec2(c) - r) / v.tan;
    hi = (glm::vec2(c) + r) / v.tan;
  } else {
    const float nearest = c.z - r, farthest = c.z + r;
    // A sphere that reaches the near plane could be divided by a tiny or negative depth, so it
    // counts as not hidden.
    if (nearest <= v.nearZ) return false;
    const glm::vec2 low = glm::vec2(c) - r, high = glm::vec2(c) + r;
    for (int i = 0; i < 2; ++i) {
      // With tan 1 and depths 4 to 8, a left edge at -2 gives -0.5 through the nearest depth,
      // while one at +2 gives 0.25 through the farthest. Both are the leftmost choice, so the box
      // is never too small.
      lo[i] = low[i] / (low[i] < 0.0f ? nearest : farthest) / v.tan[i];
      hi[i] = high[i] / (high[i] < 0.0f ? farthest : nearest) / v.tan[i];
    }
  }
  // From -1..1 to pixels: in a viewport 800 wide starting at 0, lo = -0.5 lands on 200, and the
  // slack makes it 199.
  const glm::vec2 origin(v.pixels.x, v.pixels.y), size(v.pixels.z, v.pixels.w);
  // A pixel of slack for the rasteriser's rounding.
  return v.interface->hides(origin + (lo + 1.0f) * 0.5f * size - 1.0f, origin + (hi + 1.0f) * 0.5f * size + 1.0f);
}

void ScenePass::collect(const Camera& camera, const View& v, const FrameState& frame) {
  opaque_.clear();
  transparent_.clear();
  const Material* fallback = defaultMaterial().get();
  auto consider = [&](const MeshRenderer& r) {
    const Mesh* mesh = r.mesh.get();
    if (!mesh || mesh->indices().empty() || !camera.cullingMask.has(r.gameObject().layer())) return;
    // The item keeps this matrix's address, not a copy, so transforms must not change or move
    // until buildRuns has read them.
    const glm::mat4& model = r.transform().localToWorld();
    const glm::mat3 m(model);
    // The columns' lengths are the scale on each axis, and the largest keeps the sphere around an
    // unevenly scaled mesh: scale (1, 3, 2) turns a radius of 0.5 into 1.5.
    const float scale = std::sqrt(std::max({glm::dot(m[0], m[0]), glm::dot(m[1], m[1]), glm::dot(m[2], m[2])}));
    const glm::vec3 center = glm::vec3(v.view * (model * glm::vec4(mesh->boundsCenter(), 1.0f)));
    if (!visible(center, mesh->boundsRadius() * scale, v, frame)) return;
    const Material* material = r.material ? r.material.get() : fallback;
    const bool merged = mesh->vertices().size() <= MergedGeometry::maxVertices;
    // A negative determinant, such as scale -1 on one axis, reverses the triangles' winding, so an
    // instanced mesh then needs the other front face. Merged items leave the flag false, since one
    // merged run mixes many meshes under a single winding.
    const Item item{mesh, material, &model, center.z, merged, !merged && glm::determinant(m) < 0.0f};
    (material->blend() == BlendMode::alpha ? transparent_ : opaque_).push_back(item);
  };
  // A camera limited to one object walks just that object's subtree and draws no meshes if the
  // object is inactive. The layer mask applies either way.
  if (const GameObject* only = camera.drawOnly.get()) {
    if (only->activeInHierarchy()) collectUnder(*only, consider);
  } else {
    std::as_const(renderRegistry().renderers).visit(consider);
  }
  // Merged meshes near to far, so that hidden pixels fail the depth test before they are shaded.
  std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
    // buildRuns joins only neighbours, so items that can share a draw must end up side by side.
    // std::less gives unrelated pointers a consistent order, which a plain < does not promise.
    if (a.material != b.material) return std::less<>{}(a.material, b.material);
    if (a.merged != b.merged) return a.merged;
    if (a.merged) return a.depth < b.depth;
    if (a.mesh != b.mesh) return std::less<>{}(a.mesh, b.mesh);
    return a.mirrored < b.mirrored;
  });
  std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) {
    // Blending depends on order, so depth comes before material here, even though that can split a
    // material into several runs.
    if (a.depth != b.depth) return a.depth > b.depth;
    return std::less<>{}(a.model, b.model);  // a fixed order for equal depths, so nothing flickers
  });

  // Cleared once, before both buildRuns calls, because the opaque and the transparent runs append
  // to the same lists.
  instances_.clear();
  merged_.clear();
  buildRuns(opaque_, opaqueRuns_);
  // Only the opaque runs may be reordered; the transparent ones must stay far to near.
  sortInstancedNearToFar(opaqueRuns_);
  buildRuns(transparent_, transparentRuns_);
  if (!camera.drawOnly) collectParticles(camera);
}

namespace {
// FNV-1a, over the bytes of plain values.
struct Digest {
  std::uint64_t value = 1469598103934665603ull;
  // Hashes the object's own bytes, so T must have no padding, and a pointer counts by its address,
  // not by what it points to.
  template <class T>
  void add(const T& v) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
    for (std::size_t i = 0; i < sizeof(T); ++i) value = (value ^ bytes[i]) * 1099511628211ull;
  }
};
}  // namespace

std::uint64_t ScenePass::studioLook(const Camera& camera, glm::ivec2 targetSize, const FrameState& frame) {
  Digest d;
  d.add(camera.transform().localToWorld());
  d.add(glm::vec4(camera.fieldOfView, camera.orthographicSize, camera.nearClip, camera.farClip));
  d.add(camera.backgroundColor);
  d.add(targetSize);
  d.add(frame.toLight);
  d.add(frame.lightColor);
  d.add(frame.ambientSky);
  d.add(frame.ambientGround);
  if (const Light* light = camera.light.get()) {
    d.add(light->transform().localToWorld());
    d.add(light->color * light->intensity);
  }
  const GameObject* only = camera.drawOnly.get();
  if (only && only->activeInHierarchy())
    collectUnder(*only, [&](const MeshRenderer& r) {
      // The same layer test as in collect, so changes to a mesh this camera does not draw leave
      // the digest alone.
      if (!camera.cullingMask.has(r.gameObject().layer())) return;
      d.add(r.mesh.get());
      d.add(r.material.get());
      // The address above stays the same when a material is recoloured in place, so the colour
      // goes in by value.
      if (r.material) d.add(r.material->color());
      d.add(r.transform().localToWorld());
    });
  return d.value;
}

// All levels of the recursion share scratch_, so an object's own renderers must be finished before
// its children are visited. Children need only activeSelf because their parents were already found
// active; the caller checks the root with activeInHierarchy.
void ScenePass::collectUnder(const GameObject& object, const std::function<void(const MeshRenderer&)>& consider) {
  scratch_.clear();
  object.getComponents(scratch_);
  for (const MeshRenderer* r : scratch_)
    if (r->enabled()) consider(*r);
  for (int i = 0; i < object.childCount(); ++i)
    if (const GameObject* child = object.child(i); child->activeSelf()) collectUnder(*child, consider);
}

void ScenePass::collectParticles(const Camera& camera) {
  particles_.clear();
  particleRuns_.clear();
  if (!World::hasCurrent()) return;
  const glm::quat turn = camera.transform().rotation();
  // The camera looks along +z, so the squares' normal points the other way, back towards it.
  const glm::vec3 right = turn * glm::vec3(1, 0, 0), up = turn * glm::vec3(0, 1, 0), back = turn * glm::vec3(0, 0, -1);
  ParticleEmitter::forEachShown(World::current(), [&](const ParticleEmitter& e) {
    if (!camera.cullingMask.has(e.gameObject().layer())) return;
    for (const Particle& p : e.particles()) {
      const float half = p.size * 0.5f;
      if (half <= 0.0f || p.color.a <= 0.0f) continue;
      // The half added rounds to nearest when the value is cut to a byte: 0.5 becomes 128, and 1.0
      // becomes 255.5, cut to 255. Without the clamp a brighter colour would not fit.
      particles_.appendSquare(p.position, right * half, up * half, back,
                              glm::u8vec4(glm::clamp(p.color, 0.0f, 1.0f) * 255.0f + 0.5f));
    }
  });
  if (particles_.indexCount() == 0) return;
  // A null mesh sends drawRuns down its merged branch. The identity index is the size before the
  // matrix below is added, so these two lines must keep their order.
  particleRuns_.push_back({particleMaterial_.get(), nullptr, false, 0, particles_.indexCount(), instances_.size(), 0.0f});
  instances_.emplace_back(1.0f);
}

void ScenePass::buildRuns(const std::vector<Item>& items, std::vector<Run>& runs) {
  runs.clear();
  for (std::size_t i = 0; i < items.size();) {
    const Item& head = items[i];
    std::size_t j = i + 1;
    auto joins = [&](const Item& next) {
      if (next.material != head.material || next.merged != head.merged) return false;
      // Merged items of one material join whatever their mesh; instanced ones need the same mesh
      // and winding. Two small meshes, then a big one plain and mirrored, all of one material,
      // make three runs.
      return head.merged || (next.mesh == head.mesh && next.mirrored == head.mirrored);
    };
    while (j < items.size() && joins(items[j])) ++j;
    float nearest = head.depth;
    for (std::size_t k = i + 1; k < j; ++k) nearest = std::min(nearest, items[k].depth);
    Run run{head.material, head.merged ? nullptr : head.mesh, head.mirrored, 0, 0, 0, nearest};
    if (head.merged) {
      // Counted in indices: if 300 are already there and two meshes add 36 each, first is 300 and
      // count is 72. The model matrices go into append, so the run itself is drawn with an
      // identity matrix.
      run.first = merged_.indexCount();
      for (std::size_t k = i; k < j; ++k) merged_.append(*items[k].mesh, *items[k].model);
      run.count = merged_.indexCount() - run.first;
      run.identity = instances_.size();
      instances_.emplace_back(1.0f);
    } else {
      // Counted in matrices here, not indices: with 5 stored and 3 items in the run, first is 5
      // and count is 3.
      run.first = instances_.size();
      for (std::size_t k = i; k < j; ++k) instances_.push_back(*items[k].model);
      run.count = j - i;
    }
    runs.push_back(run);
    i = j;
  }
}

void ScenePass::sortInstancedNearToFar(std::vector<Run>& runs) {
  // Runs come grouped by material, each group's merged run first.
  for (auto first = runs.begin(); first != runs.end();) {
    auto last = std::find_if(first, runs.end(), [&](const Run& r) { return r.material != first->material; });
    // Relies on collect sorting merged items ahead of instanced ones within a material; the merged
    // run keeps its place at the front.
    auto instanced = std::find_if(first, last, [](const Run& r) { return r.mesh != nullptr; });
    std::sort(instanced, last, [](const Run& a, const Run& b) {
      if (a.depth != b.depth) return a.depth < b.depth;
      if (a.mesh != b.mesh) return std::less<>{}(a.mesh, b.mesh);  // a fixed order, so nothing flickers
      return a.mirrored < b.mirrored;
    });
    first = last;
  }
}

void ScenePass::upload() {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const std::size_t needed = std::max<std::size_t>(instances_.size(), 64);
  // Grows at least twofold and does not shrink: from 64, a need of 65 gives 128, and a need of 300
  // gives 300.
  if (needed > instanceCapacity_) instanceCapacity_ = std::max(needed, instanceCapacity_ * 2);
  // A fresh store each pass, so the card never waits for the last pass to finish reading it.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity_ * sizeof(glm::mat4)), nullptr, GL_STREAM_DRAW);
  if (!instances_.empty())
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(instances_.size() * sizeof(glm::mat4)), instances_.data());
  merged_.upload();
  particles_.upload();
}

void ScenePass::drawRuns(const std::vector<Run>& runs, const MergedGeometry& merged, const View& v,
                         const FrameState& frame, RenderStats& stats) {
  const Material* currentMaterial = nullptr;
  MeshProgram* current = nullptr;
  bool mirrored = false;
  for (const Run& run : runs) {
    MeshProgram& p = run.material->texture() ? textured_ : plain_;
    if (&p != current) {
      glUseProgram(p.program.id());
      current = &p;
      // Uniforms belong to a program, so after a switch the colour and lighting must be set again,
      // even for the same material.
      currentMaterial = nullptr;
      // Camera-wide uniforms are set once per program and pass, and later drawRuns calls in the
      // same pass reuse them. passSet starts at -1 and draw raises pass_ first, so a program's
      // first use sets them.
      if (p.passSet != pass_) {
        p.passSet = pass_;
        glUniformMatrix4fv(p.view, 1, GL_FALSE, glm::value_ptr(v.view));
        glUniformMatrix4fv(p.projection, 1, GL_FALSE, glm::value_ptr(v.projection));
        // The shader applies the bend unconditionally; zeros make the shift vanish.
        glUniform4fv(p.bend, 1, glm::value_ptr(frame.bend ? frame.bendParams : glm::vec4(0.0f)));
        glUniform3fv(p.toLight, 1, glm::value_ptr(frame.toLight));
        glUniform3fv(p.lightColor, 1, glm::value_ptr(frame.lightColor));
        glUniform3fv(p.ambientSky, 1, glm::value_ptr(frame.ambientSky));
        glUniform3fv(p.ambientGround, 1, glm::value_ptr(frame.ambientGround));
        glUniform3f(p.fog, frame.fogStart, frame.fogEnd, frame.fog ? 1.0f : 0.0f);
        glUniform3fv(p.fogColor, 1, glm::value_ptr(frame.fogColor));
        glUniform1i(p.texture, 0);
      }
    }
    if (run.material != currentMaterial) {
      currentMaterial = run.material;
      glUniform4fv(p.color, 1, glm::value_ptr(run.material->color()));
      glUniform1f(p.lit, run.material->lit() ? 1.0f : 0.0f);
      if (const Image* texture = run.material->texture().get())
        glBindTexture(GL_TEXTURE_2D, textures_.get(texture, TextureUse::surface, frame.frame));
    }
    if (run.mirrored != mirrored) {
      mirrored = run.mirrored;
      glFrontFace(mirrored ? GL_CW : GL_CCW);
    }
    if (run.mesh) {
      const GlMesh& gpu = meshes_.get(*run.mesh, instanceBuffer_, frame.frame);
      glBindVertexArray(gpu.vao);
      glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
      // glDrawElementsInstanced takes no first instance, so the matrix attributes are pointed at
      // the run's first matrix instead. The buffer is bound just before because that binding is
      // not part of the vertex array.
      pointInstanceMatrices(run.first);
      glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(run.count));
      stats.triangles += run.mesh->triangleCount() * int(run.count);
    } else {
      glBindVertexArray(merged.vao());
      glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
      pointInstanceMatrices(run.identity);
      glDrawElementsInstanced(GL_TRIANGLES, GLsizei(run.count), GL_UNSIGNED_INT,
                              reinterpret_cast<void*>(run.first * sizeof(std::uint32_t)), 1);
      stats.triangles += int(run.count / 3);
    }
    ++stats.drawCalls;
  }
  // The next call assumes the usual winding when it starts, so it must be put back.
  if (mirrored) glFrontFace(GL_CCW);
}

void ScenePass::draw(const Camera& camera, GlFramebuffer& target, const FrameState& sceneFrame, RenderStats& stats,
                     GlCanvas* interface) {
  // A copy, so this camera's light and its fog and bend settings do not reach other cameras.
  FrameState frame = sceneFrame;
  if (const Light* light = camera.light.get(); light && light->enabled() && light->gameObject().activeInHierarchy()) {
    frame.toLight = -glm::normalize(light->transform().forward());
    frame.lightColor = light->color * light->intensity;
  }
  if (camera.drawOnly) frame.fog = frame.bend = false;
  const glm::ivec4 rect = camera.pixelRect(target.size());
  // Leaves before anything is counted or cleared, and before the height divides the aspect below.
  if (rect.z <= 0 || rect.w <= 0) return;
  ++pass_;
  ++stats.cameras;

  glBindFramebuffer(GL_FRAMEBUFFER, target.id());
  glViewport(rect.x, rect.y, rect.z, rect.w);
  glScissor(rect.x, rect.y, rect.z, rect.w);
  // glClear ignores the viewport but obeys the scissor, so this keeps the clear inside the
  // camera's own rectangle.
  glEnable(GL_SCISSOR_TEST);
  switch (camera.clearFlags) {
    case ClearFlags::sky:
    case ClearFlags::color: {
      const glm::vec4 bg = camera.clearFlags == ClearFlags::sky ? glm::vec4(frame.skyHorizon, 1.0f) : camera.backgroundColor;
      glClearColor(bg.r, bg.g, bg.b, bg.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case ClearFlags::depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case ClearFlags::nothing:
      break;
  }
  target.drawn = true;
  if (interface) {
    // The whole screen, not just this camera's part: the interface lies over every camera.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, target.size().x, target.size().y);
    if (interface->drawOpaque()) ++stats.drawCalls;
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glEnable(GL_SCISSOR_TEST);
  }
  // Squeezes scene depths into kSceneDepth..1, behind the interface rectangles just drawn, so
  // GL_LESS rejects scene pixels under them.
  glDepthRange(kSceneDepth, 1.0);

  View v;
  const float aspect = float(rect.z) / float(rect.w);
  v.view = camera.viewMatrix();
  v.projection = camera.projectionMatrix(aspect);
  v.orthographic = camera.projection == Projection::orthographic;
  // Keeps the depths used for culling positive and in order: near and far clips of 0 become 0.0001
  // and 0.0011.
  v.nearZ = std::max(camera.nearClip, 1e-4f);
  v.farZ = std::max(camera.farClip, v.nearZ + 1e-3f);
  if (v.orthographic) {
    v.tan = {camera.orthographicSize * aspect, camera.orthographicSize};
  } else {
    // The field of view is vertical: 90 degrees gives t = 1, and an 800 by 400 view gives tan =
    // (2, 1). The clamp stays clear of 180, where the tangent has no bound.
    const float t = std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f);
    v.tan = {t * aspect, t};
  }
  v.sideScale = 1.0f / glm::sqrt(1.0f + v.tan * v.tan);
  v.pixels = glm::vec4(rect);
  v.interface = interface;

  collect(camera, v, frame);
  upload();

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  stats.instances += int(opaque_.size() + transparent_.size());
  drawRuns(opaqueRuns_, merged_, v, frame, stats);
  if (camera.clearFlags == ClearFlags::sky &&
      sky_.draw({glm::mat3_cast(camera.transform().rotation()), v.tan, v.orthographic}, frame))
    ++stats.drawCalls;
  if (!transparentRuns_.empty() || !particleRuns_.empty()) {
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that it adds up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still tested against opaque depth but write none, so they cannot cut
    // each other out.
    glDepthMask(GL_FALSE);
    drawRuns(transparentRuns_, merged_, v, frame, stats);
    drawRuns(particleRuns_, particles_, v, frame, stats);
    // Clearing depth obeys this mask, so leaving it off would stop the next camera's depth clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  // Depth range and scissor are global GL state; left set, they would affect whatever is drawn
  // next.
  glDepthRange(0.0, 1.0);
}

}  // namespace eng::detail
