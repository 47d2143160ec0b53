#pragma once
// The room dialog (roomBox): the room's name with "(1/2)" or "(2/2)", the competitor's name, and
// on the host with a joiner the kick and start buttons. It follows the room's name list as it
// changes and closes, back to the lobby, once its player is in no room.
#include <string>
#include <vector>

#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/ui/label.h"

class MessageRoom final : public eng::Behaviour {
 public:
  eng::Ref<eng::Label> textTitleMessage;
  eng::Ref<eng::Label> nameCompetitor;
  eng::Ref<eng::GameObject> butKick;
  eng::Ref<eng::GameObject> butStart;

  static MessageRoom* Current();

  void awake() override;
  void onDestroy() override;
  void onEnable() override;
  void update() override;

  void CallStart();
  void UpdateStatus();
  void ButtonKick();
  void ButtonStart();
  void ButtonClose();
  // The race starts: the dialog goes at once.
  void Hide();

  bool KickEnabled() const;
  bool StartEnabled() const;

 private:
  void EnableButtons(bool enabled);

  DialogBackKey backKey_;
  std::vector<std::string> shownNames_;
  bool avatarSent_ = false;
};
