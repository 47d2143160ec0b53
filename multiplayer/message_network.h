#pragma once
// The lobby dialog (networkBox): the player names a room and makes it, or picks one of the rooms
// listed (refreshed every 3 s), or joins any open one; its second page is the online-race
// ranking. A create or join that succeeds opens the room dialog; a refusal shows a short message.
#include <optional>
#include <string>
#include <vector>

#include "core/dialogs/dialog_back_key.h"
#include "engine/net/room_connection.h"
#include "engine/scene/field_traits.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/text_input.h"
#include "online/score_requester.h"

class MessageNetwork final : public ScoreRequester, public eng::net::RoomListener {
 public:
  eng::Ref<eng::GameObject> panelNetwork;
  eng::Ref<eng::GameObject> panelRanking;
  eng::Ref<eng::GameObject> contentFullA;
  eng::Ref<eng::GameObject> loadingTextA;
  eng::Ref<eng::GameObject> contentFullB;
  eng::Ref<eng::GameObject> loadingTextB;
  eng::Ref<eng::TextInput> inputNamePlay;
  eng::Ref<eng::TextInput> inputNameRoom;
  glm::vec4 originColorPlay{1.0f};
  glm::vec4 originColorRoom{1.0f};
  eng::Ref<eng::GameObject> contentListRoom;
  eng::Ref<eng::GameObject> quickMessageBox;
  eng::Ref<eng::Label> textContentMessage;
  eng::Template listTempMultiPlayer;
  glm::vec3 pointListMultiPlayer{0.0f};
  eng::Ref<eng::GameObject> panelTopMultiPlayer;
  std::vector<eng::Ref<eng::Picture>> listAvatarMultiPlayer;

  static MessageNetwork* Current();

  void awake() override;
  void onDestroy() override;
  void onEnable() override;
  void update() override;

  void CallStart();
  void UpdateRooms();
  bool CheckAndSavePlay();
  bool CheckAndSaveRoom();
  void ReturnColorPlay();
  void ReturnColorRoom();
  void ButtonCreateRoom();
  void ButtonJoinRandom();
  void ButtonJoinSelect(std::string nameRoom);
  void ShowQuickMessage(const std::string& text, float seconds);
  void HideQuickMessage();
  void ButtonNetwork();
  void ButtonRanking();
  void StartLoadRanking();
  void PostDataMultiplayer();
  void ButtonCloseBox();
  // The race starts: the dialog goes at once, with its follow-ups.
  void Hide();

  // Room events.
  void onJoinedLobby() override;
  void onLeftRoom() override;
  void onJoinedRoom() override;
  void onCreateRoomFailed(const std::string& reason) override;
  void onJoinRandomFailed(const std::string& reason) override;
  void onJoinRoomFailed(const std::string& reason) override;

  // For the dump: the rooms as listed, the quick message shown ("" when none) and the rows of the
  // ranking drawn (-1 while it loads).
  std::vector<std::pair<std::string, std::string>> ListedRooms() const;
  std::string QuickMessage() const;
  int RankingRows() const { return rankingRows_; }
  // A create or join of this dialog waits for the service's answer.
  bool Asking() const { return asked_; }

 protected:
  void OnScoreList(ScoreBoard board, std::optional<std::vector<ScoreRow>> rows) override;

 private:
  bool CheckAndSave(eng::TextInput* input, const char* restore, std::string& name, void (*save)());
  void OpenRoomDialog();

  DialogBackKey backKey_;
  glm::vec4 typedColourPlay_{1.0f};
  glm::vec4 typedColourRoom_{1.0f};
  bool listShown_ = false;
  bool asked_ = false;
  int rankingRows_ = -1;
};
