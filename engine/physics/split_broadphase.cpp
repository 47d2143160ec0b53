/*
 * Keeps each proxy as a leaf in one of two trees, with the overlapping pairs of both in a single
 * cache. Creating a proxy or changing its box updates the leaf and searches for overlaps at once,
 * while parted pairs stay until calculateOverlappingPairs drops them. Ray and box tests walk both
 * trees. Destroyed proxies go to a free list for reuse, and store_ owns their memory throughout.
 */
#include "engine/physics/split_broadphase.h"

namespace eng {
namespace {

template <class Fn>
struct Leaves : btDbvt::ICollide {
  explicit Leaves(Fn fn) : fn(fn) {}
  void Process(const btDbvtNode* leaf) override { fn(static_cast<btBroadphaseProxy*>(leaf->data)); }
  Fn fn;
};

// Boxes that just touch still count as overlapping.
bool overlap(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
  return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

}  // namespace

SplitBroadphase::SplitBroadphase(FollowerTest isFollower) : isFollower_(isFollower) {}

SplitBroadphase::~SplitBroadphase() = default;

btBroadphaseProxy* SplitBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                void* userPtr, int group, int mask, btDispatcher*) {
  Proxy* p;
  if (!free_.empty()) {
    p = free_.back();
    free_.pop_back();
  } else {
    store_.push_back(std::make_unique<Proxy>());
    p = store_.back().get();
  }
  p->m_clientObject = userPtr;
  p->m_collisionFilterGroup = group;
  p->m_collisionFilterMask = mask;
  p->m_aabbMin = aabbMin;
  p->m_aabbMax = aabbMax;
  // The pair cache hashes and orders proxies by this id, so a reused proxy gets a new one too.
  p->m_uniqueId = nextId_++;
  (void)shapeType;
  // Tested only here, so the object's user index and pointer must be set before its proxy is made.
  // Later updates and the removal pick the tree by this flag; an object that gains or loses a body
  // needs a new proxy to change trees.
  p->follower = isFollower_(*static_cast<const btCollisionObject*>(userPtr));
  p->leaf = treeOf(*p).insert(btDbvtVolume::FromMM(aabbMin, aabbMax), p);
  findPairs(*p);
  return p;
}

void SplitBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto* p = static_cast<Proxy*>(proxy);
  // The pairs go first, so none is left pointing at a proxy that may soon stand for another
  // object.
  pairs_.removeOverlappingPairsContainingProxy(p, dispatcher);
  treeOf(*p).remove(p->leaf);
  p->leaf = nullptr;
  p->m_clientObject = nullptr;
  free_.push_back(p);
}

void SplitBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher*) {
  auto* p = static_cast<Proxy*>(proxy);
  p->m_aabbMin = aabbMin;
  p->m_aabbMax = aabbMax;
  btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
  treeOf(*p).update(p->leaf, volume);
  findPairs(*p);
}

void SplitBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

void SplitBroadphase::findPairs(Proxy& p) {
  // Followers never meet followers; everything else may meet anything.
  Leaves meet([&](btBroadphaseProxy* other) {
    // The search also meets p's own leaf, which is already in its tree. A pair that is already
    // known isn't added twice, and the cache's filter can still refuse a new one.
    if (other != &p) pairs_.addOverlappingPair(&p, other);
  });
  const btDbvtVolume volume = btDbvtVolume::FromMM(p.m_aabbMin, p.m_aabbMax);
  // stack_ is shared with aabbTest, so a leaf callback must not start another search while one is
  // running.
  bodies_.collideTVNoStackAlloc(bodies_.m_root, volume, stack_, meet);
  if (!p.follower) followers_.collideTVNoStackAlloc(followers_.m_root, volume, stack_, meet);
}

void SplitBroadphase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                              const btVector3& aabbMin, const btVector3& aabbMax) {
  // The result of process is ignored, so returning false doesn't end the walk.
  Leaves hit([&](btBroadphaseProxy* proxy) { callback.process(proxy); });
  // m_lambda_max is passed by value for each tree: a callback that shortens it during the first
  // walk affects only the second.
  for (btDbvt* tree : {&followers_, &bodies_})
    tree->rayTestInternal(tree->m_root, from, to, callback.m_rayDirectionInverse, callback.m_signs,
                          callback.m_lambda_max, aabbMin, aabbMax, rayStack_, hit);
}

void SplitBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
  Leaves hit([&](btBroadphaseProxy* proxy) { callback.process(proxy); });
  const btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
  for (btDbvt* tree : {&followers_, &bodies_}) tree->collideTVNoStackAlloc(tree->m_root, volume, stack_, hit);
}

void SplitBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  struct Parted : btOverlapCallback {
    // Returning true tells the cache to remove the pair, hence the negation.
    bool processOverlap(btBroadphasePair& pair) override { return !overlap(*pair.m_pProxy0, *pair.m_pProxy1); }
  } parted;
  pairs_.processAllOverlappingPairs(&parted, dispatcher);
  // Keeps the trees in shape as leaves come and go.
  followers_.optimizeIncremental(1);
  bodies_.optimizeIncremental(1);
}

void SplitBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  // With both trees empty the answer is a box of no size at the origin; with one empty, the
  // other's root volume is taken alone, as there is no second root to merge.
  btDbvtVolume bounds = btDbvtVolume::FromCR(btVector3(0, 0, 0), 0);
  if (followers_.m_root && bodies_.m_root)
    Merge(followers_.m_root->volume, bodies_.m_root->volume, bounds);
  else if (followers_.m_root || bodies_.m_root)
    bounds = (followers_.m_root ? followers_.m_root : bodies_.m_root)->volume;
  aabbMin = bounds.Mins();
  aabbMax = bounds.Maxs();
}

}  // namespace eng
