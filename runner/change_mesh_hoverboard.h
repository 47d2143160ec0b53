#pragma once
// The look of a board model that stands for the chosen board (the spare board on the hero's
// back): each time it is shown, its parent's mesh and material become those of the entry for
// Modules::codeSkisUse; with no entry for that code the look stays as it is.
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"

struct SetupMeshHoverboard {
  std::string id;
  eng::MeshPtr mesh;
  eng::MaterialPtr material;
};

template <>
struct eng::FieldTraits<SetupMeshHoverboard> {
  static void load(SetupMeshHoverboard& out, const Json& j, LoadContext& ctx);
  static Json dump(const SetupMeshHoverboard& v);
  static void copy(SetupMeshHoverboard& to, const SetupMeshHoverboard& from, const CloneMap&) { to = from; }
};

class ChangeMeshHoverboard : public eng::Behaviour {
 public:
  std::vector<SetupMeshHoverboard> listHoverboard;

  void onEnable() override;
  // The id of the entry last applied, empty before any.
  const std::string& Applied() const { return applied_; }

 private:
  std::string applied_;
};
