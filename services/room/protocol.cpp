/*
 * Turns a Message into bytes and back. encode() writes the type byte and then runs fields() with a
 * Writer; decode() checks size and type, then runs the same fields() with a Reader, so both
 * directions share one field order. The Reader keeps its first error and yields zeros or untouched
 * values afterwards, which lets fields() run on without checks. decode() tests for that error at
 * the end and returns a whole message or none.
 */
#include "services/room/protocol.h"

#include <algorithm>

namespace room {
namespace {

// decode() refuses types outside these two ranges, so a new one must fall inside them or widen
// them, besides getting its case in fields().
bool knownType(std::uint8_t t) { return (t >= 1 && t <= 10) || (t >= 64 && t <= 77); }

// Writer and Reader have the same operations, so one list of fields per message type (fields()
// below) both writes and reads it.
class Writer {
 public:
  explicit Writer(Bytes& out) : out_(out) {}
  void u8(const std::uint8_t& v) { out_.push_back(v); }
  // Low byte first, whatever the machine's own order: 300 goes out as 44, 1, and the Reader
  // rebuilds it as 44 + 1 * 256.
  void u16(const std::uint16_t& v) {
    u8(std::uint8_t(v));
    u8(std::uint8_t(v >> 8));
  }
  void u32(const std::uint32_t& v) {
    u16(std::uint16_t(v));
    u16(std::uint16_t(v >> 16));
  }
  void flag(const bool& v) { u8(v ? 1 : 0); }
  void type(const Type& t) { u8(std::uint8_t(t)); }
  void target(const Target& t) { u8(std::uint8_t(t)); }
  // Names are short; a longer one is sent whole up to 255 bytes and refused by the reader.
  void name(const std::string& s) {
    const std::size_t n = std::min<std::size_t>(s.size(), 255);
    u8(std::uint8_t(n));
    out_.insert(out_.end(), s.begin(), s.begin() + std::ptrdiff_t(n));
  }
  void blob(const Bytes& b) { text(b.data(), b.size()); }
  void args(const std::vector<Arg>& list) {
    // A kind byte precedes each argument, 0 for a string and 1 for bytes; both then share the
    // length-prefixed form. The Reader needs the kind to choose the variant's type.
    each8(list, [&](const Arg& a) {
      if (const auto* t = std::get_if<std::string>(&a)) {
        u8(0);
        text(reinterpret_cast<const std::uint8_t*>(t->data()), t->size());
      } else {
        u8(1);
        blob(std::get<Bytes>(a));
      }
    });
  }
  template <class T, class F>
  void each8(const std::vector<T>& list, F field) {
    // The count takes one byte, so entries past 255 are dropped without an error; each16() does
    // the same past 65535.
    const std::size_t n = std::min<std::size_t>(list.size(), 255);
    u8(std::uint8_t(n));
    for (std::size_t i = 0; i < n; ++i) field(list[i]);
  }
  template <class T, class F>
  void each16(const std::vector<T>& list, F field) {
    const std::size_t n = std::min<std::size_t>(list.size(), 65535);
    u16(std::uint16_t(n));
    for (std::size_t i = 0; i < n; ++i) field(list[i]);
  }

 private:
  void text(const std::uint8_t* data, std::size_t size) {
    u32(std::uint32_t(size));
    out_.insert(out_.end(), data, data + size);
  }
  Bytes& out_;
};

// Reads from a span it does not own, so the bytes must outlive it. at_ moves only after need() has
// confirmed the bytes are there.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  bool atEnd() const { return at_ == in_.size(); }

  // After a failure this gives 0 and does not advance, so lengths and counts read later come out
  // as 0.
  void u8(std::uint8_t& v) { v = need(1) ? in_[at_++] : 0; }
  void u16(std::uint16_t& v) {
    std::uint8_t lo = 0, hi = 0;
    u8(lo);
    u8(hi);
    v = std::uint16_t(lo | (hi << 8));
  }
  void u32(std::uint32_t& v) {
    std::uint16_t lo = 0, hi = 0;
    u16(lo);
    u16(hi);
    v = lo | (std::uint32_t(hi) << 16);
  }
  void flag(bool& v) {
    std::uint8_t b = 0;
    u8(b);
    // Only 0 and 1 are accepted, so each flag has a single encoding.
    if (b > 1) fail("a flag of " + std::to_string(b));
    v = b == 1;
  }
  void type(Type& t) {
    std::uint8_t b = 0;
    u8(b);
    if (!knownType(b)) fail("refusal of unknown message type " + std::to_string(b));
    t = Type(b);
  }
  void target(Target& t) {
    std::uint8_t b = 0;
    u8(b);
    if (b > std::uint8_t(Target::master)) fail("unknown target " + std::to_string(b));
    t = Target(b);
  }
  void name(std::string& s) {
    std::uint8_t n = 0;
    u8(n);
    if (n > kMaxNameBytes) {
      fail("name of " + std::to_string(n) + " bytes (at most " + std::to_string(kMaxNameBytes) + ")");
      return;
    }
    if (!need(n)) return;
    s.assign(in_.begin() + std::ptrdiff_t(at_), in_.begin() + std::ptrdiff_t(at_ + n));
    at_ += n;
  }
  void blob(Bytes& b) {
    std::uint32_t n = 0;
    u32(n);
    // The length comes from the sender; checking it against the bytes left before assign() stops a
    // huge value from causing a huge allocation.
    if (!need(n)) return;
    b.assign(in_.begin() + std::ptrdiff_t(at_), in_.begin() + std::ptrdiff_t(at_ + n));
    at_ += n;
  }
  void args(std::vector<Arg>& list) {
    each8(list, [&](Arg& a) {
      std::uint8_t kind = 0;
      u8(kind);
      Bytes data;
      blob(data);
      if (kind == 0)
        a = std::string(data.begin(), data.end());
      else if (kind == 1)
        a = std::move(data);
      else
        fail("argument of unknown kind " + std::to_string(kind));
    });
  }
  template <class T, class F>
  void each8(std::vector<T>& list, F field) {
    std::uint8_t n = 0;
    u8(n);
    readEach(list, n, field);
  }
  template <class T, class F>
  void each16(std::vector<T>& list, F field) {
    std::uint16_t n = 0;
    u16(n);
    readEach(list, n, field);
  }
  void fail(std::string why) {
    // The first reason wins, as later ones tend to follow from it. It must not be empty, because
    // failed() goes by the text.
    if (error_.empty()) error_ = std::move(why);
  }

 private:
  template <class T, class F>
  void readEach(std::vector<T>& list, std::size_t n, F field) {
    // Stops at the first failure, so a count of 65535 in a short message does not build 65535
    // entries. The entry that failed stays in the list, but decode() discards the whole message.
    for (std::size_t i = 0; i < n && !failed(); ++i) field(list.emplace_back());
  }
  bool need(std::size_t n) {
    if (failed()) return false;
    // Subtracting from the size, which at_ never exceeds, avoids the overflow that at_ + n could
    // have.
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

// The fields of each message type, in wire order (PROTOCOL.md), after the type byte. M is a
// Message or a const Message, as the Writer or the Reader needs.
template <class IO, class M>
void fields(IO& io, M& m) {
  // m.type must be set beforehand, as it picks the list. Reordering fields here changes the wire
  // format for both directions at once, so peers built with the old order would misread it.
  switch (m.type) {
    case Type::hello:
      io.u8(m.version);
      io.name(m.text);
      break;
    case Type::createRoom:
      io.name(m.text);
      io.u8(m.maxPlayers);
      break;
    case Type::joinRoom: io.name(m.text); break;
    case Type::setOpen:
    case Type::roomOpen: io.flag(m.open); break;
    case Type::call:
      io.u16(m.view);
      io.target(m.target);
      io.name(m.text);
      io.args(m.args);
      break;
    case Type::createObject:
      io.u16(m.view);
      io.name(m.text);
      break;
    case Type::stream:
      io.u16(m.view);
      io.blob(m.payload);
      break;
    case Type::ping:
    case Type::pong: io.u32(m.token); break;
    case Type::welcome: io.u8(m.version); break;
    case Type::refused:
      io.type(m.refusedType);
      io.name(m.text);
      break;
    case Type::roomList:
      io.each16(m.rooms, [&](auto& r) {
        io.name(r.name);
        io.u8(r.players);
        io.u8(r.maxPlayers);
        io.flag(r.open);
      });
      break;
    case Type::joined:
      io.name(m.text);
      io.u8(m.actor);
      io.u8(m.master);
      io.u8(m.maxPlayers);
      io.flag(m.open);
      io.each8(m.players, [&](auto& p) { io.u8(p); });
      io.each16(m.objects, [&](auto& o) {
        io.u16(o.view);
        io.u8(o.owner);
        io.name(o.templateName);
      });
      break;
    case Type::playerJoined: io.u8(m.actor); break;
    case Type::playerLeft:
      io.u8(m.actor);
      io.u8(m.master);
      break;
    case Type::called:
      io.u8(m.actor);
      io.u8(m.master);
      io.u16(m.view);
      io.name(m.text);
      io.args(m.args);
      break;
    case Type::objectCreated:
      io.u16(m.view);
      io.u8(m.actor);
      io.name(m.text);
      break;
    case Type::objectDestroyed: io.u16(m.view); break;
    case Type::streamed:
      io.u16(m.view);
      io.u8(m.actor);
      io.blob(m.payload);
      break;
    // These consist of the type byte alone, so any further byte makes decode() refuse them.
    case Type::joinRandom:
    case Type::leaveRoom:
    case Type::lobby:
    case Type::left: break;
  }
}

}  // namespace

const char* describe(DisconnectReason reason) {
  switch (reason) {
    case DisconnectReason::none: return "disconnected";
    case DisconnectReason::serverShutdown: return "the room server is shutting down";
    case DisconnectReason::protocolMismatch: return "the room server speaks another protocol version";
    case DisconnectReason::kicked: return "the room server ended the connection";
  }
  // Reached when the value matches no case, as a number cast to the enum can.
  return "disconnected for an unknown reason";
}

// A ping with token 300 becomes five bytes: its type, then 44, 1, 0, 0. Nothing is validated here,
// so an overlong name shows up only when the other side decodes it.
Bytes encode(const Message& m) {
  Bytes out;
  Writer w(out);
  w.type(m.type);
  fields(w, m);
  return out;
}

std::optional<Message> decode(std::span<const std::uint8_t> bytes, std::string& error) {
  // Size and emptiness are checked first, since the type test reads bytes[0].
  if (bytes.size() > kMaxMessageBytes) {
    error = "message of " + std::to_string(bytes.size()) + " bytes (at most " + std::to_string(kMaxMessageBytes) + ")";
    return std::nullopt;
  }
  if (bytes.empty()) {
    error = "empty message";
    return std::nullopt;
  }
  if (!knownType(bytes[0])) {
    error = "unknown message type " + std::to_string(bytes[0]);
    return std::nullopt;
  }
  Message m;
  m.type = Type(bytes[0]);
  Reader r(bytes.subspan(1));
  fields(r, m);
  // Leftover bytes are an error too, but are reported only if reading itself succeeded, so the
  // earlier cause is kept.
  if (!r.failed() && !r.atEnd()) r.fail("bytes left over after the message");
  if (r.failed()) {
    error = r.error();
    return std::nullopt;
  }
  return m;
}

}  // namespace room
