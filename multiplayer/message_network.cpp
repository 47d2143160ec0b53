/*
 * Drives the lobby from two sides: button handlers send requests to the room connection, and the
 * listener callbacks handle the answers. asked_ joins the two, as it is set before a request and
 * taken by the first answer, so rooms entered by the opponent search open nothing here. CallStart
 * must run after the dialog opens, since it starts the repeating UpdateRooms that rebuilds the
 * room list. The ranking page is a separate chain: post the score, poll statusPost, request the
 * list, then draw it in OnScoreList.
 */
#include "multiplayer/message_network.h"

#include "core/dialogs/dialog_open.h"
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "multiplayer/button_room.h"
#include "multiplayer/message_room.h"
#include "multiplayer/network_magnager.h"
#include "multiplayer/online_name_check.h"
#include "online/avatar_fetch.h"
#include "online/score_list_fill.h"

namespace {
MessageNetwork* gCurrent = nullptr;

constexpr float kRoomListSeconds = 3.0f;
constexpr float kQuickMessageSeconds = 1.0f;
constexpr float kRedSeconds = 1.0f;
// Rooms beyond the tenth are left out of the list, in the order the connection gives them.
constexpr std::size_t kListedRooms = 10;
const glm::vec4 kRefusedColour{1.0f, 0.0f, 0.0f, 1.0f};

const char* const kNameTaken = "Room name already exists, please enter another name!";
const char* const kNoOpenRoom = "No room is found at this time, please create a new room!";
const char* const kRoomClosed = "The race was started in this room, please choose another room!";

void show(eng::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

void show(const eng::Ref<eng::GameObject>& object, bool shown) { show(object.get(), shown); }

void colourInput(eng::TextInput* input, const glm::vec4& colour) {
  if (!input) return;
  if (eng::Label* hint = input->placeholder()) hint->setColor(colour);
}

// What the player typed shows red too, so a refused name that is not empty is seen refused.
void colourTyped(eng::TextInput* input, const glm::vec4& colour) {
  if (eng::Label* typed = input ? input->textLabel() : nullptr) typed->setColor(colour);
}

// Falls back to white when the input or its text label is absent.
glm::vec4 typedColour(eng::TextInput* input) {
  const eng::Label* typed = input ? input->textLabel() : nullptr;
  return typed ? typed->color() : glm::vec4(1.0f);
}
}  // namespace

// The delayed and repeating calls below name their methods by these strings, so renaming one means
// changing both places.
ENG_REGISTER(MessageNetwork) {
  using M = MessageNetwork;
  c.inherits<ScoreRequester>()
      .field("panelNetwork", &M::panelNetwork)
      .field("panelRanking", &M::panelRanking)
      .field("contentFullA", &M::contentFullA)
      .field("loadingTextA", &M::loadingTextA)
      .field("contentFullB", &M::contentFullB)
      .field("loadingTextB", &M::loadingTextB)
      .field("inputNamePlay", &M::inputNamePlay)
      .field("inputNameRoom", &M::inputNameRoom)
      .field("originColorPlay", &M::originColorPlay)
      .field("originColorRoom", &M::originColorRoom)
      .field("contentListRoom", &M::contentListRoom)
      .field("quickMessageBox", &M::quickMessageBox)
      .field("textContentMessage", &M::textContentMessage)
      .field("listTempMultiPlayer", &M::listTempMultiPlayer)
      .field("pointListMultiPlayer", &M::pointListMultiPlayer)
      .field("panelTopMultiPlayer", &M::panelTopMultiPlayer);
  c.method("CallStart", &M::CallStart)
      .method("UpdateRooms", &M::UpdateRooms)
      .method("ReturnColorPlay", &M::ReturnColorPlay)
      .method("ReturnColorRoom", &M::ReturnColorRoom)
      .method("ButtonCreateRoom", &M::ButtonCreateRoom)
      .method("ButtonJoinRandom", &M::ButtonJoinRandom)
      .method("ButtonJoinSelect", &M::ButtonJoinSelect)
      .method("HideQuickMessage", &M::HideQuickMessage)
      .method("ButtonNetwork", &M::ButtonNetwork)
      .method("ButtonRanking", &M::ButtonRanking)
      .method("PostDataMultiplayer", &M::PostDataMultiplayer)
      .method("ButtonCloseBox", &M::ButtonCloseBox);
}

MessageNetwork* MessageNetwork::Current() { return gCurrent; }

// Listening lasts from awake to onDestroy, not just while the dialog is shown, so callbacks also
// arrive when it is hidden; the refreshing ones therefore test activeInHierarchy.
void MessageNetwork::awake() {
  gCurrent = this;
  eng::net::roomConnection().addListener(this);
}

void MessageNetwork::onDestroy() {
  eng::net::roomConnection().removeListener(this);
  // Cleared only if it still points here, so a newer instance that has taken the place is kept.
  if (gCurrent == this) gCurrent = nullptr;
}

void MessageNetwork::onEnable() { backKey_.Shown(); }

void MessageNetwork::update() {
  // The room dialog over this one takes the back key itself.
  if (backKey_.WentDown(gameObject())) ButtonCloseBox();
}

// Prepares a fresh showing: it connects, fills both inputs with the saved names, forgets any open
// request and brings back the loading text until the first successful refresh.
void MessageNetwork::CallStart() {
  cancelInvoke();
  if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->Connect();
  typedColourPlay_ = typedColour(inputNamePlay.get());
  typedColourRoom_ = typedColour(inputNameRoom.get());
  if (inputNamePlay) {
    inputNamePlay->setText(Modules::namePlayOnline);
    if (eng::Label* hint = inputNamePlay->placeholder()) originColorPlay = hint->color();
  }
  if (inputNameRoom) {
    inputNameRoom->setText(Modules::nameRoomOnline);
    if (eng::Label* hint = inputNameRoom->placeholder()) originColorRoom = hint->color();
  }
  asked_ = false;
  listShown_ = false;
  show(contentFullA, false);
  show(loadingTextA, true);
  show(quickMessageBox, false);
  ButtonNetwork();
  // The first refresh has no delay, and the repeat runs until ButtonCloseBox or Hide cancels it.
  invokeRepeating("UpdateRooms", 0.0f, kRoomListSeconds);
}

// Rebuilds the whole list from the connection's rooms instead of updating entries. Until the lobby
// or a room is reached it returns early and the loading text stays.
void MessageNetwork::UpdateRooms() {
  auto& connection = eng::net::roomConnection();
  if (!connection.inLobby() && !connection.inRoom()) return;
  // True only on the first refresh after CallStart, so the swap from loading text to content
  // happens once.
  if (!std::exchange(listShown_, true)) {
    show(contentFullA, true);
    show(loadingTextA, false);
  }
  // Inside a room the list is left as it was last drawn.
  if (connection.inRoom() || !contentListRoom) return;
  eng::GameObject* item = contentListRoom->findChild("Item");
  // Goes from the last child down, so the indexes still to visit stay valid even if a destroy
  // removes its child at once. The child named Item is the template and must survive.
  for (int i = contentListRoom->childCount() - 1; i >= 0; --i)
    if (eng::GameObject* child = contentListRoom->child(i); child->name() != "Item")
      eng::World::current().destroy(child);
  if (!item) return;
  // The template is active while copies are taken from it and hidden again after the loop, so it
  // does not appear as a room itself.
  item->setActive(true);
  const auto& rooms = connection.roomList();
  for (std::size_t i = 0; i < rooms.size() && i < kListedRooms; ++i) {
    eng::GameObject* entry = eng::World::current().instantiateLocal(*item, contentListRoom.get());
    // One player in a room for two gives "1/2".
    const std::string members = std::to_string(rooms[i].players) + "/" + std::to_string(rooms[i].maxPlayers);
    if (eng::GameObject* member = entry->findChild("Member"))
      if (auto* label = member->getComponent<eng::Label>()) label->setText(members);
    if (eng::GameObject* name = entry->findChild("Name"))
      if (auto* label = name->getComponent<eng::Label>()) label->setText(rooms[i].name);
    if (auto* button = entry->getComponent<ButtonRoom>()) button->nameRoom = rooms[i].name;
  }
  item->setActive(false);
  // The Empty child shows only when there are no rooms; if it does not exist, show ignores the
  // null.
  if (contentFullA) show(contentFullA->findChild("Empty"), rooms.empty());
}

// Shared by both name fields. A null input is checked as an empty text. On success the field takes
// the checked form, which may differ from what was typed, and the name is stored before save runs,
// because save receives no argument.
bool MessageNetwork::CheckAndSave(eng::TextInput* input, const char* restore, std::string& name, void (*save)()) {
  const auto checked = CheckedOnlineName(input ? input->text() : std::string());
  if (!checked) {
    // Spaces alone are no name: the field empties and its placeholder shows red.
    if (input && TrimmedName(input->text()).empty()) input->setText("");
    colourInput(input, kRefusedColour);
    colourTyped(input, kRefusedColour);
    // Drops the restore booked by an earlier refusal, so a second refusal 0.6 s later stays red
    // for its full second and not just 0.4 s.
    cancelInvoke(restore);
    invoke(restore, kRedSeconds);
    return false;
  }
  if (input) input->setText(*checked);
  name = *checked;
  save();
  return true;
}

bool MessageNetwork::CheckAndSavePlay() {
  return CheckAndSave(inputNamePlay.get(), "ReturnColorPlay", Modules::namePlayOnline,
                      &Modules::SaveNetworkNamePlay);
}

bool MessageNetwork::CheckAndSaveRoom() {
  return CheckAndSave(inputNameRoom.get(), "ReturnColorRoom", Modules::nameRoomOnline,
                      &Modules::SaveNetworkNameRoom);
}

void MessageNetwork::ReturnColorPlay() {
  colourInput(inputNamePlay.get(), originColorPlay);
  colourTyped(inputNamePlay.get(), typedColourPlay_);
}

void MessageNetwork::ReturnColorRoom() {
  colourInput(inputNameRoom.get(), originColorRoom);
  colourTyped(inputNameRoom.get(), typedColourRoom_);
}

void MessageNetwork::ButtonCreateRoom() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // Both checks run before either result is tested, so two bad names turn red together; joining
  // them with && would skip the second.
  const bool play = CheckAndSavePlay();
  const bool room = CheckAndSaveRoom();
  if (!play || !room) return;
  // Set before the request goes out, so the answer is recognised however soon it comes.
  asked_ = true;
  eng::net::roomConnection().createRoom(Modules::nameRoomOnline, 2);
}

// Joining needs only the player's name, so a bad room name does not block it.
void MessageNetwork::ButtonJoinRandom() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (!CheckAndSavePlay()) return;
  asked_ = true;
  eng::net::roomConnection().joinRandomRoom();
}

// The name is taken by value, so it holds even if a refresh destroys the list entry it came from.
void MessageNetwork::ButtonJoinSelect(std::string nameRoom) {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (!CheckAndSavePlay()) return;
  asked_ = true;
  eng::net::roomConnection().joinRoom(nameRoom);
}

void MessageNetwork::ShowQuickMessage(const std::string& text, float seconds) {
  // A hide booked for an earlier message would cut this one short.
  cancelInvoke("HideQuickMessage");
  show(quickMessageBox, true);
  if (textContentMessage) textContentMessage->setText(text);
  invoke("HideQuickMessage", seconds);
}

void MessageNetwork::HideQuickMessage() { show(quickMessageBox, false); }

std::string MessageNetwork::QuickMessage() const {
  // Tests the box's own active flag, so a message counts as shown even while a parent of the box
  // is inactive.
  return quickMessageBox && quickMessageBox->activeSelf() && textContentMessage ? textContentMessage->text() : "";
}

// Reads the names and counts back from the entries on screen, not from the connection, so it
// reports what was drawn.
std::vector<std::pair<std::string, std::string>> MessageNetwork::ListedRooms() const {
  std::vector<std::pair<std::string, std::string>> rooms;
  if (!contentListRoom) return rooms;
  for (int i = 0; i < contentListRoom->childCount(); ++i) {
    const eng::GameObject* entry = contentListRoom->child(i);
    // Leaves out the template and entries already destroyed that are still among the children.
    if (entry->name() == "Item" || !entry->alive()) continue;
    const auto text = [&](const char* child) {
      const eng::GameObject* object = entry->findChild(child);
      const auto* label = object ? object->getComponent<eng::Label>() : nullptr;
      // An entry lacking a label still gives a row, with an empty text in that place.
      return label ? label->text() : std::string();
    };
    rooms.emplace_back(text("Name"), text("Member"));
  }
  return rooms;
}

void MessageNetwork::ButtonNetwork() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  show(panelNetwork, true);
  show(panelRanking, false);
}

void MessageNetwork::ButtonRanking() {
  show(panelNetwork, false);
  show(panelRanking, true);
  show(contentFullB, false);
  show(loadingTextB, true);
  StartLoadRanking();
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}

// Each call starts a new load. statusPost is cleared before PostScore starts, so a true left by an
// earlier load cannot trigger the list request too soon.
void MessageNetwork::StartLoadRanking() {
  cancelInvoke("PostDataMultiplayer");
  rankingRows_ = -1;
  statusPost = false;
  startRoutine(PostScore());
  invokeRepeating("PostDataMultiplayer", 0.0f, 1.0f);
}

// Polled once a second until statusPost is true, then cancels its own repeat so that the list is
// requested once per load.
void MessageNetwork::PostDataMultiplayer() {
  if (!statusPost) return;
  cancelInvoke("PostDataMultiplayer");
  startRoutine(GetDataMultiplayer());
}

// Ignores other boards and answers that come while the dialog is hidden. A present but empty list
// is still drawn, with rankingRows_ at 0.
void MessageNetwork::OnScoreList(ScoreBoard board, std::optional<std::vector<ScoreRow>> rows) {
  // An absent list leaves the loading text on screen.
  if (board != ScoreBoard::race || !rows || !contentFullB || !gameObject().activeInHierarchy()) return;
  // The list of the previous load goes first, or the new one would be drawn beside it.
  if (panelTopMultiPlayer) eng::World::current().destroy(panelTopMultiPlayer.get());
  ScoreListFill fill =
      FillScoreList(listTempMultiPlayer, *contentFullB, pointListMultiPlayer, *rows, Modules::colorListLine);
  panelTopMultiPlayer = fill.list;
  listAvatarMultiPlayer = fill.pictures;
  // Bounded by both lengths, as the fill may return fewer pictures than there are rows; null
  // pictures are skipped.
  for (std::size_t i = 0; i < rows->size() && i < listAvatarMultiPlayer.size(); ++i)
    if (listAvatarMultiPlayer[i]) startRoutine(FetchAvatar((*rows)[i].avatar, listAvatarMultiPlayer[i], true));
  rankingRows_ = int(rows->size());
  show(loadingTextB, false);
  show(contentFullB, true);
}

void MessageNetwork::ButtonCloseBox() {
  cancelInvoke();
  show(quickMessageBox, false);
  // An answer that arrives after closing then opens no room dialog, and Asking() no longer claims
  // a room still being made.
  asked_ = false;
  dialog_open::Close(&gameObject());
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageNetwork::Hide() {
  cancelInvoke();
  asked_ = false;
  gameObject().setActive(false);
}

// The box is opened before CallStart sets it up. Without a current page or a room box nothing
// happens.
void MessageNetwork::OpenRoomDialog() {
  PageMainGame* page = PageMainGame::Current();
  eng::GameObject* box = page ? page->roomBox.get() : nullptr;
  if (!box) return;
  dialog_open::Open(box);
  if (auto* room = box->getComponent<MessageRoom>()) room->CallStart();
}

// The list need not wait for its next refresh once the lobby is reached.
void MessageNetwork::onJoinedLobby() {
  if (gameObject().activeInHierarchy()) UpdateRooms();
}

// The refreshes skipped while in the room resume here; if the lobby is not reached yet,
// UpdateRooms returns and onJoinedLobby or the repeat catches up.
void MessageNetwork::onLeftRoom() {
  if (gameObject().activeInHierarchy()) UpdateRooms();
}

void MessageNetwork::onJoinedRoom() {
  // A room this dialog made is joined too: the match manager has started its name list.
  if (!std::exchange(asked_, false)) return;
  OpenRoomDialog();
}

// This and the next two failure handlers take asked_, so a refusal meant for the search shows
// nothing here, and the player may ask again.
void MessageNetwork::onCreateRoomFailed(const std::string&) {
  if (std::exchange(asked_, false)) ShowQuickMessage(kNameTaken, kQuickMessageSeconds);
}

void MessageNetwork::onJoinRandomFailed(const std::string&) {
  if (std::exchange(asked_, false)) ShowQuickMessage(kNoOpenRoom, kQuickMessageSeconds);
}

void MessageNetwork::onJoinRoomFailed(const std::string&) {
  if (std::exchange(asked_, false)) ShowQuickMessage(kRoomClosed, kQuickMessageSeconds);
}
