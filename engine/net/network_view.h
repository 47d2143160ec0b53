#pragma once
// A scene object that takes part in the room: its view number, its owner, the remote procedures
// its behaviours answer and the state stream its observed behaviour writes or reads.
//
//   {"class": "NetworkView", "viewID": 1}
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "services/room/protocol.h"

namespace eng::net {

// A remote procedure as it arrived: the server stamps who sent it.
struct RoomCall {
  std::string method;
  std::vector<::room::Arg> args;
  int sender = 0;
  bool fromMaster = false;

  // The argument at `index` as text or bytes, or nothing when it is absent or of the other kind.
  const std::string* text(std::size_t index) const;
  const ::room::Bytes* bytes(std::size_t index) const;
};

// Behaviours that answer remote procedures implement this; false when the method is not theirs.
class RoomCallHandler {
 public:
  virtual ~RoomCallHandler() = default;
  virtual bool onRoomCall(const RoomCall& call) = 0;
};

// The behaviour a view streams: its owner writes a value (or none) 20 times a second, the
// other peers read each one that arrives.
class RoomStreamObserver {
 public:
  virtual ~RoomStreamObserver() = default;
  virtual std::optional<::room::Bytes> writeStream() = 0;
  virtual void readStream(const ::room::Bytes& value) = 0;
};

class NetworkView final : public Behaviour {
 public:
  int viewID = 0;

  // The player who created the object over the network; 0 for an object of the scene.
  int owner() const { return owner_; }
  bool isMine() const;
  void setNetworkIdentity(int view, int owner);

  void awake() override;
  void onDestroy() override;

  // Hands a call to the object's behaviours; false when none of them knows the method.
  bool receive(const RoomCall& call);
  RoomStreamObserver* observed() const;

 private:
  int owner_ = 0;
  bool registered_ = false;
};

}  // namespace eng::net
