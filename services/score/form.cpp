/*
 * Splits a form body into decoded name and value pairs and looks them up by name. Form::parse
 * keeps the pairs in the order they came, repeats included, and single later tells a lone field
 * from a repeated one.
 */
#include "services/score/form.h"

namespace score {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      // For "%21" this is 2 * 16 + 1 = 33, the character '!'.
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

Form Form::parse(std::string_view body) {
  Form form;
  while (!body.empty()) {
    const std::size_t amp = body.find('&');
    const std::string_view pair = body.substr(0, amp);
    body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
    if (pair.empty()) continue;
    // Splitting comes before decoding, so an escaped "%26" or "%3D" stays part of the text. Only
    // the first '=' separates: "a=b=c" gives "b=c".
    const std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos)
      form.fields_.emplace_back(decode(pair), std::string{});
    else
      form.fields_.emplace_back(decode(pair.substr(0, eq)), decode(pair.substr(eq + 1)));
  }
  return form;
}

// `value` is left alone when the field is missing, and holds the first occurrence when it is
// repeated.
Form::Lookup Form::single(std::string_view name, std::string& value) const {
  Lookup result = Lookup::missing;
  for (const auto& [key, text] : fields_) {
    if (key != name) continue;
    if (result == Lookup::found) return Lookup::repeated;
    result = Lookup::found;
    value = text;
  }
  return result;
}

std::string describeLookup(std::string_view name, Form::Lookup lookup) {
  return std::string(name) + (lookup == Form::Lookup::repeated ? " is repeated" : " is missing");
}

}  // namespace score
