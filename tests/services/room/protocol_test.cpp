/*
 * Checks that room messages survive a round trip through their wire form, that damaged bytes are
 * refused with an error naming the fault, and that address text is read or refused. The good
 * messages are compared whole after decoding, while several of the bad ones are one valid call
 * with a byte changed, added or cut off. The byte offsets used for that follow the layout of an
 * encoded call, so a change to the layout has to be carried over here.
 */
#include "services/room/protocol.h"

#include <gtest/gtest.h>

#include "services/room/address.h"

namespace room {
namespace {

Message make(Type type) {
  Message m;
  m.type = type;
  return m;
}

TEST(RoomProtocol, EveryMessageReadsBackAsWritten) {
  std::vector<Message> messages;
  Message hello = make(Type::hello);
  hello.version = kProtocolVersion;
  hello.text = "v1.0";
  messages.push_back(hello);
  Message call = make(Type::call);
  call.view = 1;
  call.target = Target::master;
  call.text = "AskJoinRoom";
  // The 0 and the 255 check that a byte argument keeps its full length and values, and is not cut
  // at a zero.
  call.args = {std::string("Ann;Bob"), Bytes{0, 255, 7}};
  messages.push_back(call);
  Message joined = make(Type::joined);
  joined.text = "room-1";
  joined.actor = 2;
  joined.master = 1;
  joined.maxPlayers = 2;
  joined.open = false;
  joined.players = {1, 2};
  joined.objects = {{1001, 1, "PreSyncServer"}};
  messages.push_back(joined);
  Message list = make(Type::roomList);
  list.rooms = {{"a", 1, 2, true}, {"b", 2, 2, false}};
  messages.push_back(list);
  Message streamed = make(Type::streamed);
  streamed.view = 2001;
  streamed.actor = 2;
  streamed.payload = Bytes(2048, 9);
  messages.push_back(streamed);
  Message refused = make(Type::refused);
  refused.refusedType = Type::joinRandom;
  refused.text = "random join failed";
  messages.push_back(refused);
  for (Type t : {Type::joinRandom, Type::leaveRoom, Type::lobby, Type::left}) messages.push_back(make(t));

  for (const Message& m : messages) {
    std::string error;
    const auto back = decode(encode(m), error);
    ASSERT_TRUE(back) << "type " << int(m.type) << ": " << error;
    EXPECT_EQ(*back, m) << "type " << int(m.type);
  }
}

TEST(RoomProtocol, BrokenMessagesAreRefusedWithTheirFault) {
  Message call = make(Type::call);
  call.text = "SendJoinRoom";
  call.args = {std::string("x")};
  const Bytes good = encode(call);
  Bytes truncated(good.begin(), good.end() - 1);
  Bytes trailing = good;
  trailing.push_back(0);
  // The 65 letters promised by the length byte do follow, so the fault is the name's length and
  // not missing bytes.
  Bytes longName = {std::uint8_t(Type::joinRoom), 65};
  longName.resize(2 + 65, 'a');
  Bytes badTarget = good;
  badTarget[3] = 9;  // type, view (2 bytes), target
  Bytes badFlag = {std::uint8_t(Type::setOpen), 2};
  // The last four bytes announce a huge payload and none of it follows.
  Bytes hugeLength = {std::uint8_t(Type::stream), 1, 0, 0xFF, 0xFF, 0xFF, 0x7F};
  Bytes badArgKind = encode(call);
  // With the 12 letters of SendJoinRoom this is 4 + 1 + 12 + 1 = 18: after the header, the name's
  // length, the name and the argument count.
  badArgKind[4 + 1 + call.text.size() + 1] = 5;  // the first argument's kind
  Bytes oversized(kMaxMessageBytes + 1, 0);
  oversized[0] = std::uint8_t(Type::stream);

  const std::vector<std::pair<Bytes, std::string>> cases = {
      {{}, "empty"},
      {{200}, "unknown message type 200"},
      {{0}, "unknown message type 0"},
      {truncated, "truncated"},
      {trailing, "left over"},
      {longName, "name of 65 bytes"},
      {badTarget, "unknown target 9"},
      {badFlag, "a flag of 2"},
      {hugeLength, "truncated"},
      {badArgKind, "unknown kind 5"},
      {oversized, "at most 65536"},
  };
  for (const auto& [bytes, fault] : cases) {
    std::string error;
    EXPECT_FALSE(decode(bytes, error)) << fault;
    EXPECT_NE(error.find(fault), std::string::npos) << "expected \"" << fault << "\", got \"" << error << "\"";
  }
}

TEST(RoomAddress, HostAndPortAreReadOrRefused) {
  std::string error;
  EXPECT_EQ(parseAddress("127.0.0.1:47800", error), (Address{"127.0.0.1", 47800}));
  EXPECT_EQ(parseAddress("[::1]:9", error), (Address{"::1", 9}));
  // Port 0 passes only with the third argument set; without it "host:0" is refused below, as is
  // 65536, one more than 16 bits hold.
  EXPECT_EQ(parseAddress("0.0.0.0:0", error, true), (Address{"0.0.0.0", 0}));
  for (const char* bad : {"127.0.0.1", ":80", "host:", "host:0", "host:65536", "host:12x", "host:-1"})
    EXPECT_FALSE(parseAddress(bad, error)) << bad;
  EXPECT_TRUE(isLoopback({"127.0.0.1", 1}));
  EXPECT_TRUE(isLoopback({"localhost", 1}));
  EXPECT_FALSE(isLoopback({"192.168.1.2", 1}));
}

}  // namespace
}  // namespace room
