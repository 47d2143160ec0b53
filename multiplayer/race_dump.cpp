#include "multiplayer/race_dump.h"

#include "core/hub/modules.h"
#include "engine/render/image_codec.h"
#include "engine/scene/game_object.h"
#include "multiplayer/message_find_opponent.h"
#include "multiplayer/message_network.h"
#include "multiplayer/message_room.h"
#include "multiplayer/network_magnager.h"
#include "multiplayer/race_avatars.h"

namespace {

eng::Json objectName(const eng::Ref<eng::GameObject>& object) {
  return object ? eng::Json(object->name()) : eng::Json(nullptr);
}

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
  const char* step = Modules::startViewOnline                  ? "racing"
                     : handshakeStarted_                       ? "starting"
                     : dialog && dialog->Counting()            ? "counting"
                     : dialog && dialog->Searching()           ? "searching"
                                                               : "idle";
  eng::Json calls = eng::Json::array();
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

eng::Json DumpRace() {
  const NetworkMagnager* manager = NetworkMagnager::Current();
  return manager ? manager->Dump() : eng::Json(nullptr);
}

bool CallRace(std::string_view operation, std::string_view argument, std::string& error) {
  if (operation != "setAvatar") {
    error = "race has no operation " + std::string(operation) + " (it has setAvatar)";
    return false;
  }
  auto image = std::make_shared<eng::Image>();
  std::string why;
  if (!eng::readImageFile(std::string(argument), *image, why, 3)) {
    error = "race.setAvatar: " + std::string(argument) + ": " + why;
    return false;
  }
  race_avatars::fbMyAvatar = std::move(image);
  return true;
}
