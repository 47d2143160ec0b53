// The room server over real loopback sockets, served in the test's own thread.
#include "services/room/server.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "services/room/socket_buffers.h"
#include "tests/services/room/room_peer.h"

namespace room {
namespace {

using testing::RoomPeer;
using namespace std::chrono_literals;

// The server moves only when serviceOnce is called, and each peer from player() calls it as its
// pump. So any wait on a peer also serves all the others, and a test needs no second thread. The
// log lines land in a vector that linesWith searches.
class RoomServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServerOptions options;
    // Port 0 lets the system choose a free port, which player() then reads from the server.
    options.port = 0;
    options.log = [this](const std::string& line) { log.push_back(line); };
    server = std::make_unique<Server>(options);
    std::string error;
    ASSERT_TRUE(server->open(error)) << error;
  }

  std::unique_ptr<RoomPeer> player(const std::string& gameVersion = "v1.0") {
    auto peer = std::make_unique<RoomPeer>([this] { server->serviceOnce(1); });
    // EXPECT and not ASSERT, because a fatal assertion can only return from a void function.
    EXPECT_TRUE(peer->enter(server->port(), gameVersion));
    return peer;
  }

  static Message request(Type type, std::string text = {}) {
    Message m;
    m.type = type;
    m.text = std::move(text);
    return m;
  }

  static Message creation(std::uint16_t view, std::string templateName) {
    Message m = request(Type::createObject, std::move(templateName));
    m.view = view;
    return m;
  }

  static Message callOf(Target target, std::string method, std::string arg = {}) {
    Message m = request(Type::call, std::move(method));
    m.view = 1;
    m.target = target;
    // An empty arg sends a call with no arguments at all, not one with an empty string.
    if (!arg.empty()) m.args = {arg};
    return m;
  }

  // A room of two: the first player made it (master), the second joined.
  void pair(RoomPeer& host, RoomPeer& joiner, const std::string& name = "duel") {
    // Each step waits for its answer: the room exists before the joiner asks for it, and the
    // host's playerJoined is taken here so that it does not sit in the inbox during the test.
    host.send(request(Type::createRoom, name));
    ASSERT_TRUE(host.expect(Type::joined));
    joiner.send(request(Type::joinRoom, name));
    ASSERT_TRUE(joiner.expect(Type::joined));
    ASSERT_TRUE(host.expect(Type::playerJoined));
  }

  int linesWith(const std::string& text) const {
    int n = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    for (const auto& line : log) n += line.find(text) != std::string::npos;
    return n;
  }

  std::vector<std::string> log;
  std::unique_ptr<Server> server;
};

// A create without a name gets one made by the server. Asking for that same name again is refused,
// and the refusal carries the request type it answers, so a client can tell which request failed.
TEST_F(RoomServerTest, CreateNamesRoomsAndRefusesATakenName) {
  auto a = player();
  auto b = player();
  a->send(request(Type::createRoom));
  auto joined = a->expect(Type::joined);
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->text, "room-1");
  EXPECT_EQ(joined->actor, 1);
  EXPECT_EQ(joined->master, 1);
  EXPECT_EQ(joined->maxPlayers, 2);

  b->send(request(Type::createRoom, "room-1"));
  auto refused = b->expect(Type::refused);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->refusedType, Type::createRoom);
  EXPECT_NE(refused->text.find("exists"), std::string::npos);

  // The lobby hears of the room without asking, within a second or so.
  Message list;
  // Lists sent before the room existed may still wait in b's inbox. Empty ones are skipped until
  // one names a room, and a silence longer than expect's timeout fails the test.
  while (list.rooms.empty()) {
    auto m = b->expect(Type::roomList);
    ASSERT_TRUE(m) << "no list names the room";
    list = *m;
  }
  ASSERT_EQ(list.rooms.size(), 1u);
  EXPECT_EQ(list.rooms[0], (RoomEntry{"room-1", 1, 2, true}));
}

// The order of the steps sets up each answer: a random join fails while there is no room, a player
// of another version is refused while the room has a free seat, and b then fills it.
TEST_F(RoomServerTest, JoinsFindOpenRoomsOfTheSameGameVersionOnly) {
  auto a = player();
  auto b = player();
  auto c = player();
  auto other = player("v2.0");

  a->send(request(Type::joinRandom));
  auto failed = a->expect(Type::refused);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->text, "random join failed");

  a->send(request(Type::createRoom, "duel"));
  ASSERT_TRUE(a->expect(Type::joined));
  // Asked while duel still has a free seat, so only the game version can explain the refusal.
  other->send(request(Type::joinRandom));
  EXPECT_TRUE(other->expect(Type::refused)) << "another game version never meets";
  other->send(request(Type::joinRoom, "duel"));
  EXPECT_TRUE(other->expect(Type::refused));

  b->send(request(Type::joinRandom));
  auto joined = b->expect(Type::joined);
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->text, "duel");
  EXPECT_EQ(joined->actor, 2);
  EXPECT_EQ(joined->master, 1);
  EXPECT_EQ(joined->players, (std::vector<std::uint8_t>{1, 2}));
  auto arrival = a->expect(Type::playerJoined);
  ASSERT_TRUE(arrival);
  EXPECT_EQ(arrival->actor, 2);

  // By now duel holds players 1 and 2 of its two seats, and no room was ever called nowhere, so c
  // gets a different reason for each.
  for (auto [name, fault] : {std::pair{"duel", "full"}, std::pair{"nowhere", "no room"}}) {
    c->send(request(Type::joinRoom, name));
    auto refused = c->expect(Type::refused);
    ASSERT_TRUE(refused) << name;
    EXPECT_NE(refused->text.find(fault), std::string::npos) << refused->text;
  }
}

// A setOpen from the joiner changes nothing and leaves one log line. The same message from the
// master reaches the other player and shuts the room to joins by name and to random joins.
TEST_F(RoomServerTest, OnlyTheMasterClosesARoomAndAClosedRoomTakesNobody) {
  auto a = player();
  auto b = player();
  auto c = player();
  a->send(request(Type::createRoom, "duel"));
  ASSERT_TRUE(a->expect(Type::joined));
  c->send(request(Type::joinRoom, "duel"));
  ASSERT_TRUE(c->expect(Type::joined));

  Message close = request(Type::setOpen);
  close.open = false;
  c->send(close);
  // Besides proving that no notice comes, this wait keeps the server running long enough to log
  // the refused request before the next line counts it.
  EXPECT_TRUE(a->quiet(Type::roomOpen));
  EXPECT_EQ(linesWith("master-only operation from a non-master"), 1);

  a->send(close);
  auto note = c->expect(Type::roomOpen);
  ASSERT_TRUE(note);
  EXPECT_FALSE(note->open);
  // Frees a seat first, since otherwise b could be refused because the room is full and not
  // because it is closed.
  c->send(request(Type::leaveRoom));
  ASSERT_TRUE(c->expect(Type::left));
  b->send(request(Type::joinRoom, "duel"));
  auto refused = b->expect(Type::refused);
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->text.find("closed"), std::string::npos);
  // The closed room is the only one, so a random join has nothing left to choose.
  b->send(request(Type::joinRandom));
  EXPECT_TRUE(b->expect(Type::refused));
}

// Player 1 leaves by request and player 2 by dropping the connection, so both ways out are
// covered. The first hands the master role to player 2, the second empties the room and closes it.
TEST_F(RoomServerTest, TheMasterMovesOnWhenItLeavesAndTheRoomEndsWithItsLastPlayer) {
  auto a = player();
  auto b = player();
  pair(*a, *b);
  a->send(request(Type::leaveRoom));
  ASSERT_TRUE(a->expect(Type::left));
  ASSERT_TRUE(a->expect(Type::lobby)) << "a player who leaves is back in the lobby";
  auto left = b->expect(Type::playerLeft);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->actor, 1);
  EXPECT_EQ(left->master, 2);

  // The new master's calls carry its flag.
  b->send(callOf(Target::all, "SendStartGame"));
  auto echo = b->expect(Type::called);
  ASSERT_TRUE(echo);
  // In a called message, master is a flag for the sender: 1 when it is the master, otherwise 0. In
  // joined and playerLeft the same field holds the master's actor number, which is why it was 2
  // just above.
  EXPECT_EQ(echo->master, 1);

  b->disconnect();
  // No peer is waiting now, so nothing pumps the server. The loop serves it by hand until it has
  // noticed the lost connection and closed the room.
  for (int i = 0; i < 50 && server; ++i) server->serviceOnce(2);
  EXPECT_EQ(linesWith("room duel closed"), 1);
}

// Sends a call to each kind of target and checks who hears it, then lets both players call at once
// to check the order. The actor and master fields are compared with the real sender each time.
TEST_F(RoomServerTest, CallsReachTheirTargetsInOrderStampedWithTheSender) {
  auto host = player();
  auto joiner = player();
  pair(*host, *joiner);

  joiner->send(callOf(Target::master, "AskJoinRoom", "Bob"));
  auto asked = host->expect(Type::called);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->text, "AskJoinRoom");
  EXPECT_EQ(asked->actor, 2);
  // The sender is player 2, who is not the master, so the flag is 0.
  EXPECT_EQ(asked->master, 0);
  EXPECT_EQ(std::get<std::string>(asked->args.at(0)), "Bob");
  EXPECT_TRUE(joiner->quiet(Type::called, 100ms)) << "a call to the master reaches nobody else";

  host->send(callOf(Target::others, "SendJoinRoom", "Ann;Bob"));
  auto list = joiner->expect(Type::called);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->master, 1);
  EXPECT_TRUE(host->quiet(Type::called, 100ms)) << "a call to the others skips the sender";

  // To all: the sender hears its own calls through the server, and both players see one order.
  for (int i = 0; i < 40; ++i) (i % 2 ? joiner : host)->send(callOf(Target::all, "Step", std::to_string(i)));
  // One list per player, host first. The host sends the even numbers as actor 1 and the joiner the
  // odd ones as actor 2, so a 7 must come stamped with actor 2. The two senders may interleave in
  // any way, so the lists are compared with each other and not with 0 to 39.
  std::vector<std::vector<int>> seen(2);
  for (int p = 0; p < 2; ++p) {
    RoomPeer& peer = p == 0 ? *host : *joiner;
    while (seen[p].size() < 40) {
      auto m = peer.expect(Type::called);
      ASSERT_TRUE(m) << "after " << seen[p].size();
      seen[p].push_back(std::stoi(std::get<std::string>(m->args.at(0))));
      EXPECT_EQ(m->actor, seen[p].back() % 2 ? 2 : 1);
    }
  }
  EXPECT_EQ(seen[0], seen[1]);
  // Splits the common order by sender again: 0, 2, 4 from the host and 1, 3, 5 from the joiner.
  // Each part must strictly rise, which also rules out a call delivered twice.
  for (int parity = 0; parity < 2; ++parity) {
    int last = -1;
    for (int n : seen[0])
      if (n % 2 == parity) {
        EXPECT_GT(n, last) << "one sender's calls keep their order";
        last = n;
      }
  }
}

// Follows one object from creation to its owner's departure. In between, the joiner tries to
// create a view outside its own range and to stream a view owned by the host; both attempts must
// reach nobody and leave one log line each.
TEST_F(RoomServerTest, ObjectsBelongToTheirCreatorWhoAloneStreamsThem) {
  auto host = player();
  auto joiner = player();
  pair(*host, *joiner);

  host->send(creation(1001, "PreSyncServer"));
  auto made = joiner->expect(Type::objectCreated);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->actor, 1);
  EXPECT_EQ(made->text, "PreSyncServer");
  // The creator gets the notice too. It is taken out here, because the quiet check below would
  // otherwise find it in the inbox and fail.
  ASSERT_TRUE(host->expect(Type::objectCreated));

  joiner->send(creation(1002, "PreSyncClient"));  // the host's range
  EXPECT_TRUE(host->quiet(Type::objectCreated));
  EXPECT_EQ(linesWith("outside player 2's range"), 1);

  Message value = request(Type::stream);
  value.view = 1001;
  value.payload = Bytes(2048, 3);
  host->send(value);
  auto streamed = joiner->expect(Type::streamed);
  ASSERT_TRUE(streamed);
  EXPECT_EQ(streamed->payload.size(), 2048u);
  // The very message that was relayed for the owner, now from the other player, so only the sender
  // differs.
  joiner->send(value);
  EXPECT_TRUE(host->quiet(Type::streamed));
  EXPECT_EQ(linesWith("which it does not own"), 1);

  // The owner leaves: its object goes everywhere.
  host->send(request(Type::leaveRoom));
  auto gone = joiner->expect(Type::objectDestroyed);
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->view, 1001);
}

// A busy server turns to its socket late; what arrived meanwhile must still be there. A thousand
// races send about 40 MB a second, so a few milliseconds late is about a megabyte.
TEST_F(RoomServerTest, AMegabyteThatArrivesWhileTheServerIsBusyIsAllRelayed) {
  {
    // A throwaway host that only asks how large a socket buffer the kernel grants. Below
    // kBusyHostSocketBytes the burst could be lost through the system's limit and not the server's
    // doing, so the test is skipped.
    ENetHost* probe = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
    ASSERT_NE(probe, nullptr);
    const std::size_t granted = widenSocketBuffers(*probe);
    enet_host_destroy(probe);
    if (granted < kBusyHostSocketBytes)
      GTEST_SKIP() << "this kernel caps socket buffers at " << granted / 1024
                   << " KB (net.core.rmem_max), too little for the burst";
  }
  auto host = player();
  auto joiner = player();
  pair(*host, *joiner);
  host->send(creation(1001, "PreSyncServer"));
  ASSERT_TRUE(joiner->expect(Type::objectCreated));

  // Sent while the server is not serving: everything waits in its socket.
  host->setPump({});
  // 125 values of 8 KB make 1,024,000 bytes of payload, about a megabyte.
  constexpr int kValues = 125;
  Message value = request(Type::stream);
  value.view = 1001;
  value.payload = Bytes(8 * 1024, 5);
  for (int i = 0; i < kValues; ++i) host->send(value);

  // The joiner's pump now starts the server on the waiting burst. The count ends at the first gap
  // of 300 ms, and one lost value is enough to fail the comparison.
  int relayed = 0;
  while (joiner->expect(Type::streamed, 300ms)) ++relayed;
  EXPECT_EQ(relayed, kValues);
}

// Each sender breaks one rule: a call before the hello, a call outside any room, an unknown type,
// two bad names and an oversized message. Each must cost one log line, and the room must go on
// working afterwards.
TEST_F(RoomServerTest, BrokenOrForbiddenMessagesAreDroppedWithOneLineEach) {
  auto host = player();
  auto joiner = player();
  pair(*host, *joiner);
  // Only connects and never says hello, which player() would do for it.
  auto stranger = std::make_unique<RoomPeer>([this] { server->serviceOnce(1); });
  ASSERT_TRUE(stranger->connect(server->port()));
  auto loner = player();

  stranger->send(request(Type::createRoom, "early"));
  loner->send(callOf(Target::all, "SendStartGame"));
  host->sendRaw({99, 1, 2});
  // The byte after the type is the name's length. Here it promises 10 bytes and one follows, so
  // the message is truncated. The next one claims 70 bytes and is reported for that length,
  // although none of them follow.
  host->sendRaw({std::uint8_t(Type::joinRoom), 10, 'a'});
  host->sendRaw({std::uint8_t(Type::joinRoom), 70});
  // Ten bytes over the limit, with a valid type in front, so size is what gets it dropped.
  Bytes big(kMaxMessageBytes + 10, 0);
  big[0] = std::uint8_t(Type::call);
  host->sendRaw(big);
  // The big one goes in fragments that the host's own service sends.
  for (int i = 0; i < 60; ++i) host->poll(std::chrono::milliseconds(2));

  EXPECT_EQ(linesWith("message before the hello"), 1);
  EXPECT_EQ(linesWith("call from a player in no room"), 1);
  EXPECT_EQ(linesWith("unknown message type 99"), 1);
  EXPECT_EQ(linesWith("truncated"), 1);
  EXPECT_EQ(linesWith("name of 70 bytes"), 1);
  EXPECT_EQ(linesWith("at most 65536"), 1);
  EXPECT_TRUE(joiner->quiet(Type::called, 100ms));

  // The server still serves the room.
  host->send(callOf(Target::others, "Still"));
  EXPECT_TRUE(joiner->expect(Type::called));
}

// Sends 400 calls in one burst, twice what the server lets through in a second. The excess is
// dropped without ending the connection, and the whole flood costs a single log line.
TEST_F(RoomServerTest, AFloodIsCutAtTwoHundredASecondWithOneLine) {
  auto host = player();
  auto joiner = player();
  pair(*host, *joiner);
  for (int i = 0; i < 400; ++i) host->send(callOf(Target::others, "Flood"));
  int got = 0;
  while (joiner->expect(Type::called, 300ms)) ++got;
  // The lower bound shows that only the excess is cut and not everything from the player; the
  // upper one is the limit itself.
  EXPECT_GE(got, 150);
  EXPECT_LE(got, 200);
  EXPECT_EQ(linesWith("more than 200 messages a second"), 1);
}

// Uses connect and its own hello, because enter would send the hello itself and leave no way to
// change the version. The refusal comes as a disconnect reason, not as a message.
TEST_F(RoomServerTest, AnotherProtocolVersionIsDisconnectedWithAReason) {
  RoomPeer peer([this] { server->serviceOnce(1); });
  ASSERT_TRUE(peer.connect(server->port()));
  Message hello = request(Type::hello, "v1.0");
  hello.version = kProtocolVersion + 1;
  peer.send(hello);
  for (int i = 0; i < 200 && peer.isConnected(); ++i) peer.poll(5ms);
  EXPECT_FALSE(peer.isConnected());
  EXPECT_EQ(peer.disconnectReason(), DisconnectReason::protocolMismatch);
}

TEST_F(RoomServerTest, ShutdownTellsEveryPeerWhy) {
  auto a = player();
  auto b = player();
  pair(*a, *b);
  RoomPeer* peers[] = {a.get(), b.get()};
  // The peers answer the disconnect while the server waits for them.
  for (RoomPeer* p : peers) p->setPump({});
  // shutdown() occupies this thread while it waits for the peers, so they are polled from another.
  // Their pumps were emptied first, or this thread would call serviceOnce on the server in the
  // middle of its shutdown.
  std::thread answer([&] {
    for (int i = 0; i < 300 && (a->isConnected() || b->isConnected()); ++i)
      for (RoomPeer* p : peers) p->poll(1ms);
  });
  server->shutdown();
  answer.join();
  // Read only after the join, when no other thread touches the peers.
  for (RoomPeer* p : peers) EXPECT_EQ(p->disconnectReason(), DisconnectReason::serverShutdown);
}

}  // namespace
}  // namespace room
