/*
 * Builds a form body by appending each pair to one string, escaping names and values through the
 * same byte-wise routine.
 */
#include "engine/net/form_body.h"

namespace eng::net {
namespace {

// Only these bytes pass unescaped, whatever locale the process runs in.
bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
         c == '.' || c == '_';
}

void appendEncoded(std::string& out, const std::string& text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  for (const char c : text) {
    if (isUnreserved(c)) {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // Goes through unsigned, as a byte above 0x7f may be negative as a char and would index
      // outside the table; 0xE9 becomes %E9.
      const auto byte = static_cast<unsigned char>(c);
      out += hex[byte >> 4];
      out += hex[byte & 0x0f];
    }
  }
}

}  // namespace

std::string encodeForm(const FormFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    appendEncoded(out, name);
    out += '=';
    appendEncoded(out, value);
  }
  return out;
}

}  // namespace eng::net
