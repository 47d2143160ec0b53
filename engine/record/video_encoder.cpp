/*
 * Encodes RGBA frames as H.264 and writes them into a fragmented MP4 through FFmpeg. open() builds
 * the whole chain of codec, file, scaler and frame; each write() flips and converts one picture,
 * sends it to the codec and drains the finished packets into the file; finish() flushes the codec
 * and writes the trailer. Everything FFmpeg allocates for a video lives in one Parts object, so
 * dropping it releases the lot, and its presence is what isOpen() reports.
 */
#include "engine/record/video_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace eng::detail {
namespace {

constexpr const char* kCodec = "libx264";

// The options that keep the encoder light beside a game drawing at full speed: the fastest
// preset, no frames held back for look-ahead, and two threads of its own.
AVDictionary* encoderOptions() {
  AVDictionary* options = nullptr;
  av_dict_set(&options, "preset", "ultrafast", 0);
  av_dict_set(&options, "tune", "zerolatency", 0);
  av_dict_set(&options, "threads", "1", 0);
  return options;
}

AVCodecContext* openCodec(glm::ivec2 size, bool globalHeader, std::string& error) {
  // FFmpeg's own chatter stays off the terminal; failures come back as errors with their reason.
  static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
  (void)quiet;
  const AVCodec* codec = avcodec_find_encoder_by_name(kCodec);
  if (!codec) {
    error = "this FFmpeg has no H.264 encoder (libx264)";
    return nullptr;
  }
  AVCodecContext* c = avcodec_alloc_context3(codec);
  c->width = size.x;
  c->height = size.y;
  // One tick is a thirtieth of a second, so a pts of 45 means 1.5 seconds into the video.
  c->time_base = AVRational{1, VideoEncoder::kFramesPerSecond};
  c->framerate = AVRational{VideoEncoder::kFramesPerSecond, 1};
  c->pix_fmt = AV_PIX_FMT_YUV420P;
  c->gop_size = VideoEncoder::kFramesPerSecond;  // a key frame, and so a fragment, every second
  // Without B-frames, packets leave the encoder in the order they are shown.
  c->max_b_frames = 0;
  // MP4 keeps the codec's parameter sets in the file's header instead of repeating them in the
  // stream, so the flag must be set before the codec opens.
  if (globalHeader) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  AVDictionary* options = encoderOptions();
  const int opened = avcodec_open2(c, codec, &options);
  av_dict_free(&options);
  if (opened < 0) {
    error = "the H.264 encoder does not open: " + ffmpegError(opened);
    // This also sets c to null, so the return below reports the failure.
    avcodec_free_context(&c);
  }
  return c;
}

}  // namespace

std::string ffmpegError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

struct VideoEncoder::Parts {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVStream* stream = nullptr;
  SwsContext* scaler = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  glm::ivec2 size{0};
  bool headerWritten = false;

  // Also runs for a half-built Parts when open() gives up early, with some members still null. The
  // file is closed before the format context, since its handle is reached through that context.
  ~Parts() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    if (format && format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
  }
};

VideoEncoder::VideoEncoder() = default;
VideoEncoder::~VideoEncoder() {
  std::string ignored;
  finish(ignored);
}

bool VideoEncoder::available(std::string& error) {
  // A small trial size is enough to learn whether the codec opens; no file is touched.
  AVCodecContext* c = openCodec({64, 64}, false, error);
  if (!c) return false;
  avcodec_free_context(&c);
  return true;
}

bool VideoEncoder::isOpen() const { return p_ != nullptr; }

bool VideoEncoder::open(const std::filesystem::path& file, glm::ivec2 size, std::string& error) {
  // This drops a video still open without writing its trailer, so finish() has to come first.
  p_.reset();
  frames_ = 0;
  // Clearing the lowest bit rounds down to even: 1281 x 721 becomes 1280 x 720, and a side of 1
  // becomes 0 and is refused below.
  const glm::ivec2 even = size & ~1;
  if (even.x < 2 || even.y < 2) {
    error = "a " + std::to_string(size.x) + " x " + std::to_string(size.y) + " picture is too small to record";
    return false;
  }
  auto p = std::make_unique<Parts>();
  p->size = even;
  const std::string name = file.string();
  if (avformat_alloc_output_context2(&p->format, nullptr, "mp4", name.c_str()) < 0 || !p->format) {
    error = "FFmpeg cannot write MP4 files";
    return false;
  }
  p->codec = openCodec(even, (p->format->oformat->flags & AVFMT_GLOBALHEADER) != 0, error);
  if (!p->codec) return false;
  p->stream = avformat_new_stream(p->format, nullptr);
  avcodec_parameters_from_context(p->stream->codecpar, p->codec);
  p->stream->time_base = p->codec->time_base;
  if (const int r = avio_open(&p->format->pb, name.c_str(), AVIO_FLAG_WRITE); r < 0) {
    error = "cannot write " + name + ": " + ffmpegError(r);
    return false;
  }
  AVDictionary* muxing = nullptr;
  // Each key frame starts a new fragment, and the index at the front is written empty at once, so
  // the file can be played without waiting for the trailer.
  av_dict_set(&muxing, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
  const int header = avformat_write_header(p->format, &muxing);
  av_dict_free(&muxing);
  if (header < 0) {
    error = "cannot write " + name + ": " + ffmpegError(header);
    return false;
  }
  p->headerWritten = true;
  p->scaler = sws_getContext(even.x, even.y, AV_PIX_FMT_RGBA, even.x, even.y, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                             nullptr, nullptr, nullptr);
  p->frame = av_frame_alloc();
  p->packet = av_packet_alloc();
  p->frame->format = AV_PIX_FMT_YUV420P;
  p->frame->width = even.x;
  p->frame->height = even.y;
  if (!p->scaler || av_frame_get_buffer(p->frame, 0) < 0) {
    error = "out of memory for the video's frames";
    return false;
  }
  // Handed over only when every step has worked; after a failed open() the encoder is simply not
  // open.
  p_ = std::move(p);
  return true;
}

bool VideoEncoder::write(const std::uint8_t* rgba, glm::ivec2 size, std::int64_t pts, std::string& error) {
  if (!p_) return false;
  // The codec may still hold a reference to the last picture's buffer; this gives the frame a
  // fresh one in that case instead of overwriting it.
  if (av_frame_make_writable(p_->frame) < 0) {
    error = "out of memory for the video's frames";
    return false;
  }
  // Rows arrive from the bottom: start at the top row and step backwards through memory.
  const int stride = size.x * 4;
  // For 1280 x 720 the stride is 5120 bytes and reading starts at 719 * 5120. With an odd height
  // the scaler takes one row fewer, so the bottom row is the one left out.
  const std::uint8_t* top[1] = {rgba + std::ptrdiff_t(size.y - 1) * stride};
  const int strides[1] = {-stride};
  sws_scale(p_->scaler, top, strides, 0, p_->size.y, p_->frame->data, p_->frame->linesize);
  // Must rise from one call to the next; gaps are fine.
  p_->frame->pts = pts;
  if (const int r = avcodec_send_frame(p_->codec, p_->frame); r < 0) {
    error = "the H.264 encoder refused a frame: " + ffmpegError(r);
    return false;
  }
  ++frames_;
  return drain(error);
}

bool VideoEncoder::drain(std::string& error) {
  for (;;) {
    const int r = avcodec_receive_packet(p_->codec, p_->packet);
    // EAGAIN means the codec wants another frame first, and EOF that it is fully flushed. Neither
    // is an error.
    if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
    if (r < 0) {
      error = "the H.264 encoder failed: " + ffmpegError(r);
      return false;
    }
    // Writing the header may change the stream's time base. With 1/15360, for instance, frame 3
    // becomes 3 * 512 = 1536.
    av_packet_rescale_ts(p_->packet, p_->codec->time_base, p_->stream->time_base);
    p_->packet->stream_index = p_->stream->index;
    const int written = av_interleaved_write_frame(p_->format, p_->packet);
    // Output is buffered, so a disk error can show up in pb->error even when the call itself
    // succeeded.
    if (written < 0 || p_->format->pb->error < 0) {
      error = "cannot write the video: " + ffmpegError(written < 0 ? written : p_->format->pb->error);
      return false;
    }
  }
}

bool VideoEncoder::finish(std::string& error) {
  if (!p_) return true;
  bool ok = true;
  if (p_->headerWritten) {
    // A null frame tells the codec that no more will come, so the drain below runs to the end of
    // the stream.
    avcodec_send_frame(p_->codec, nullptr);
    ok = drain(error);
    // The trailer closes the last fragment; after a write error it saves what it still can.
    const int trailer = av_write_trailer(p_->format);
    // An error from the drain is kept, being the earlier cause; the trailer's is reported only if
    // all went well before.
    if (ok && (trailer < 0 || p_->format->pb->error < 0)) {
      error = "cannot finish the video: " + ffmpegError(trailer < 0 ? trailer : p_->format->pb->error);
      ok = false;
    }
  }
  p_.reset();
  return ok;
}

}  // namespace eng::detail
