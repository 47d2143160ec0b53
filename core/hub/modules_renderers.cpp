#include <algorithm>

#include "core/hub/modules.h"
#include "engine/render/mesh_renderer.h"

void Modules::SetAllRenderer(eng::GameObject* tran, const std::vector<std::string>& nameStop, bool status) {
  if (!tran) return;
  if (auto* mesh = tran->getComponent<eng::MeshRenderer>()) mesh->setEnabled(status);
  for (int i = 0; i < tran->childCount(); ++i) {
    eng::GameObject* child = tran->child(i);
    // A listed branch keeps its meshes as they are, all the way down.
    if (std::find(nameStop.begin(), nameStop.end(), child->name()) == nameStop.end())
      SetAllRenderer(child, nameStop, status);
  }
}
