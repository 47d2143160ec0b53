/*
 * Assembles an upload body in memory: first a check of the files' content types, then a boundary,
 * then one part per field and per file, and last the closing boundary. The same boundary goes into
 * the returned content type, which has to be sent with the body for a server to split it.
 */
#include "engine/net/multipart_body.h"

#include <fmt/format.h>

#include <random>
#include <string_view>

namespace eng::net {
namespace {

std::string makeBoundary() {
  static constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // The generator is seeded once and kept between calls without a lock, so encoding belongs on one
  // thread.
  static std::mt19937_64 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string boundary = "----FormBoundary";
  for (int i = 0; i < 24; ++i) boundary += alphabet[pick(random)];
  return boundary;
}

// A quote or a line break in a name would end the header early; browsers write them
// percent-encoded, and servers read them back that way.
std::string quotedHeaderValue(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') {
      out += "%22";
    } else if (c == '\r') {
      out += "%0D";
    } else if (c == '\n') {
      out += "%0A";
    } else {
      out += c;
    }
  }
  return out + '"';
}

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

MultipartEncoding encodeMultipart(const FormFields& fields, const std::vector<FilePart>& files) {
  for (const auto& file : files) {
    // The type goes into the header as it is, unlike the names, so a line break in it would start
    // a header line of its own.
    if (hasLineBreak(file.contentType)) {
      return {std::nullopt,
              fmt::format("the content type of file part {} contains a line break", quotedHeaderValue(file.name))};
    }
  }

  const auto boundary = makeBoundary();
  std::string body;
  for (const auto& [name, value] : fields) {
    body += fmt::format("--{}\r\nContent-Disposition: form-data; name={}\r\n\r\n", boundary, quotedHeaderValue(name));
    body += value;
    body += "\r\n";
  }
  for (const auto& file : files) {
    body += fmt::format("--{}\r\nContent-Disposition: form-data; name={}; filename={}\r\nContent-Type: {}\r\n\r\n",
                        boundary, quotedHeaderValue(file.name), quotedHeaderValue(file.filename),
                        file.contentType.empty() ? "application/octet-stream" : file.contentType);
    body.append(file.bytes.begin(), file.bytes.end());
    body += "\r\n";
  }
  // The two dashes at the end mark the last boundary. Without fields or files this line is the
  // whole body.
  body += fmt::format("--{}--\r\n", boundary);
  return {MultipartBody{fmt::format("multipart/form-data; boundary={}", boundary), std::move(body)}, {}};
}

}  // namespace eng::net
