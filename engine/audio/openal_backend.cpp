/*
 * Maps each voice number to one OpenAL source and each clip to one buffer. Opening a device
 * creates the context and the sources; after that, preparing or starting a clip uploads its
 * samples once, and later starts reuse the buffer. OpenAL works on the process's current context,
 * so each operation on sources or buffers first makes this backend's own context current.
 */
#include "engine/audio/openal_backend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"

namespace eng {
namespace {

// An upper limit; the device may grant fewer, and voiceCount() reports what it gave.
constexpr int kMaxVoices = 32;

std::string alcErrorText(ALCdevice* device) {
  const ALCenum code = alcGetError(device);
  const ALCchar* text = alcGetString(device, code);
  return text ? text : "unknown error";
}

}  // namespace

// Owns every OpenAL object, so dropping a half-opened Impl on a failed open also cleans up
// whatever had been created by then.
struct OpenAlBackend::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  std::string deviceName;
  std::vector<ALuint> sources;
  struct Buffer {
    AudioClipRef clip;  // keeps the clip, and so the key, alive as long as its buffer
    ALuint id = 0;
  };
  std::unordered_map<const AudioClip*, Buffer> buffers;

  // The order matters: a buffer cannot be deleted while a source still uses it, and a device
  // cannot be closed while it has a context. So sources go first, then buffers, the context and
  // the device.
  ~Impl() {
    if (context) {
      makeCurrent();
      for (ALuint s : sources) alSourceStop(s);
      if (!sources.empty()) alDeleteSources(ALsizei(sources.size()), sources.data());
      for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
      if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  // Another backend (a test's loopback device) may have taken the process's current context.
  void makeCurrent() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  // Both kinds of device come through here; null attributes leave the format to the device. On
  // failure the context may be left set, and the destructor releases it.
  bool createContext(const ALCint* attributes, std::string& error) {
    context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
      error = "cannot create a sound context: " + alcErrorText(device);
      return false;
    }
    for (int i = 0; i < kMaxVoices; ++i) {
      ALuint source = 0;
      alGenSources(1, &source);
      // Running out of sources is no failure as long as one was made: if the 17th is refused, the
      // backend has 16 voices.
      if (alGetError() != AL_NO_ERROR) break;
      // Every sound is heard as it is, centred, at any distance.
      alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
      // Being relative to the listener, a position of zero puts the source exactly where the
      // listener is.
      alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
      alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
      sources.push_back(source);
    }
    if (sources.empty()) {
      error = "the sound device gives no sources to play on";
      return false;
    }
    return true;
  }

  // The buffer of a clip, made on first use; 0 when the clip has no sound or the device refused it.
  ALuint bufferFor(const AudioClipRef& clip) {
    if (!clip || clip->samples().empty()) return 0;
    if (auto it = buffers.find(clip.get()); it != buffers.end()) return it->second.id;
    const std::size_t bytes = clip->samples().size() * sizeof(std::int16_t);
    // OpenAL takes the size in bytes as a signed int. Storing 0 for the clip keeps the warning
    // from repeating.
    if (bytes > std::size_t(INT_MAX)) {
      log::warning("sound {}: too long to play", clip->name());
      buffers.emplace(clip.get(), Buffer{clip, 0});
      return 0;
    }
    ALuint id = 0;
    // Clears any error left by earlier calls, so the check below speaks only for this upload.
    alGetError();
    alGenBuffers(1, &id);
    alBufferData(id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples().data(),
                 ALsizei(bytes), clip->sampleRate());
    if (const ALenum err = alGetError(); err != AL_NO_ERROR) {
      log::warning("sound {}: the sound device refused it ({})", clip->name(), alGetString(err));
      alDeleteBuffers(1, &id);
      id = 0;
    }
    // A refused clip is remembered too, so it is reported once and not retried every play.
    buffers.emplace(clip.get(), Buffer{clip, id});
    return id;
  }

  void apply(ALuint source, const VoiceSettings& s) const {
    alSourcef(source, AL_PITCH, s.pitch);
    alSourcef(source, AL_GAIN, s.gain);
    alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
  }
};

OpenAlBackend::OpenAlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OpenAlBackend::~OpenAlBackend() = default;

std::unique_ptr<OpenAlBackend> OpenAlBackend::openDevice(const std::string& deviceName, std::string& error) {
  auto impl = std::make_unique<Impl>();
  // OpenAL takes null, not an empty name, for the default device.
  impl->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  if (!impl->device) {
    error = deviceName.empty() ? "no sound device" : "no sound device named \"" + deviceName + "\"";
    return nullptr;
  }
  if (!impl->createContext(nullptr, error)) return nullptr;
  const ALCchar* opened = alcGetString(impl->device, ALC_DEVICE_SPECIFIER);
  // The name reported by the device is preferred, as the default was opened without one.
  impl->deviceName = opened ? opened : deviceName;
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(impl)));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::openLoopback(int sampleRate, std::string& error) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    error = "this OpenAL has no loopback device";
    return nullptr;
  }
  // Extension functions are not linked directly; they are looked up at run time, and either
  // pointer may come back null.
  auto openLoopbackDevice =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto impl = std::make_unique<Impl>();
  impl->renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  impl->device = openLoopbackDevice ? openLoopbackDevice(nullptr) : nullptr;
  if (!impl->device || !impl->renderSamples) {
    error = "cannot open a loopback sound device";
    return nullptr;
  }
  impl->loopback = true;
  impl->deviceName = "loopback";
  // Key and value pairs ended by 0. Stereo floats are what render() hands out, so the two must
  // change together.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, sampleRate, 0};
  if (!impl->createContext(attributes, error)) return nullptr;
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(impl)));
}

const std::string& OpenAlBackend::deviceName() const { return impl_->deviceName; }

int OpenAlBackend::voiceCount() const { return int(impl_->sources.size()); }

void OpenAlBackend::start(int voice, const AudioClipRef& clip, const VoiceSettings& settings) {
  impl_->makeCurrent();
  const ALuint source = impl_->sources[std::size_t(voice)];
  // A source refuses a new buffer while it is playing. Stopping first also means that a clip
  // without a buffer still cuts off the old sound and leaves the voice idle.
  alSourceStop(source);
  const ALuint buffer = impl_->bufferFor(clip);
  if (!buffer) return;
  alSourcei(source, AL_BUFFER, ALint(buffer));
  // Set before playing, so the first samples already have the right pitch and gain.
  impl_->apply(source, settings);
  alSourcePlay(source);
}

void OpenAlBackend::stop(int voice) {
  impl_->makeCurrent();
  alSourceStop(impl_->sources[std::size_t(voice)]);
}

void OpenAlBackend::change(int voice, const VoiceSettings& settings) {
  impl_->makeCurrent();
  impl_->apply(impl_->sources[std::size_t(voice)], settings);
}

// Only the playing state counts, so a source that was never started or has run out is free to be
// picked.
bool OpenAlBackend::isPlaying(int voice) const {
  impl_->makeCurrent();
  ALint state = AL_STOPPED;
  alGetSourcei(impl_->sources[std::size_t(voice)], AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void OpenAlBackend::prepare(const AudioClipRef& clip) {
  impl_->makeCurrent();
  // The returned id is not needed; the call is made to fill the buffer table.
  impl_->bufferFor(clip);
}

void OpenAlBackend::render(std::span<float> interleaved) {
  if (!impl_->loopback) return;
  impl_->makeCurrent();
  // The length is given in frames: a span of 512 floats asks for 256 stereo frames.
  impl_->renderSamples(impl_->device, interleaved.data(), ALCsizei(interleaved.size() / 2));
}

}  // namespace eng
