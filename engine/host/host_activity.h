#pragma once
// The activity the game runs inside (on a phone, the app's own screen around the game): the game
// asks it for its screens by calling a method by name with no arguments, and it answers, when it
// answers at all, by sending a named message to a named game object. Answers are queued and handed
// to the game between frames, on the game thread, like network answers.
//
// The desktop's activity is the game's own (it draws its screens with the interface layer), set
// with setHostActivity; engine/README.md says what the phone's would call.
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"

namespace eng {

class World;

class HostActivity {
 public:
  virtual ~HostActivity() = default;
  virtual void call(std::string_view method) = 0;
  // The back key, before the game sees it: true when a screen of the host's took it.
  virtual bool takeBackKey() { return false; }
};

// The activity in use; without one every call is logged and goes unanswered.
void setHostActivity(std::unique_ptr<HostActivity> activity);
HostActivity* hostActivity();

// Calls the host's method of that name, with no arguments. Nothing comes back.
void callHost(std::string_view method);

// The host's answer: `method` is sent to the shown object named `objectName` before the next frame.
void sendToGame(std::string objectName, std::string method);

// Hands the queued answers to the world's objects (the host facility calls it between frames). An
// answer whose object is not there, or has no such method, is logged and dropped.
void deliverHostMessages(World& world);

// The dump's "host" section: the last calls and the last answers with whether they were taken.
Json dumpHost();
// Forgets the activity, the queue and what the dump shows (a new app starts clean).
void resetHost();

}  // namespace eng
