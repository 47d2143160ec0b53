#pragma once
// The room service's wire format: one message per ENet packet, a type byte and its fields, all
// integers little-endian. PROTOCOL.md describes every message. Shared by the server and the
// game's room connection, so both always read what the other writes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace room {

inline constexpr std::uint8_t kProtocolVersion = 1;
// Bigger messages are refused unread; ENet is told to pass up to 1 MiB so they can be seen.
inline constexpr std::size_t kMaxMessageBytes = 64 * 1024;
inline constexpr std::size_t kMaxEnetPacketBytes = 1024 * 1024;
inline constexpr std::size_t kMaxNameBytes = 64;
inline constexpr std::uint8_t kMaxRoomPlayers = 2;
// ENet channels: everything reliable and in order, except the state stream, which may drop.
inline constexpr std::uint8_t kReliableChannel = 0;
inline constexpr std::uint8_t kStreamChannel = 1;
inline constexpr std::size_t kChannelCount = 2;

// Why the server ends a connection, carried in ENet's disconnect data.
enum class DisconnectReason : std::uint32_t { none = 0, serverShutdown = 1, protocolMismatch = 2, kicked = 3 };
const char* describe(DisconnectReason reason);

enum class Type : std::uint8_t {
  // client to server
  hello = 1,
  createRoom = 2,
  joinRandom = 3,
  joinRoom = 4,
  leaveRoom = 5,
  setOpen = 6,
  call = 7,
  createObject = 8,
  stream = 9,
  ping = 10,
  // server to client
  welcome = 64,
  refused = 65,
  lobby = 66,
  roomList = 67,
  joined = 68,
  playerJoined = 69,
  playerLeft = 70,
  roomOpen = 71,
  left = 72,
  called = 73,
  objectCreated = 74,
  objectDestroyed = 75,
  streamed = 76,
  pong = 77,
};

// Who receives a remote procedure: everyone in the room (the sender too), the others, the master.
enum class Target : std::uint8_t { all = 0, others = 1, master = 2 };

using Bytes = std::vector<std::uint8_t>;
using Arg = std::variant<std::string, Bytes>;

struct RoomEntry {
  std::string name;
  std::uint8_t players = 0;
  std::uint8_t maxPlayers = 0;
  bool open = true;
  bool operator==(const RoomEntry&) const = default;
};

struct ObjectEntry {
  std::uint16_t view = 0;
  std::uint8_t owner = 0;
  std::string templateName;
  bool operator==(const ObjectEntry&) const = default;
};

// One message of any type; each type uses the fields PROTOCOL.md lists for it and leaves the
// rest at their defaults.
struct Message {
  Type type = Type::ping;
  std::uint8_t version = 0;   // hello, welcome: protocol version
  std::uint8_t actor = 0;     // the player a message is about or from (joined: the receiver)
  std::uint8_t master = 0;    // joined, playerLeft: the master's number; called: 1 when sent by it
  std::uint8_t maxPlayers = 0;  // createRoom, joined
  bool open = true;           // setOpen, roomOpen, joined
  Target target = Target::all;
  std::uint16_t view = 0;     // call, createObject, stream and their answers
  std::uint32_t token = 0;    // ping, pong
  std::string text;           // hello: game version; room name; refused: reason; call: method;
                              // createObject: template
  Type refusedType = Type::ping;  // refused: the request refused
  std::vector<Arg> args;      // call, called
  Bytes payload;              // stream, streamed
  std::vector<RoomEntry> rooms;       // roomList
  std::vector<std::uint8_t> players;  // joined: everyone in the room, in joining order
  std::vector<ObjectEntry> objects;   // joined: the objects that exist in the room

  bool operator==(const Message&) const = default;
};

Bytes encode(const Message& message);
// Reads one message; nullopt with a reason when the bytes are not exactly one well-formed
// message (truncated, unknown type, a field of the wrong length, bytes left over).
std::optional<Message> decode(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace room
