// The friends' score answers: the friend board built row by row in the answer's order, the
// opponent lists for the run's marker, and the next step of the friends cycle.
#include <nlohmann/json.hpp>

#include "bridges/social/facebook_controller.h"
#include "bridges/social/social_names.h"
#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "engine/net/url.h"
#include "multiplayer/race_avatars.h"
#include "online/avatar_picture.h"

namespace {

// Takes a member sent either as a number or as a string: 1200 and "1200" both give "1200". Null,
// booleans, arrays and objects give an empty text.
std::string asText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  return {};
}

void setText(eng::GameObject* row, const char* child, const std::string& text) {
  if (eng::GameObject* object = row->findChild(child))
    if (auto* label = object->getComponent<eng::Label>()) label->setText(text);
}

}  // namespace

std::vector<FriendScore> DeserializeScores(std::string_view response) {
  const auto json = nlohmann::json::parse(response, nullptr, false);
  std::vector<FriendScore> entries;
  if (!json.is_object() || !json.contains("data") || !json["data"].is_array()) return entries;
  for (const auto& entry : json["data"]) {
    if (!entry.is_object()) continue;
    FriendScore score;
    // An absent member falls back to a null value, which asText() turns into an empty text. An
    // entry without a "user" object is still kept, with empty id and name.
    score.score = asText(entry.value("score", nlohmann::json()));
    if (const auto user = entry.value("user", nlohmann::json()); user.is_object()) {
      score.id = asText(user.value("id", nlohmann::json()));
      score.name = asText(user.value("name", nlohmann::json()));
    }
    entries.push_back(std::move(score));
  }
  return entries;
}

std::string GetPictureURL(std::string_view facebookID, std::optional<int> width, std::optional<int> height,
                          std::string_view type) {
  const std::string path = "/" + std::string(facebookID) + "/picture";
  // Each option brings its own '&', so the fixed "?g" can open the query whichever options are
  // given. Id "42" with 128 and 128 gives "/42/picture?g&width=128&height=128"; with no options it
  // is "/42/picture".
  std::string query;
  if (width) query += "&width=" + std::to_string(*width);
  if (height) query += "&height=" + std::to_string(*height);
  if (!type.empty()) query += "&type=" + std::string(type);
  return query.empty() ? path : path + "?g" + query;
}

// Handles both score answers. With checkScore set, the list is the player's own and leads on to
// the post; otherwise it is the friends' list, which finishes the board and may fill the
// opponents.
void FacebookController::OnGetScore(const eng::net::Request& result) {
  const bool fillEnemies = getEnemy && Modules::countryEnemy != 1 && !checkScore;
  if (fillEnemies) {
    // The three lists run in parallel, one index per opponent, so they are cleared together here
    // and filled together below.
    Modules::fbAvatarEnemy.clear();
    Modules::fbNameEnemy.clear();
    Modules::fbHighScore.clear();
  }
  scoresList = DeserializeScores(result.text());
  if (scoresList.empty() && (result.state() != eng::net::RequestState::finished || !result.text().empty()))
    eng::log::warning("social: {}: no score list ({})", eng::net::loggableUrl(result.url()),
                      result.error().empty() ? "the answer has no \"data\" array" : result.error());
  // The former board goes even if MountBoard() has already moved it under another object, since
  // panelGetInfo still refers to it.
  if (panelGetInfo) gameObject().world().destroy(panelGetInfo.get());
  panelGetInfo = {};
  eng::GameObject* content = nullptr;
  eng::GameObject* item = nullptr;
  if (panelListFriend) {
    eng::GameObject* board = gameObject().world().instantiate(panelListFriend, glm::vec3(0.0f));
    panelGetInfo = eng::Ref<eng::GameObject>(board);
    content = board->findChild("Content");
    item = content ? content->findChild("Item") : nullptr;
  }
  for (std::size_t i = 0; i < scoresList.size(); ++i) {
    const FriendScore& entry = scoresList[i];
    // The first entry fills the template's own "Item"; later ones are copies of it. Copies take
    // over the first row's texts, which are then overwritten, and its background, which stays
    // uncoloured because only odd indexes are coloured.
    eng::GameObject* row = i == 0 || !item ? item : gameObject().world().instantiateLocal(*item, content);
    const std::string name = FirstWord(entry.name);
    const int score = Modules::IntParseFast(entry.score);
    // An id that is not one leaves the friend without a picture rather than asking elsewhere.
    const bool hasPicture = eng::social::isGraphId(entry.id);
    // Only friends who reach the player's score become opponents: with totalScore 900, a friend at
    // 900 is taken and one at 899 is not.
    if (fillEnemies && Modules::totalScore <= float(score)) {
      Modules::fbNameEnemy.push_back(name);
      Modules::fbHighScore.push_back(float(score));
      // The "Null" text fills the place of a missing picture, so that the avatar list stays as
      // long as the other two.
      Modules::fbAvatarEnemy.push_back(hasPicture ? eng::social::graphAddress(GetPictureURL(entry.id, 128, 128)) : "Null");
    }
    // The last entry wins if there are several; an empty list leaves oldScore as it was.
    if (checkScore) oldScore = score;
    // Without a board template or its "Item" the scores above still count; only the display is
    // skipped.
    if (!row) continue;
    if (i % 2 == 1)
      if (auto* background = row->getComponent<eng::Picture>()) background->setColor(Modules::colorListLine);
    setText(row, "Name", name);
    setText(row, "Score", std::to_string(score));
    setText(row, "Index", std::to_string(i + 1));
    // The picture arrives in a later frame, so the request carries a reference to the row it
    // belongs to.
    if (hasPicture) ask(GetPictureURL(entry.id, 128, 128), Answer::avatar, eng::Ref<eng::GameObject>(row));
  }
  if (!checkScore) {
    isGetDone = true;
    // Later friends' lists leave the opponents alone until getEnemy is set again.
    getEnemy = false;
  } else {
    // With oldScore 1400, a totalScore of 1520.6 is posted as new; a totalScore of 1400 is not
    // greater, so the old score is posted again.
    postNewScore = float(oldScore) < Modules::totalScore;
    PostScore(false);
  }
}

void FacebookController::ShowAvatar(const eng::net::Request& result, eng::GameObject* row) {
  if (result.state() != eng::net::RequestState::finished) {
    eng::log::warning("social: {}: {}", eng::net::loggableUrl(result.url()), result.error());
    return;
  }
  // The row can be null, and a row without an "Avatar" picture is passed over before any decoding
  // is done.
  eng::GameObject* avatar = row ? row->findChild("Avatar") : nullptr;
  auto* picture = avatar ? avatar->getComponent<eng::Picture>() : nullptr;
  if (!picture) return;
  auto image = std::make_shared<eng::Image>();
  std::string error;
  if (!DecodeAvatar(result.bytes(), *image, error)) {
    eng::log::warning("social: {}: {}; the avatar stays empty", eng::net::loggableUrl(result.url()), error);
    return;
  }
  // The sprite covers at most 128 by 128 pixels and never more than the image has: a 200 by 100
  // image gives 128 by 100.
  picture->setSprite(eng::spriteFromImage(image, {0, 0}, {std::min(image->width, 128), std::min(image->height, 128)},
                                          "avatar"));
}

void FacebookController::DisplayProfilePic(const eng::net::Request& result) {
  auto image = std::make_shared<eng::Image>();
  std::string error = result.error();
  // Decoding is tried only for a finished request, and the message starts as the request's own
  // error, so either failure is logged with its cause. The former avatar stays until a new one has
  // decoded.
  if (result.state() != eng::net::RequestState::finished || !DecodeAvatar(result.bytes(), *image, error)) {
    eng::log::warning("social: the player's picture: {}", error);
    return;
  }
  race_avatars::fbMyAvatar = std::move(image);
  Modules::fbLinkAvatar = eng::social::graphAddress(GetPictureURL(Modules::fbID, 128, 128));
  eng::log::info("social: avatar {}", Modules::fbLinkAvatar);
}

bool FacebookController::MountBoard(eng::GameObject* parent, const glm::vec3& point, eng::GameObject* panelFBLogin,
                                    eng::GameObject* panelLoadingA) {
  if (!panelGetInfo || !isGetDone) return false;
  panelGetInfo->setParent(parent, false);
  panelGetInfo->transform().setLocalPosition(point);
  if (panelFBLogin) panelFBLogin->setActive(false);
  if (panelLoadingA) panelLoadingA->setActive(false);
  // Each finished board is handed over once; a second call returns false until another friends'
  // list has come in.
  isGetDone = false;
  return true;
}
