/*
 * Keeps typed preferences (int, float or string) in a sorted map and stores them as one flat JSON
 * object. The constructor loads the file through a strict SAX reader; a file it cannot use is
 * moved aside and the map starts empty. Setters and getters touch memory only, and commit() turns
 * the whole map into text for the disk. Without a background writer, commit() replaces the file at
 * once and the sync to disk waits for endFrame() or flush(); with one, the text is handed to its
 * thread.
 */
#include "engine/prefs/prefs.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/prefs/background_writer.h"
#include "engine/prefs/safe_file.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

using json = nlohmann::json;

// Replaces every byte sequence that is not well-formed UTF-8 (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF) by U+FFFD. Returns true when the text was already valid.
bool makeValidUtf8(std::string_view in, std::string& out) {
  // Walks the text one sequence at a time: the lead byte gives the length and the range of the
  // second byte, and further bytes must lie in 80..BF. The narrowed ranges shut out overlong forms
  // (E0, F0), surrogates (ED) and values above U+10FFFF (F4).
  out.clear();
  out.reserve(in.size());
  bool valid = true;
  const auto* s = reinterpret_cast<const unsigned char*>(in.data());
  const std::size_t n = in.size();
  std::size_t i = 0;
  while (i < n) {
    unsigned char c = s[i];
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c < 0x80) len = 1;
    else if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c == 0xE0) { len = 3; lo = 0xA0; }
    else if (c >= 0xE1 && c <= 0xEC) len = 3;
    else if (c == 0xED) { len = 3; hi = 0x9F; }
    else if (c >= 0xEE && c <= 0xEF) len = 3;
    else if (c == 0xF0) { len = 4; lo = 0x90; }
    else if (c >= 0xF1 && c <= 0xF3) len = 4;
    else if (c == 0xF4) { len = 4; hi = 0x8F; }
    // A length of 0 marks a byte that cannot start a sequence, such as 80 or C0. A sequence cut
    // off by the end of the text fails here too, before its missing bytes are read.
    bool ok = len > 0 && i + len <= n;
    for (std::size_t k = 1; ok && k < len; ++k) {
      unsigned char b = s[i + k];
      if (k == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) ok = false;
    }
    if (ok) {
      out.append(in.data() + i, len);
      i += len;
    } else {
      out += "\xEF\xBF\xBD";
      valid = false;
      // Only one byte is skipped, so good text right after a broken sequence survives: E2 82 41
      // becomes two U+FFFD and then "A".
      ++i;
    }
  }
  return valid;
}

// With `isValue`, `key` names the key whose value is checked; otherwise the key itself is checked.
std::string validUtf8(std::string_view text, bool isValue, std::string_view key) {
  std::string out;
  // The key is logged in its repaired form, so the log line itself stays valid UTF-8.
  if (!makeValidUtf8(text, out)) {
    if (!isValue)
      log::warning("prefs: the key \"{}\" is not valid UTF-8; invalid bytes were replaced by U+FFFD", out);
    else
      log::warning("prefs: the value of \"{}\" is not valid UTF-8; invalid bytes were replaced by U+FFFD", key);
  }
  return out;
}

// Shortest text that reads back as the same float, always with a fraction or an exponent, and a
// fraction before any exponent: 2 -> "2.0", 1e+20 -> "1.0e+20".
void appendFloat(std::string& out, float value) {
  // The fraction keeps the type across a save: "2" would be read back as an int, and getFloat()
  // would then return its fallback. 64 bytes are ample for the shortest form of a float.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string_view text(buffer, std::size_t(result.ptr - buffer));
  std::size_t e = text.find('e');
  if (text.find('.') != std::string_view::npos) {
    out += text;
  } else if (e == std::string_view::npos) {
    out += text;
    out += ".0";
  } else {
    // Splits at the exponent: "1e+20" gives "1", ".0" and "e+20".
    out += text.substr(0, e);
    out += ".0";
    out += text.substr(e);
  }
}

// A JSON string: quotes, backslashes and control characters escaped, the rest (valid UTF-8, which
// every stored text is) as it is.
void appendString(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  out += '"';
  std::size_t plain = 0;  // start of the run of characters that need no escape
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    // Copies the run before the escaped character in one go; the last run is added after the loop.
    out.append(text.data() + plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += hex[c >> 4];
        out += hex[c & 0xf];
    }
  }
  out.append(text.data() + plain, text.size() - plain);
  out += '"';
}

// Reads the file's JSON with nlohmann's SAX interface, so that a float is read from its own text
// (exactly, without a detour through double) and so that anything but a flat object of ints, floats
// and strings is refused with a reason.
class Loader : public nlohmann::json_sax<json> {
 public:
  std::map<std::string, std::variant<int, float, std::string>, std::less<>> values;
  std::string error;

  bool null() override { return refuse("null"); }
  bool boolean(bool) override { return refuse("a boolean"); }
  // The parser reports negative integers here and the others through number_unsigned(), so both
  // need a range check. -2147483648 is accepted, 2147483648 is refused.
  bool number_integer(number_integer_t v) override {
    if (v < INT_MIN || v > INT_MAX) return refuse(fmt::format("the integer {}, outside the int range", v));
    return put(int(v));
  }
  bool number_unsigned(number_unsigned_t v) override {
    if (v > number_unsigned_t(INT_MAX)) return refuse(fmt::format("the integer {}, outside the int range", v));
    return put(int(v));
  }
  bool number_float(number_float_t, const string_t& text) override {
    float f = 0.0f;
    auto result = std::from_chars(text.data(), text.data() + text.size(), f);
    // The whole token must be used up and fit a float: 1e39 is a valid JSON number but too large,
    // so the file is refused rather than loaded with an infinity.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(f))
      return refuse(fmt::format("the number {}, outside the float range", text));
    return put(f);
  }
  bool string(string_t& v) override { return put(std::move(v)); }
  bool binary(binary_t&) override { return refuse("binary data"); }
  bool start_object(std::size_t) override {
    // The first object is the file itself; one that starts while depth_ is 1 is nested and
    // refused.
    if (depth_ == 0) {
      depth_ = 1;
      return true;
    }
    return refuse("an object");
  }
  bool key(string_t& k) override {
    key_ = std::move(k);
    return true;
  }
  bool end_object() override {
    depth_ = 0;
    return true;
  }
  bool start_array(std::size_t) override { return refuse("an array"); }
  bool end_array() override { return false; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    // Called for malformed JSON only. A refusal stops the parser by returning false, without
    // passing through here, so its own reason is kept.
    error = ex.what();
    return false;
  }

 private:
  bool refuse(std::string_view what) {
    // At depth 0 no key has been read yet, so the message speaks of the file instead of a member.
    if (depth_ == 0)
      error = fmt::format("the file holds {}, not a JSON object", what);
    else
      error = fmt::format("the member \"{}\" is {}, not an int, a float or a string", key_, what);
    return false;
  }
  template <class T>
  bool put(T&& v) {
    if (depth_ == 0) return refuse("a single value");
    // A repeated key keeps its last value and counts once: {"a":1,"a":2} loads a as 2.
    values.insert_or_assign(key_, std::forward<T>(v));
    if (values.size() > Prefs::kMaxKeys) {
      error = fmt::format("it holds more than {} keys, far more than a profile has", Prefs::kMaxKeys);
      return false;
    }
    return true;
  }

  int depth_ = 0;
  std::string key_;
};

}  // namespace

Prefs::Prefs(fs::path file) : file_(std::move(file)) { load(); }

// The writer, if any, writes what is pending before it stops.
Prefs::~Prefs() { flush(); }

// A missing file is a normal first start and returns early. Each other failure sets `error` and
// falls through to the end, where the file is moved aside, so that a later commit does not
// overwrite what it held.
void Prefs::load() {
  values_.clear();
  std::error_code ec;
  // Left by commits that were cut short; the file itself is whole.
  if (int removed = safeFile::removeStaleTemps(file_))
    log::debug("prefs: removed {} unfinished temp file(s) of {}", removed, file_.string());
  auto status = fs::status(file_, ec);
  if (!fs::exists(status)) {
    log::info("prefs: no {} yet, starting with empty preferences", file_.string());
    return;
  }
  std::string text, error;
  if (fs::is_directory(status)) {
    error = "it is a folder";
  } else if (const auto bytes = fs::file_size(file_, ec); !ec && bytes > kMaxFileBytes) {
    error = fmt::format("it is {:.1f} MB, far more than a profile has", double(bytes) / (1 << 20));
  } else if (!safeFile::readWhole(file_, text, error)) {
    error = "cannot read it: " + error;
  } else if (text.empty()) {
    error = "the file is empty";
  } else {
    Loader loader;
    if (json::sax_parse(text, &loader) && loader.error.empty()) {
      // Values are taken over only after the whole file has parsed, so a file that fails halfway
      // leaves no partial set behind.
      values_ = std::move(loader.values);
      log::info("prefs: loaded {} keys from {}", values_.size(), file_.string());
      return;
    }
    error = loader.error.empty() ? std::string("cannot parse it") : loader.error;
  }
  std::string moveError;
  if (auto aside = safeFile::moveAside(file_, moveError)) {
    log::warning("prefs: {} is unusable ({}); kept it as {} and started with empty preferences",
                 file_.string(), error, aside->string());
  } else {
    log::error("prefs: {} is unusable ({}) and could not be kept aside ({}); started with empty preferences",
               file_.string(), error, moveError);
  }
}

const Prefs::Value* Prefs::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool Prefs::hasKey(std::string_view key) const { return find(key) != nullptr; }

// Types are not converted: a key that holds the float 2.0 gives the fallback here, just like a
// missing key.
int Prefs::getInt(std::string_view key, int fallback) const {
  const Value* v = find(key);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) const {
  const Value* v = find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
  const Value* v = find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(fallback);
}

void Prefs::setInt(std::string_view key, int value) {
  values_.insert_or_assign(validUtf8(key, false, {}), value);
}

void Prefs::setFloat(std::string_view key, float value) {
  // JSON has no text for NaN or infinity, and the loader would turn down the whole file over it.
  // The key keeps its earlier value.
  if (!std::isfinite(value)) {
    log::warning("prefs: refused to set \"{}\" to {}, which a preferences file cannot hold", key, value);
    return;
  }
  values_.insert_or_assign(validUtf8(key, false, {}), value);
}

void Prefs::setString(std::string_view key, std::string_view value) {
  // The key is repaired first because the warning about the value names it.
  std::string k = validUtf8(key, false, {});
  std::string v = validUtf8(value, true, k);
  auto it = values_.find(k);
  if (it != values_.end())
    it->second = std::move(v);
  else
    values_.emplace(std::move(k), std::move(v));
}

void Prefs::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void Prefs::deleteAll() { values_.clear(); }

std::string Prefs::serialize() const {
  std::string out;
  // A rough guess at the size, to save reallocations; longer entries just make the string grow.
  out.reserve(64 + values_.size() * 48);
  out += '{';
  bool first = true;
  for (const auto& [key, value] : values_) {
    // The separator goes before each entry, so none trails the last. `first` still being true
    // after the loop means an empty map, which is written as "{}".
    out += first ? "\n  " : ",\n  ";
    first = false;
    appendString(out, key);
    out += ": ";
    if (const int* i = std::get_if<int>(&value)) {
      out += fmt::format_int(*i).c_str();
    } else if (const float* f = std::get_if<float>(&value)) {
      appendFloat(out, *f);
    } else {
      appendString(out, std::get<std::string>(value));
    }
  }
  out += first ? "}\n" : "\n}\n";
  return out;
}

void Prefs::commit() {
  // While a CommitTogether holds commits back, the request is only noted; the values are
  // serialized when the last holder goes, so later changes are included.
  if (holding_ > 0) {
    commitAsked_ = true;
    return;
  }
  if (writer_) {
    // The writer gets a finished copy of the text, so its thread never touches values_. It also
    // flushes and logs failures itself, which is why unflushed_ is not set.
    writer_->write(serialize());
    return;
  }
  std::string error;
  if (!safeFile::writeAtomically(file_, serialize(), false, error)) {
    log::error("prefs: could not save {} ({}); the values stay in memory", file_.string(), error);
    return;
  }
  // The file has been replaced but not yet forced to disk; flush() does that once for however many
  // commits came before it.
  unflushed_ = true;
}

void Prefs::writeInBackground() {
  if (!writer_) writer_ = std::make_unique<detail::BackgroundWriter>(file_);
}

void Prefs::endFrame() {
  // With a writer, flush() would wait for its thread and hold up the frame.
  if (!writer_) flush();
}

Prefs::CommitTogether::~CommitTogether() {
  // Holders may nest: only the one that brings the count to 0 commits, and only if asked. Three
  // commits inside two nested holders cost one write.
  if (--prefs_.holding_ > 0 || !prefs_.commitAsked_) return;
  prefs_.commitAsked_ = false;
  prefs_.commit();
}

void Prefs::flush() {
  // Waits for the background saves first; the sync below concerns only commits made in the
  // foreground.
  if (writer_) writer_->wait();
  if (!unflushed_) return;
  unflushed_ = false;
  std::string error;
  if (!safeFile::syncFileAndFolder(file_, error))
    log::error("prefs: could not flush {} to disk ({})", file_.string(), error);
}

}  // namespace eng
