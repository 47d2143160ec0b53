// Reading WAV files: the PCM layouts games ship, and files that must be refused with a reason.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/wav_reader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// WAV files are built in memory, byte by byte, and handed to `eng::decodeWav`, so each case can be
// sound or broken in one chosen way. The number writers feed the format and sample builders, whose
// bytes become chunk bodies, and `riff` joins the chunks in the order given. Numbers are stored
// low byte first, as RIFF requires. One test compares the decoded rate, channels and samples, the
// other the error text.
void put16(Bytes& b, unsigned v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}
void put32(Bytes& b, std::uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}

// `id` must have at least four characters, as four are copied, which is why "fmt " ends in a
// space. A `claimedSize` of 0xffffffff means the body's real size is written.
struct Chunk {
  const char* id;
  Bytes body;
  // A chunk header may claim more than follows, as in a truncated file.
  std::uint32_t claimedSize = 0xffffffff;
};

Bytes riff(const std::vector<Chunk>& chunks) {
  // The four zeros hold the place of the total size, known only once every chunk has been added.
  Bytes b{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  for (const Chunk& c : chunks) {
    b.insert(b.end(), c.id, c.id + 4);
    put32(b, c.claimedSize != 0xffffffff ? c.claimedSize : std::uint32_t(c.body.size()));
    b.insert(b.end(), c.body.begin(), c.body.end());
    // The pad byte keeps the next chunk on an even offset and is not counted in the chunk's size:
    // a body of 3 bytes is written as size 3 but takes up 4.
    if (c.body.size() % 2) b.push_back(0);
  }
  // The RIFF size leaves out the first 8 bytes, the tag and the size field itself. It is taken
  // from the bytes really written, so a false `claimedSize` does not alter it.
  const auto size = std::uint32_t(b.size() - 8);
  std::memcpy(&b[4], &size, 4);
  return b;
}

// A negative `blockAlign` means work it out: 16-bit stereo gives 2 * 16 / 8 = 4 bytes per frame.
// Passing a value allows a header that contradicts itself.
Bytes fmtBody(unsigned tag, unsigned channels, std::uint32_t rate, unsigned bits, int blockAlign = -1) {
  Bytes b;
  const unsigned align = blockAlign >= 0 ? unsigned(blockAlign) : channels * bits / 8;
  put16(b, tag);
  put16(b, channels);
  put32(b, rate);
  put32(b, rate * align);
  put16(b, align);
  put16(b, bits);
  return b;
}

// Tag 0xFFFE says that the real format stands in the extension. Its 22 bytes are 2 for valid bits,
// 4 for the channel mask and 16 for the GUID, whose first two bytes carry the format tag.
Bytes extensibleFmt(unsigned channels, std::uint32_t rate, unsigned bits, unsigned subFormat) {
  Bytes b = fmtBody(0xFFFE, channels, rate, bits);
  put16(b, 22);    // extension size
  put16(b, bits);  // valid bits
  put32(b, 0);     // channel mask
  put16(b, subFormat);
  for (int i = 0; i < 14; ++i) b.push_back(0);  // rest of the GUID
  return b;
}

Bytes samples16(std::initializer_list<int> values) {
  Bytes b;
  // The casts keep the two's complement bits, so -1 is written as FF FF and -32768 as 00 80.
  for (int v : values) put16(b, unsigned(std::uint16_t(std::int16_t(v))));
  return b;
}

TEST(WavReader, ReadsThePcmLayoutsGamesShip) {
  struct Case {
    const char* what;
    Bytes file;
    int rate;
    int channels;
    std::vector<std::int16_t> samples;
  };
  // An 8-bit value v is expected as (v - 128) * 256, so 255 gives 32512 and 0 gives -32768. In the
  // half-frame case a stereo frame takes 4 bytes, so the fifth byte is left over. An empty data
  // chunk is a valid sound with no samples.
  const std::vector<Case> cases = {
      {"16-bit mono", riff({{"fmt ", fmtBody(1, 1, 22050, 16)}, {"data", samples16({0, 1000, -32768, 32767})}}), 22050, 1,
       {0, 1000, -32768, 32767}},
      {"16-bit stereo", riff({{"fmt ", fmtBody(1, 2, 44100, 16)}, {"data", samples16({1, -1, 2, -2})}}), 44100, 2,
       {1, -1, 2, -2}},
      // 8-bit samples are unsigned around 128.
      {"8-bit mono", riff({{"fmt ", fmtBody(1, 1, 11025, 8)}, {"data", Bytes{128, 255, 0}}}), 11025, 1,
       {0, 127 * 256, -128 * 256}},
      {"extensible header", riff({{"fmt ", extensibleFmt(1, 48000, 16, 1)}, {"data", samples16({5, 6})}}), 48000, 1, {5, 6}},
      // Odd-sized chunks are padded; a reader that forgets the pad byte loses the data chunk.
      {"odd chunks before the data",
       riff({{"fmt ", fmtBody(1, 1, 8000, 16)}, {"LIST", Bytes{'a', 'b', 'c'}}, {"data", samples16({7})}}), 8000, 1, {7}},
      {"data before fmt", riff({{"data", samples16({3, 4})}, {"fmt ", fmtBody(1, 1, 8000, 16)}}), 8000, 1, {3, 4}},
      // A partial frame at the end is dropped, not read past the end.
      {"trailing half frame", riff({{"fmt ", fmtBody(1, 2, 8000, 16)}, {"data", Bytes{1, 0, 2, 0, 9}}}), 8000, 2, {1, 2}},
      {"no samples", riff({{"fmt ", fmtBody(1, 1, 8000, 16)}, {"data", Bytes{}}}), 8000, 1, {}},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto sound = eng::decodeWav(c.file, error);
    // This has to be an assertion that ends the test, since the lines below read through the
    // result.
    ASSERT_TRUE(sound) << c.what << ": " << error;
    EXPECT_EQ(sound->sampleRate, c.rate) << c.what;
    EXPECT_EQ(sound->channels, c.channels) << c.what;
    EXPECT_EQ(sound->samples, c.samples) << c.what;
  }
}

TEST(WavReader, RefusesBrokenFilesSayingWhatIsWrong) {
  struct Case {
    const char* what;
    Bytes file;
    const char* message;
  };
  const Bytes pcm = fmtBody(1, 1, 8000, 16);
  // Apart from the field being tested the cases are kept whole: the 6-channel file has 12 bytes,
  // exactly one frame. That way the message can be tied to one cause. The file cut short claims
  // 400 bytes and holds 4.
  const std::vector<Case> cases = {
      {"empty", Bytes{}, "not a RIFF/WAVE file"},
      {"another format", Bytes{'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a RIFF/WAVE file"},
      {"no fmt", riff({{"data", samples16({1})}}), "no fmt chunk"},
      {"no data", riff({{"fmt ", pcm}}), "no data chunk"},
      {"short fmt", riff({{"fmt ", Bytes{1, 0, 1, 0}}, {"data", samples16({1})}}), "fmt chunk is 4 bytes"},
      {"float samples", riff({{"fmt ", fmtBody(3, 1, 8000, 32)}, {"data", Bytes(8)}}), "sample format 3 is not PCM"},
      {"extensible float", riff({{"fmt ", extensibleFmt(1, 8000, 32, 3)}, {"data", Bytes(8)}}), "sample format 3"},
      {"24-bit", riff({{"fmt ", fmtBody(1, 1, 8000, 24)}, {"data", Bytes(6)}}), "24-bit samples"},
      {"surround", riff({{"fmt ", fmtBody(1, 6, 8000, 16)}, {"data", Bytes(12)}}), "6 channels"},
      {"no rate", riff({{"fmt ", fmtBody(1, 1, 0, 16)}, {"data", Bytes(2)}}), "sample rate 0"},
      {"bad block align", riff({{"fmt ", fmtBody(1, 2, 8000, 16, 3)}, {"data", Bytes(4)}}), "block align 3"},
      {"cut short", riff({{"fmt ", pcm}, {"data", samples16({1, 2}), 400}}), "\"data\" chunk is cut short (4 of 400"},
      // A size near 4 GiB must not wrap the bounds check round to a small number.
      {"huge chunk size", riff({{"fmt ", pcm}, {"data", samples16({1}), 0xfffffff0u}}), "cut short"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(eng::decodeWav(c.file, error)) << c.what;
    // Only part of the message is matched, so the wording around it can change without breaking
    // the test.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": got \"" << error << "\"";
  }
}

}  // namespace
