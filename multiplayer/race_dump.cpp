/*
 * Turns the race's live state into JSON and carries out the test operations. Dump works out a step
 * from the race flags and the find dialog, copies the kept calls and adds the lobby section.
 * Absent dialogs and objects become null, empty or false values, so a dump can be taken at any
 * stage. CallRace either feeds made-up bytes to the reader on syncRead or loads a file as the own
 * avatar.
 */
#include "multiplayer/race_dump.h"

#include <algorithm>
#include <sstream>

#include "core/hub/modules.h"
#include "engine/jpeg/jpeg_encoder.h"
#include "engine/render/image_codec.h"
#include "engine/scene/game_object.h"
#include "multiplayer/message_find_opponent.h"
#include "multiplayer/message_network.h"
#include "multiplayer/message_room.h"
#include "multiplayer/network_magnager.h"
#include "multiplayer/race_avatars.h"
#include "multiplayer/send_view_enemy_new.h"

namespace {

eng::Json objectName(const eng::Ref<eng::GameObject>& object) {
  return object ? eng::Json(object->name()) : eng::Json(nullptr);
}

// Either dialog may be absent. A ranking of -1 means there is no lobby, which keeps it apart from
// a lobby showing 0 rows.
eng::Json DumpLobby() {
  const MessageNetwork* lobby = MessageNetwork::Current();
  const MessageRoom* room = MessageRoom::Current();
  eng::Json rooms = eng::Json::array();
  if (lobby)
    for (const auto& [name, members] : lobby->ListedRooms()) rooms.push_back({name, members});
  const auto text = [](const eng::Ref<eng::Label>& label) { return label ? label->text() : std::string(); };
  return {{"rooms", rooms},
          {"message", lobby ? lobby->QuickMessage() : ""},
          {"ranking", lobby ? lobby->RankingRows() : -1},
          {"roomTitle", room ? text(room->textTitleMessage) : ""},
          {"competitor", room ? text(room->nameCompetitor) : ""},
          {"kick", room && room->KickEnabled()},
          {"start", room && room->StartEnabled()}};
}

}  // namespace

eng::Json NetworkMagnager::Dump() const {
  const MessageFindOpponent* dialog = FindDialog();
  // The first match wins, so the order matters: with both startViewOnline and handshakeStarted_
  // set, the step reads "racing", not "starting".
  const char* step = Modules::startViewOnline                  ? "racing"
                     : handshakeStarted_                       ? "starting"
                     : dialog && dialog->Counting()            ? "counting"
                     : dialog && dialog->Searching()           ? "searching"
                                                               : "idle";
  eng::Json calls = eng::Json::array();
  // Oldest call first. A refused call is listed too, with done false.
  for (const ReceivedCall& c : calls_)
    calls.push_back({{"method", c.method}, {"from", c.from}, {"master", c.master}, {"done", c.done}});
  const auto& enemy = race_avatars::fbEnemyAvatar;
  return {{"step", step},
          {"syncWrite", objectName(syncWrite)},
          {"syncRead", objectName(syncRead)},
          {"enemyAvatar", enemy ? eng::Json{{"width", enemy->width}, {"height", enemy->height}} : eng::Json(nullptr)},
          {"startedAt", startedAt_},
          {"result", result_},
          {"ignored", ignored_},
          {"calls", calls},
          {"lobby", DumpLobby()}};
}

// Null when the running scene has no manager.
eng::Json DumpRace() {
  const NetworkMagnager* manager = NetworkMagnager::Current();
  return manager ? manager->Dump() : eng::Json(nullptr);
}

namespace {

// A picture as a peer might send it: "jpeg W H", "png W H", "large" (a 60 x 80 JPEG padded past
// 16 KiB) or "garbage".
bool MakePicture(std::string_view kind, room::Bytes& out, std::string& error) {
  std::istringstream in{std::string(kind)};
  std::string format;
  // These sizes stay when the text ends early: "large" gives 60 x 80 and "jpeg 200" gives 200 x
  // 80. A word that is not a number is read as 0 and raised to 1 below.
  int w = 60, h = 80;
  in >> format >> w >> h;
  if (format != "jpeg" && format != "png" && format != "large" && format != "garbage") {
    error = "race.streamPicture takes \"jpeg W H\", \"png W H\", large or garbage, not \"" + std::string(kind) + "\"";
    return false;
  }
  if (format == "garbage") {
    out = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    return true;
  }
  eng::Image image;
  // The clamp keeps the image from being empty or huge: "png 0 5000" becomes 1 x 1024.
  image.resize(std::clamp(w, 1, 1024), std::clamp(h, 1, 1024), 3);
  std::fill(image.pixels.begin(), image.pixels.end(), std::uint8_t(180));
  if (format == "png") return eng::encodePng(image, out);
  if (!eng::encodeJpeg(image, out)) return false;
  // The final size is the stream's limit plus 1024 bytes whatever the JPEG's own length, so the
  // picture is too big by its byte count alone.
  if (format == "large") out.resize(SendViewEnemyNew::kMaxPictureBytes + 1024, 0);
  return true;
}

}  // namespace

bool CallRace(std::string_view operation, std::string_view argument, std::string& error) {
  if (operation == "streamPicture") {
    // As if the opponent's stream brought it: every check of a received picture applies.
    room::Bytes bytes;
    if (!MakePicture(argument, bytes, error)) return false;
    const NetworkMagnager* manager = NetworkMagnager::Current();
    // syncRead is filled in by the handshake, so this operation needs a race whose streams have
    // been set up.
    auto* reader = manager && manager->syncRead ? manager->syncRead->getComponent<SendViewEnemyNew>() : nullptr;
    if (!reader) {
      error = "race.streamPicture: no opponent's stream to read";
      return false;
    }
    reader->readStream(bytes);
    // True says only that the bytes were handed over. Whether the reader accepted them has to be
    // read from the dump's picture counters.
    return true;
  }
  if (operation != "setAvatar") {
    error = "race has no operation " + std::string(operation) + " (it has setAvatar and streamPicture)";
    return false;
  }
  auto image = std::make_shared<eng::Image>();
  std::string why;
  if (!eng::readImageFile(std::string(argument), *image, why, 3)) {
    error = "race.setAvatar: " + std::string(argument) + ": " + why;
    return false;
  }
  // Replaced only once the file has been read, so a failed load keeps the former avatar. The
  // picture may be larger than 128 x 128, since EncodeMine scales it before sending.
  race_avatars::fbMyAvatar = std::move(image);
  return true;
}
