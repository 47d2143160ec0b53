/*
 * Carries a small live picture between two racers, with isWriting choosing which side an object
 * plays. On the writer a repeating timer reads the render target and encodes it into byteImage_,
 * and statusSend marks the result as fresh until writeStream hands it out. On the reader
 * readStream checks and decodes the bytes, moves the pixels into receiveImage_ and tells the
 * opponent view that a picture came. CallStart has to come first, as it prepares the image buffers
 * and starts the timer, and ForThisRace gates both ends.
 */
#include "multiplayer/send_view_enemy_new.h"

#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/net/room_connection.h"
#include "engine/render/image_codec.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "multiplayer/network_magnager.h"
#include "multiplayer/race_pictures.h"
#include "multiplayer/run_effect_view_enemy.h"

namespace {
constexpr float kCaptureSeconds = 0.1f;
// A peer that sends nothing but broken pictures is told about once a second, not twenty times.
constexpr double kSkipLogSeconds = 1.0;
}  // namespace

ENG_REGISTER(SendViewEnemyNew) {
  using S = SendViewEnemyNew;
  c.field("myRender", &S::myRender)
      .field("myImage", &S::myImage)
      .field("widthImage", &S::widthImage)
      .field("heighImage", &S::heighImage)
      .field("isWriting", &S::isWriting)
      .field("maxPing", &S::maxPing)
      .field("statusSend", &S::statusSend);
  c.method("CallStart", &S::CallStart).method("UpdateSendImage", &S::UpdateSendImage);
}

// Can be called again for another race: the old timer is cancelled first, so two do not run side
// by side, and a picture not yet sent is dropped.
void SendViewEnemyNew::CallStart() {
  statusSend = false;
  toldNoCapture_ = false;
  cancelInvoke("UpdateSendImage");
  if (isWriting) {
    sendImage_.resize(widthImage, heighImage, 3);
    invokeRepeating("UpdateSendImage", kCaptureSeconds, kCaptureSeconds);
  } else {
    // A new image is made instead of reusing the old one, so a sprite that still holds the earlier
    // image is not disturbed. readStream ignores everything until this pointer is set.
    receiveImage_ = std::make_shared<eng::Image>();
    receiveImage_->resize(widthImage, heighImage, 3);
  }
}

// True only while a race is on and this object is the one the manager now uses for its direction:
// syncWrite for a writer, syncRead for a reader. A stream object left from an earlier race fails
// the comparison.
bool SendViewEnemyNew::ForThisRace() const {
  if (!Modules::startViewOnline) return false;
  const NetworkMagnager* manager = NetworkMagnager::Current();
  if (!manager) return false;
  return (isWriting ? manager->syncWrite.get() : manager->syncRead.get()) == &gameObject();
}

void SendViewEnemyNew::UpdateSendImage() {
  if (!ForThisRace()) {
    toldNoCapture_ = false;
    return;
  }
  // A slow link skips this capture but leaves the timer running, so pictures resume by themselves.
  // With maxPing at 500, a round trip of 500 ms still passes and 501 does not.
  if (eng::net::roomConnection().roundTripMs() > maxPing) return;
  if (!myRender || !myRender->readPixels(0, 0, widthImage, heighImage, sendImage_)) {
    // exchange returns the old value, so only the first failure is logged. The flag is cleared by
    // CallStart and by a tick outside a race, after which the note can appear again.
    if (!std::exchange(toldNoCapture_, true))
      eng::log::info("race: nothing draws the race camera here; no live picture is sent this race");
    return;
  }
  if (!encoder_.encode(sendImage_, byteImage_)) return;
  statusSend = true;
}

std::optional<room::Bytes> SendViewEnemyNew::writeStream() {
  // At most one picture per capture, and none outside a race.
  if (!isWriting || !statusSend || !ForThisRace()) return std::nullopt;
  statusSend = false;
  ++race_pictures::current().sent;
  return byteImage_;
}

// Counts each skipped picture but logs at most once per kSkipLogSeconds. If the first is logged at
// once and nine more come within that second, the next one after it is logged with a count of 10.
void SendViewEnemyNew::Skip(const std::string& why) {
  ++skippedSinceLog_;
  const double now = eng::Time::unscaledTime();
  if (now - lastSkipLog_ < kSkipLogSeconds) return;
  eng::log::warning("race: the opponent's live picture is skipped ({}; {} since the last note); the last one stays",
                    why, skippedSinceLog_);
  lastSkipLog_ = now;
  skippedSinceLog_ = 0;
}

void SendViewEnemyNew::readStream(const room::Bytes& value) {
  // Pictures of an earlier race's stream, or after the race, show nothing.
  if (isWriting || !receiveImage_ || !myImage || !ForThisRace()) return;
  // Only JPEG is sent; a PNG the decoder would take is no picture of ours either.
  if (value.size() < 3 || value[0] != 0xFF || value[1] != 0xD8 || value[2] != 0xFF) return Skip("not a JPEG picture");
  eng::Image decoded;
  std::string error;
  // The expected size is also the decoder's limit, so a larger picture is refused there. The
  // comparison below is still needed for a smaller one.
  if (!eng::decodeImage(value, kMaxPictureBytes, widthImage, heighImage, decoded, error, 3)) return Skip(error);
  if (decoded.width != widthImage || decoded.height != heighImage)
    return Skip("a picture of " + std::to_string(decoded.width) + " x " + std::to_string(decoded.height) +
                " pixels, not " + std::to_string(widthImage) + " x " + std::to_string(heighImage));
  byteImage_ = value;
  // The shown pixels change only after all checks have passed, so a refused picture leaves the
  // last good one in place.
  receiveImage_->pixels.swap(decoded.pixels);
  receiveImage_->touch();
  if (auto* picture = myImage->getComponent<eng::Picture>())
    picture->setSprite(eng::spriteFromImage(receiveImage_, {0, 0}, {widthImage, heighImage}, "livePicture"));
  race_pictures::Record& record = race_pictures::current();
  ++record.received;
  record.lastSize = glm::ivec2(widthImage, heighImage);
  record.lastBytes = value.size();
  if (auto* view = Modules::panelViewEnemy ? Modules::panelViewEnemy->getComponent<RunEffectViewEnemy>() : nullptr)
    view->PictureArrived();
}
