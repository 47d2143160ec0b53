#include "services/room/protocol.h"

#include <algorithm>

namespace room {
namespace {

class Writer {
 public:
  explicit Writer(Bytes& out) : out_(out) {}
  void u8(std::uint8_t v) { out_.push_back(v); }
  void u16(std::uint16_t v) {
    u8(std::uint8_t(v));
    u8(std::uint8_t(v >> 8));
  }
  void u32(std::uint32_t v) {
    u16(std::uint16_t(v));
    u16(std::uint16_t(v >> 16));
  }
  // Names are short; a longer one is sent whole up to 255 bytes and refused by the reader.
  void name(const std::string& s) {
    const std::size_t n = std::min<std::size_t>(s.size(), 255);
    u8(std::uint8_t(n));
    out_.insert(out_.end(), s.begin(), s.begin() + std::ptrdiff_t(n));
  }
  void blob(std::span<const std::uint8_t> b) {
    u32(std::uint32_t(b.size()));
    out_.insert(out_.end(), b.begin(), b.end());
  }

 private:
  Bytes& out_;
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  bool atEnd() const { return at_ == in_.size(); }

  std::uint8_t u8() {
    if (!need(1)) return 0;
    return in_[at_++];
  }
  std::uint16_t u16() {
    const std::uint16_t lo = u8();
    return std::uint16_t(lo | (std::uint16_t(u8()) << 8));
  }
  std::uint32_t u32() {
    const std::uint32_t lo = u16();
    return lo | (std::uint32_t(u16()) << 16);
  }
  bool flag() {
    const std::uint8_t v = u8();
    if (v > 1) fail("a flag of " + std::to_string(v));
    return v == 1;
  }
  std::string name() {
    const std::size_t n = u8();
    if (n > kMaxNameBytes) {
      fail("name of " + std::to_string(n) + " bytes (at most " + std::to_string(kMaxNameBytes) + ")");
      return {};
    }
    if (!need(n)) return {};
    std::string s(in_.begin() + std::ptrdiff_t(at_), in_.begin() + std::ptrdiff_t(at_ + n));
    at_ += n;
    return s;
  }
  Bytes blob() {
    const std::size_t n = u32();
    if (!need(n)) return {};
    Bytes b(in_.begin() + std::ptrdiff_t(at_), in_.begin() + std::ptrdiff_t(at_ + n));
    at_ += n;
    return b;
  }
  void fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
  }

 private:
  bool need(std::size_t n) {
    if (failed()) return false;
    if (in_.size() - at_ < n) {
      fail("truncated");
      return false;
    }
    return true;
  }
  std::span<const std::uint8_t> in_;
  std::size_t at_ = 0;
  std::string error_;
};

void writeArgs(Writer& w, const std::vector<Arg>& args) {
  w.u8(std::uint8_t(std::min<std::size_t>(args.size(), 255)));
  for (std::size_t i = 0; i < args.size() && i < 255; ++i) {
    if (const auto* text = std::get_if<std::string>(&args[i])) {
      w.u8(0);
      w.blob({reinterpret_cast<const std::uint8_t*>(text->data()), text->size()});
    } else {
      w.u8(1);
      w.blob(std::get<Bytes>(args[i]));
    }
  }
}

std::vector<Arg> readArgs(Reader& r) {
  std::vector<Arg> args;
  const std::size_t count = r.u8();
  for (std::size_t i = 0; i < count && !r.failed(); ++i) {
    const std::uint8_t kind = r.u8();
    Bytes data = r.blob();
    if (kind == 0)
      args.emplace_back(std::string(data.begin(), data.end()));
    else if (kind == 1)
      args.emplace_back(std::move(data));
    else
      r.fail("argument of unknown kind " + std::to_string(kind));
  }
  return args;
}

bool knownType(std::uint8_t t) { return (t >= 1 && t <= 10) || (t >= 64 && t <= 77); }

}  // namespace

const char* describe(DisconnectReason reason) {
  switch (reason) {
    case DisconnectReason::none: return "disconnected";
    case DisconnectReason::serverShutdown: return "the room server is shutting down";
    case DisconnectReason::protocolMismatch: return "the room server speaks another protocol version";
    case DisconnectReason::kicked: return "the room server ended the connection";
  }
  return "disconnected for an unknown reason";
}

Bytes encode(const Message& m) {
  Bytes out;
  Writer w(out);
  w.u8(std::uint8_t(m.type));
  switch (m.type) {
    case Type::hello:
      w.u8(m.version);
      w.name(m.text);
      break;
    case Type::createRoom:
      w.name(m.text);
      w.u8(m.maxPlayers);
      break;
    case Type::joinRoom:
      w.name(m.text);
      break;
    case Type::setOpen:
    case Type::roomOpen:
      w.u8(m.open ? 1 : 0);
      break;
    case Type::call:
      w.u16(m.view);
      w.u8(std::uint8_t(m.target));
      w.name(m.text);
      writeArgs(w, m.args);
      break;
    case Type::createObject:
      w.u16(m.view);
      w.name(m.text);
      break;
    case Type::stream:
      w.u16(m.view);
      w.blob(m.payload);
      break;
    case Type::ping:
    case Type::pong:
      w.u32(m.token);
      break;
    case Type::welcome:
      w.u8(m.version);
      break;
    case Type::refused:
      w.u8(std::uint8_t(m.refusedType));
      w.name(m.text);
      break;
    case Type::roomList:
      w.u16(std::uint16_t(std::min<std::size_t>(m.rooms.size(), 65535)));
      for (std::size_t i = 0; i < m.rooms.size() && i < 65535; ++i) {
        w.name(m.rooms[i].name);
        w.u8(m.rooms[i].players);
        w.u8(m.rooms[i].maxPlayers);
        w.u8(m.rooms[i].open ? 1 : 0);
      }
      break;
    case Type::joined:
      w.name(m.text);
      w.u8(m.actor);
      w.u8(m.master);
      w.u8(m.maxPlayers);
      w.u8(m.open ? 1 : 0);
      w.u8(std::uint8_t(m.players.size()));
      for (std::uint8_t p : m.players) w.u8(p);
      w.u16(std::uint16_t(m.objects.size()));
      for (const ObjectEntry& o : m.objects) {
        w.u16(o.view);
        w.u8(o.owner);
        w.name(o.templateName);
      }
      break;
    case Type::playerJoined:
      w.u8(m.actor);
      break;
    case Type::playerLeft:
      w.u8(m.actor);
      w.u8(m.master);
      break;
    case Type::called:
      w.u8(m.actor);
      w.u8(m.master);
      w.u16(m.view);
      w.name(m.text);
      writeArgs(w, m.args);
      break;
    case Type::objectCreated:
      w.u16(m.view);
      w.u8(m.actor);
      w.name(m.text);
      break;
    case Type::objectDestroyed:
      w.u16(m.view);
      break;
    case Type::streamed:
      w.u16(m.view);
      w.u8(m.actor);
      w.blob(m.payload);
      break;
    case Type::joinRandom:
    case Type::leaveRoom:
    case Type::lobby:
    case Type::left:
      break;
  }
  return out;
}

std::optional<Message> decode(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.size() > kMaxMessageBytes) {
    error = "message of " + std::to_string(bytes.size()) + " bytes (at most " + std::to_string(kMaxMessageBytes) + ")";
    return std::nullopt;
  }
  Reader r(bytes);
  const std::uint8_t type = r.u8();
  if (r.failed()) {
    error = "empty message";
    return std::nullopt;
  }
  if (!knownType(type)) {
    error = "unknown message type " + std::to_string(type);
    return std::nullopt;
  }
  Message m;
  m.type = Type(type);
  switch (m.type) {
    case Type::hello:
      m.version = r.u8();
      m.text = r.name();
      break;
    case Type::createRoom:
      m.text = r.name();
      m.maxPlayers = r.u8();
      break;
    case Type::joinRoom:
      m.text = r.name();
      break;
    case Type::setOpen:
    case Type::roomOpen:
      m.open = r.flag();
      break;
    case Type::call: {
      m.view = r.u16();
      const std::uint8_t target = r.u8();
      if (target > std::uint8_t(Target::master)) r.fail("unknown target " + std::to_string(target));
      m.target = Target(target);
      m.text = r.name();
      m.args = readArgs(r);
      break;
    }
    case Type::createObject:
      m.view = r.u16();
      m.text = r.name();
      break;
    case Type::stream:
      m.view = r.u16();
      m.payload = r.blob();
      break;
    case Type::ping:
    case Type::pong:
      m.token = r.u32();
      break;
    case Type::welcome:
      m.version = r.u8();
      break;
    case Type::refused: {
      const std::uint8_t refused = r.u8();
      if (!knownType(refused)) r.fail("refusal of unknown message type " + std::to_string(refused));
      m.refusedType = Type(refused);
      m.text = r.name();
      break;
    }
    case Type::roomList: {
      const std::size_t count = r.u16();
      for (std::size_t i = 0; i < count && !r.failed(); ++i) {
        RoomEntry e;
        e.name = r.name();
        e.players = r.u8();
        e.maxPlayers = r.u8();
        e.open = r.flag();
        m.rooms.push_back(std::move(e));
      }
      break;
    }
    case Type::joined: {
      m.text = r.name();
      m.actor = r.u8();
      m.master = r.u8();
      m.maxPlayers = r.u8();
      m.open = r.flag();
      const std::size_t players = r.u8();
      for (std::size_t i = 0; i < players && !r.failed(); ++i) m.players.push_back(r.u8());
      const std::size_t objects = r.u16();
      for (std::size_t i = 0; i < objects && !r.failed(); ++i) {
        ObjectEntry o;
        o.view = r.u16();
        o.owner = r.u8();
        o.templateName = r.name();
        m.objects.push_back(std::move(o));
      }
      break;
    }
    case Type::playerJoined:
      m.actor = r.u8();
      break;
    case Type::playerLeft:
      m.actor = r.u8();
      m.master = r.u8();
      break;
    case Type::called:
      m.actor = r.u8();
      m.master = r.u8();
      m.view = r.u16();
      m.text = r.name();
      m.args = readArgs(r);
      break;
    case Type::objectCreated:
      m.view = r.u16();
      m.actor = r.u8();
      m.text = r.name();
      break;
    case Type::objectDestroyed:
      m.view = r.u16();
      break;
    case Type::streamed:
      m.view = r.u16();
      m.actor = r.u8();
      m.payload = r.blob();
      break;
    case Type::joinRandom:
    case Type::leaveRoom:
    case Type::lobby:
    case Type::left:
      break;
  }
  if (!r.failed() && !r.atEnd()) r.fail("bytes left over after the message");
  if (r.failed()) {
    error = r.error();
    return std::nullopt;
  }
  return m;
}

}  // namespace room
