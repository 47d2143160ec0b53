#pragma once
// One of the desktop host's own screens, drawn over the game: the house interstitial (closable
// after a moment), the house video (a countdown; closing before its end forfeits the reward),
// the banner strip, the native card and the quit confirmation. The screen runs on real time, so
// it counts while the game is paused under it.
#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

class HousePanel : public eng::Behaviour {
 public:
  // Called once when the screen goes away: completed is true for a video watched to its end or
  // a confirmation answered yes.
  using Closed = std::function<void(bool completed)>;

  eng::Ref<eng::GameObject> closeButton;  // shown once the screen may be closed
  eng::Ref<eng::Label> countdown;         // the seconds a video still runs
  eng::Ref<eng::Picture> progress;        // fills as a video runs
  float closableAfter = 0.0f;             // seconds before the player may close it
  float watchSeconds = 0.0f;              // a video's length; 0 for a screen that does not end itself

  void Open(Closed onClosed);
  bool IsOpen() const;
  bool Closable() const { return elapsed_ >= closableAfter; }
  float Elapsed() const { return elapsed_; }
  // The close button and the back key: nothing before the screen is closable.
  void ButtonClose();
  // The quit confirmation's yes.
  void ButtonConfirm();
  // Takes the screen away without an answer (its ad was hidden).
  void Dismiss();
  // Keeps the screen up but drops its answer (its ad is gone); touches nothing else, so it is safe
  // while the scene is being torn down.
  void Forget() { onClosed_ = nullptr; }
  void update() override;

 private:
  void finish(bool completed);
  void showCountdown();

  Closed onClosed_;
  float elapsed_ = 0.0f;
};
