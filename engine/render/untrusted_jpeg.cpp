// libjpeg reports faults through a jump out of its calls; everything this file keeps alive across
// that jump is made before setjmp, so no object is skipped on the way back.
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>

#include "engine/render/untrusted_picture.h"

namespace eng::detail {
namespace {

// A baseline picture is one scan and a progressive one about ten; a stream of thousands of tiny
// scans makes the decoder redo the whole picture for each (the usual "JPEG bomb").
constexpr int kMaxScans = 100;
// The decoder's own buffers (a progressive picture keeps all its coefficients).
constexpr long kMaxDecoderMemory = 64L << 20;

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void stop(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings mean damaged data (a truncated stream decodes to grey): from outside, refused.
void stopOnWarning(j_common_ptr info, int level) {
  if (level < 0) stop(info);
}

void limitScans(j_common_ptr info) {
  const auto* picture = reinterpret_cast<j_decompress_ptr>(info);
  if (picture->input_scan_number <= kMaxScans) return;
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxScans);
  std::longjmp(errors->jump, 1);
}

}  // namespace

bool decodeUntrustedJpeg(std::span<const std::uint8_t> bytes, const PictureCaps& caps, Image& out, std::string& error) {
  jpeg_decompress_struct picture{};
  JpegErrors errors{};
  jpeg_progress_mgr progress{};
  std::vector<std::uint8_t> pixels;
  picture.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = stop;
  errors.manager.emit_message = stopOnWarning;
  if (setjmp(errors.jump)) {
    error = std::string("broken JPEG picture (") + errors.message + ")";
    jpeg_destroy_decompress(&picture);
    return false;
  }
  jpeg_create_decompress(&picture);
  picture.mem->max_memory_to_use = kMaxDecoderMemory;
  progress.progress_monitor = limitScans;
  picture.progress = &progress;
  jpeg_mem_src(&picture, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&picture, TRUE);
  if (picture.image_width == 0 || picture.image_height == 0 || picture.image_width > JDIMENSION(caps.maxWidth) ||
      picture.image_height > JDIMENSION(caps.maxHeight)) {
    error = oversizeMessage(picture.image_width, picture.image_height, caps);
    jpeg_destroy_decompress(&picture);
    return false;
  }
  picture.out_color_space = caps.channels == 3 ? JCS_EXT_RGB : JCS_EXT_RGBA;
  jpeg_start_decompress(&picture);
  const std::size_t stride = std::size_t(picture.output_width) * std::size_t(caps.channels);
  pixels.resize(stride * picture.output_height);
  while (picture.output_scanline < picture.output_height) {
    JSAMPROW row = pixels.data() + std::size_t(picture.output_scanline) * stride;
    jpeg_read_scanlines(&picture, &row, 1);
  }
  jpeg_finish_decompress(&picture);
  out.width = int(picture.output_width);
  out.height = int(picture.output_height);
  out.channels = caps.channels;
  out.pixels = std::move(pixels);
  out.touch();
  jpeg_destroy_decompress(&picture);
  return true;
}

}  // namespace eng::detail
