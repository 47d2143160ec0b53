#pragma once
// The root of a track chunk: its code and length, the alternatives the generator may place instead,
// and the content that goes back to its authored state each time the chunk is placed again. A
// restart may be spread over frames so that placing a chunk never costs a frame spike.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace eng {
class GameObject;
struct MethodInfo;
}  // namespace eng

class TerrainInformation : public eng::Behaviour {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  std::string codeTerrain = "A00";
  float lengthTerrain = 5.0f;
  std::vector<std::string> listTerrainRan;
  int percentRan = 0;
  bool supportMenu = true;
  ObjectRef objectTwoSide;
  ObjectRef containDisplays;
  ObjectRef containInsteads;
  ObjectRef coinDisplays;
  ObjectRef coinInsteads;
  std::vector<ObjectRef> listObjectChilds;
  std::vector<ObjectRef> listDisplays;
  std::vector<ObjectRef> listInsteads;
  std::vector<glm::vec3> listOriginPointDisplays;
  std::vector<glm::vec3> listOriginPointInsteads;
  int runReset = 0;
  int typeReset = 0;
  bool startReset = false;
  int handelPerTime = 10;

  // Collects the display and instead objects and records where they were authored. Once per
  // instance, right after the pool cloned it.
  void GetStart();
  // Everything back at once (false), or spread over the next frames (true).
  void Restart(bool handleSafe);

  void update() override;

  // The most objects one chunk has put back in a single frame of a deferred restart, since the
  // process started: what the spreading is for, shown in the state dump.
  static inline int mostRestoredInFrame = 0;

 private:
  // The behaviour that re-arms a display object (its obstacle or item), resolved when collected.
  struct Rearm {
    eng::Ref<eng::Behaviour> behaviour;
    const eng::MethodInfo* callStart = nullptr;
  };
  static Rearm FindRearm(eng::GameObject& object);
  void AddDisplay(eng::GameObject* object);
  void AddChildren(const ObjectRef& parent, std::vector<ObjectRef>& to, bool displays);
  void ResetInstead(std::size_t index);
  void ResetDisplay(std::size_t index);
  // One step of a deferred restart; false once the restart has ended. Counts the objects it puts back.
  bool StepReset(int& restored);

  std::vector<Rearm> rearms_;
};
