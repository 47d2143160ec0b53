#pragma once
// The broadphase, as two dynamic AABB trees (Bullet's btDbvt): one for the colliders that only
// follow their transforms (the track: many, all moving, and never meeting each other), one for
// everything that belongs to a body (few). A follower that moves is only looked up among the
// bodies, so moving the whole track costs a tree update per collider and no search among them;
// Bullet's own tree broadphase would look for pairs between every two moving boxes, only for our
// pair filter to turn them all down.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace eng {

class SplitBroadphase final : public btBroadphaseInterface {
 public:
  using FollowerTest = bool (*)(const btCollisionObject&);
  explicit SplitBroadphase(FollowerTest isFollower);
  ~SplitBroadphase() override;

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int group, int mask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
               const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
  // Drops the pairs whose boxes have parted; new pairs were made as things moved.
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void printStats() override {}

 private:
  struct Proxy : btBroadphaseProxy {
    btDbvtNode* leaf = nullptr;
    bool follower = false;
  };
  btDbvt& treeOf(const Proxy& p) { return p.follower ? followers_ : bodies_; }
  void findPairs(Proxy& p);

  FollowerTest isFollower_;
  btDbvt followers_;
  btDbvt bodies_;
  btHashedOverlappingPairCache pairs_;
  std::vector<std::unique_ptr<Proxy>> store_;
  std::vector<Proxy*> free_;
  int nextId_ = 1;
  btNodeStack stack_;
  btAlignedObjectArray<const btDbvtNode*> rayStack_;
};

}  // namespace eng
