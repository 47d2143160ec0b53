/*
 * Rewrites an MP4 file with extra metadata, without decoding anything. copyStreams opens the
 * source, sets up a matching output and passes every packet across; writeVideoTags gives it a
 * temporary file and swaps that in on success. Input and Output close their files when copyStreams
 * returns, so both are closed before the rename.
 */
#include "engine/record/metadata_remux.h"

#include <system_error>

#include "engine/record/video_encoder.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace eng::detail {
namespace {

struct Input {
  AVFormatContext* c = nullptr;
  ~Input() { avformat_close_input(&c); }
};

struct Output {
  AVFormatContext* c = nullptr;
  // The file has to be closed first, as the context holds the only pointer to it. Either may be
  // missing after an early return.
  ~Output() {
    if (c && c->pb) avio_closep(&c->pb);
    avformat_free_context(c);
  }
};

// Returns false so that a caller can set the error and leave in one statement.
bool failed(std::string& error, const std::string& what, int code) {
  error = what + ": " + ffmpegError(code);
  return false;
}

bool copyStreams(const std::string& from, const std::string& to, const std::map<std::string, std::string>& tags,
                 std::string& error) {
  Input in;
  if (const int r = avformat_open_input(&in.c, from.c_str(), nullptr, nullptr); r < 0)
    return failed(error, "cannot read " + from, r);
  if (const int r = avformat_find_stream_info(in.c, nullptr); r < 0) return failed(error, "cannot read " + from, r);
  Output out;
  // The format is named outright, because it could not be told from a temporary name ending in
  // .tmp.
  if (avformat_alloc_output_context2(&out.c, nullptr, "mp4", to.c_str()) < 0 || !out.c) {
    error = "FFmpeg cannot write MP4 files";
    return false;
  }
  // Streams are added in the source's order, so a packet's stream_index is right on both sides.
  for (unsigned i = 0; i < in.c->nb_streams; ++i) {
    AVStream* s = avformat_new_stream(out.c, nullptr);
    avcodec_parameters_copy(s->codecpar, in.c->streams[i]->codecpar);
    // Zero lets the MP4 muxer choose its own tag for the codec.
    s->codecpar->codec_tag = 0;
    s->time_base = in.c->streams[i]->time_base;
  }
  av_dict_copy(&out.c->metadata, in.c->metadata, 0);
  // Set after the copy, so a new value replaces an old one under the same key.
  for (const auto& [key, value] : tags) av_dict_set(&out.c->metadata, key.c_str(), value.c_str(), 0);
  if (const int r = avio_open(&out.c->pb, to.c_str(), AVIO_FLAG_WRITE); r < 0)
    return failed(error, "cannot write " + to, r);
  // Keys of our own ("name", "score") are kept as they are, not only the muxer's known ones.
  AVDictionary* muxing = nullptr;
  av_dict_set(&muxing, "movflags", "use_metadata_tags", 0);
  const int header = avformat_write_header(out.c, &muxing);
  av_dict_free(&muxing);
  if (header < 0) return failed(error, "cannot write " + to, header);
  AVPacket* packet = av_packet_alloc();
  int r = 0;
  while ((r = av_read_frame(in.c, packet)) >= 0) {
    const AVStream* source = in.c->streams[packet->stream_index];
    // Writing the header may have changed the time base asked for above. A timestamp of 30 at 1/30
    // becomes 15360 at 1/15360.
    av_packet_rescale_ts(packet, source->time_base, out.c->streams[packet->stream_index]->time_base);
    packet->pos = -1;
    // This takes over the packet's data and leaves it blank, so the next read can reuse it without
    // an unref.
    r = av_interleaved_write_frame(out.c, packet);
    if (r < 0) break;
  }
  av_packet_free(&packet);
  // AVERROR_EOF is the normal end of the loop; other codes come from a failed read or write.
  if (r < 0 && r != AVERROR_EOF) return failed(error, "cannot copy " + from, r);
  if (const int t = av_write_trailer(out.c); t < 0 || out.c->pb->error < 0)
    return failed(error, "cannot write " + to, t < 0 ? t : out.c->pb->error);
  return true;
}

}  // namespace

bool writeVideoTags(const std::filesystem::path& file, const std::map<std::string, std::string>& tags,
                    std::string& error) {
  std::filesystem::path temporary = file;
  // Appended to the full name, so the file is in the same folder and the rename stays within one
  // file system.
  temporary += ".tags.tmp";
  std::error_code ec;
  if (!copyStreams(file.string(), temporary.string(), tags, error)) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    // The message is built before remove, which overwrites ec.
    error = "cannot replace " + file.string() + ": " + ec.message();
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace eng::detail
