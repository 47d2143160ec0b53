#pragma once
// Meshes, materials and render targets as authored fields of any behaviour:
//   "mesh": "props/lamp"  or an inline recipe {"parts": [...]}
//   "material": "fence_red"  or an inline material {"color": "#FF0000"}
//   "target": "race_view"
// null leaves the field empty. A clone shares the same mesh, material and target.
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "engine/scene/field_traits.h"

namespace eng {

template <>
struct FieldTraits<MeshPtr> {
  static void load(MeshPtr& out, const Json& j, LoadContext&);
  static Json dump(const MeshPtr& v) { return v ? Json(v->name()) : Json(nullptr); }
  static void copy(MeshPtr& to, const MeshPtr& from, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<MaterialPtr> {
  static void load(MaterialPtr& out, const Json& j, LoadContext&);
  static Json dump(const MaterialPtr& v) { return v ? Json(v->name()) : Json(nullptr); }
  static void copy(MaterialPtr& to, const MaterialPtr& from, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<RenderTargetPtr> {
  static void load(RenderTargetPtr& out, const Json& j, LoadContext&);
  static Json dump(const RenderTargetPtr& v) { return v ? Json(v->name()) : Json(nullptr); }
  static void copy(RenderTargetPtr& to, const RenderTargetPtr& from, const CloneMap&) { to = from; }
};

}  // namespace eng
