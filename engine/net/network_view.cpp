/*
 * Ties a scene object to the room: the view registers with the room connection, which finds it by
 * viewID and passes it calls and streams for the object's behaviours.
 */
#include "engine/net/network_view.h"

#include <vector>

#include "engine/net/room_connection.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

namespace eng::net {

const std::string* RoomCall::text(std::size_t index) const {
  return index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
}

const ::room::Bytes* RoomCall::bytes(std::size_t index) const {
  return index < args.size() ? std::get_if<::room::Bytes>(&args[index]) : nullptr;
}

// The actor number is 0 outside a room, so without the first test every scene object would count
// as the player's own there.
bool NetworkView::isMine() const { return owner_ != 0 && owner_ == roomConnection().actor(); }

// Registers at once, so a later awake finds registered_ set and does nothing.
void NetworkView::setNetworkIdentity(int view, int owner) {
  if (registered_) roomConnection().unregisterView(*this);
  viewID = view;
  owner_ = owner;
  roomConnection().registerView(*this);
  registered_ = true;
}

void NetworkView::awake() {
  if (registered_) return;
  roomConnection().registerView(*this);
  registered_ = true;
}

void NetworkView::onDestroy() {
  if (registered_) roomConnection().unregisterView(*this);
  registered_ = false;
}

// The first handler to return true ends the search; those after it don't see the call.
bool NetworkView::receive(const RoomCall& call) {
  std::vector<RoomCallHandler*> handlers;
  gameObject().getComponents(handlers);
  for (RoomCallHandler* handler : handlers)
    if (handler->onRoomCall(call)) return true;
  return false;
}

RoomStreamObserver* NetworkView::observed() const { return gameObject().getComponent<RoomStreamObserver>(); }

ENG_REGISTER(NetworkView) { c.field("viewID", &NetworkView::viewID); }

}  // namespace eng::net
