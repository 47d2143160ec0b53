#pragma once
// The live picture of a race, on the stream objects "PreSyncServer" and "PreSyncClient": the
// writer reads what the race camera drew every 0.1 s while a race runs and the link is quick
// enough, encodes it as JPEG and hands each new picture once to the state stream; the reader
// checks what arrives, decodes it and shows it on the opponent view.
#include <memory>
#include <optional>

#include "engine/jpeg/jpeg_encoder.h"
#include "engine/net/network_view.h"
#include "engine/render/render_fields.h"
#include "engine/render/render_target.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"

class SendViewEnemyNew final : public eng::Behaviour, public eng::net::RoomStreamObserver {
 public:
  eng::RenderTargetPtr myRender;
  eng::Ref<eng::GameObject> myImage;
  int widthImage = 60;
  int heighImage = 80;
  bool isWriting = true;
  int maxPing = 500;
  bool statusSend = false;

  // A peer's picture is at most this many bytes of JPEG; a 60 x 80 one is far below it.
  static constexpr std::size_t kMaxPictureBytes = 16 * 1024;

  void CallStart();
  void UpdateSendImage();

  std::optional<room::Bytes> writeStream() override;
  void readStream(const room::Bytes& value) override;

 private:
  bool ForThisRace() const;
  void Skip(const std::string& why);

  eng::Image sendImage_;
  std::shared_ptr<eng::Image> receiveImage_;
  room::Bytes byteImage_;
  eng::JpegEncoder encoder_;
  bool toldNoCapture_ = false;
  double lastSkipLog_ = -1e9;
  int skippedSinceLog_ = 0;
};
