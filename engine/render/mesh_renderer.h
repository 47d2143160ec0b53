#pragma once
// Shows a mesh with a material at its object's placement. Objects that show the same mesh with the
// same material are drawn together in one call.
//
//   {"class": "MeshRenderer", "mesh": "props/crate", "material": "crate"}
//   {"class": "MeshRenderer", "mesh": {"parts": [{"shape": "box", "color": "#E8442E"}]}}
// Without a material the default (white, lit) is used, so the mesh's own colours show.
#include "engine/render/render_fields.h"
#include "engine/scene/behaviour.h"

namespace eng {

class MeshRenderer : public Behaviour {
 public:
  MeshPtr mesh;
  MaterialPtr material;

  ~MeshRenderer() override;
  void onEnable() override;
  void onDisable() override;

  void setMesh(MeshPtr m) { mesh = std::move(m); }
  void setMaterial(MaterialPtr m) { material = std::move(m); }
  // The material drawn: the renderer's own, or the default.
  Material& drawnMaterial() const;
  // Gives this renderer a private copy of its material (made once), so a change of colour shows
  // on this object only.
  Material& ownMaterial();

 private:
  const Material* ownCopy_ = nullptr;
  int slot_ = -1;
};

}  // namespace eng
