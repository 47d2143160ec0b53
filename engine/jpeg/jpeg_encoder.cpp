/*
 * Compresses an image into a byte vector with libjpeg. The constructor wires the error and
 * destination callbacks into one compressor, which encode then reuses: it sets the parameters,
 * feeds the rows in one at a time and lets the callbacks size the caller's vector. A libjpeg error
 * leaves that sequence through jumpBack and lands at the setjmp in encode, which resets the
 * compressor for the next picture.
 */
#include "engine/jpeg/jpeg_encoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "engine/base/log.h"

namespace eng {
namespace {

constexpr std::size_t kChunk = 4096;

// libjpeg reports a fault by calling error_exit, which must not return: it jumps back to encode.
struct ErrorManager {
  // Has to stay the first member: libjpeg passes back a pointer to it, which jumpBack casts to the
  // whole struct.
  jpeg_error_mgr base;
  std::jmp_buf back;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  info->err->format_message(info, message);
  log::warning("jpeg: {}", message);
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->back, 1);
}

// Writes the compressed bytes straight into the caller's vector, which keeps its capacity.
struct VectorDestination {
  // First for the same reason: the callbacks cast info->dest back to VectorDestination.
  jpeg_destination_mgr base;
  std::vector<std::uint8_t>* out = nullptr;
};

void startDestination(j_compress_ptr info) {
  auto* d = reinterpret_cast<VectorDestination*>(info->dest);
  d->out->resize(kChunk);
  d->base.next_output_byte = d->out->data();
  d->base.free_in_buffer = d->out->size();
}

// Called when the buffer is full, so its whole size counts as used. Resizing may move the bytes,
// hence the fresh pointer: 4096 full bytes become 8192, with writing resumed at offset 4096.
boolean growDestination(j_compress_ptr info) {
  auto* d = reinterpret_cast<VectorDestination*>(info->dest);
  const std::size_t used = d->out->size();
  d->out->resize(used * 2);
  d->base.next_output_byte = d->out->data() + used;
  d->base.free_in_buffer = d->out->size() - used;
  return TRUE;
}

// Trims the unused tail, so 8192 bytes with 3000 free end as 5192.
void finishDestination(j_compress_ptr info) {
  auto* d = reinterpret_cast<VectorDestination*>(info->dest);
  d->out->resize(d->out->size() - d->base.free_in_buffer);
}

bool usable(const Image& image) {
  return image.width > 0 && image.height > 0 && (image.channels == 1 || image.channels == 3 || image.channels == 4) &&
         image.pixels.size() == std::size_t(image.width) * std::size_t(image.height) * std::size_t(image.channels);
}

}  // namespace

struct JpegEncoder::State {
  jpeg_compress_struct info{};
  ErrorManager errors{};
  VectorDestination destination{};
  std::vector<std::uint8_t> row;  // one RGBA row without its alpha
};

JpegEncoder::JpegEncoder() : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.info.err = jpeg_std_error(&s.errors.base);
  s.errors.base.error_exit = jumpBack;
  jpeg_create_compress(&s.info);
  s.destination.base.init_destination = startDestination;
  s.destination.base.empty_output_buffer = growDestination;
  s.destination.base.term_destination = finishDestination;
  s.info.dest = &s.destination.base;
}

JpegEncoder::~JpegEncoder() { jpeg_destroy_compress(&state_->info); }

bool JpegEncoder::encode(const Image& image, std::vector<std::uint8_t>& out, int quality) {
  out.clear();
  if (!usable(image)) return false;
  State& s = *state_;
  s.destination.out = &out;
  // setjmp gives 0 on the way in and 1 when jumpBack returns here. The abort keeps the compressor
  // usable, and clearing drops a half-written picture.
  if (setjmp(s.errors.back)) {
    jpeg_abort_compress(&s.info);
    out.clear();
    return false;
  }
  s.info.image_width = JDIMENSION(image.width);
  s.info.image_height = JDIMENSION(image.height);
  s.info.input_components = image.channels == 1 ? 1 : 3;
  s.info.in_color_space = image.channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&s.info);
  jpeg_set_quality(&s.info, quality < 1 ? 1 : quality > 100 ? 100 : quality, TRUE);
  jpeg_start_compress(&s.info, TRUE);
  const std::size_t stride = std::size_t(image.width) * std::size_t(image.channels);
  if (image.channels == 4) s.row.resize(std::size_t(image.width) * 3);
  // jpeg_write_scanlines advances next_scanline, which both ends the loop and picks the source
  // row.
  while (s.info.next_scanline < s.info.image_height) {
    const std::uint8_t* source = image.pixels.data() + stride * s.info.next_scanline;
    if (image.channels == 4) {
      // Packs four bytes into three: pixel 1 is read from source[4..6] and lands in row[3..5].
      for (int x = 0; x < image.width; ++x)
        for (int c = 0; c < 3; ++c) s.row[std::size_t(x * 3 + c)] = source[x * 4 + c];
      source = s.row.data();
    }
    JSAMPROW row = const_cast<JSAMPROW>(source);
    jpeg_write_scanlines(&s.info, &row, 1);
  }
  jpeg_finish_compress(&s.info);
  return true;
}

bool encodeJpeg(const Image& image, std::vector<std::uint8_t>& out, int quality) {
  JpegEncoder encoder;
  return encoder.encode(image, out, quality);
}

}  // namespace eng
