#pragma once
// The gameplay recorder: the main page's record, stop and share-video buttons go through it to the
// engine's recording service. Every operation answers whether it acted, and does nothing while the
// service has not said it is ready (on the headless host it never does).
#include "engine/record/recording.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace eng {
class Picture;
}

class Recorder : public eng::Behaviour, public eng::RecordingListener {
 public:
  static inline Recorder* Instance = nullptr;

  bool isEnable = false;
  bool isAvailableVideo = false;

  void awake() override;
  void start() override;
  void onDestroy() override;

  bool StartRecord();
  bool StopRecord();
  bool PauseRecord();
  bool ResumeRecord();
  bool TakeThumbnail();
  bool PlayRecord();
  bool ShareRecord();
  // The picture that shows the thumbnail once one is taken; none for anything else.
  void SetThumbnail(eng::Picture* texture);

  // The service's events.
  void OnReadyForRecording(bool enabled);
  void OnUploadCompleted(int videoId);

 private:
  void onReadyForRecording(bool enabled) override { OnReadyForRecording(enabled); }
  void onUploadCompleted(int videoId) override { OnUploadCompleted(videoId); }
  void onThumbnail(const eng::Image& picture) override;

  eng::Ref<eng::Picture> thumbnail_;
  bool listening_ = false;
};
