#pragma once
// The preferences store: the player's saved profile, a flat map of keys to int, float or string
// values, kept in one JSON file.
//
// File format (stored; fixed): one JSON object whose members are the keys in sorted order, an int
// as a JSON integer, a float as a JSON number with a fraction or an exponent (2.0 is written 2.0
// and reads back as a float), a string as a JSON string.
//
// Durability: every commit writes the whole store to a temp file and renames it over the file, so
// a crash of the process at any moment leaves either the old or the new file. flush() puts the last
// commit on the disk (fsync of the file and its folder); endFrame() does it once for a frame's
// commits. The game's store writes in the background (see writeInBackground), and the app flushes
// it at quit. A file that cannot be read or parsed, or that is far larger than a
// profile ever grows (over kMaxFileBytes, or over kMaxKeys keys), is moved aside
// ("<file>.broken-<timestamp>") and the store starts empty, saying so in the log: kept, such a
// file would be written again whole by every commit.
//
// Temp files carry the process id ("<file>.<pid>.tmp"); loading removes those of processes that
// are gone.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

namespace detail {
class BackgroundWriter;
}

class Prefs {
 public:
  // A profile holds a couple of hundred short keys, some kilobytes.
  static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;
  static constexpr std::size_t kMaxKeys = 2000;

  // Loads the file if present.
  explicit Prefs(std::filesystem::path file);
  // Flushes a commit that was not flushed yet.
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  bool hasKey(std::string_view key) const;
  // A missing key, or a key holding another type, gives the fallback.
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, std::string_view fallback = "") const;

  // A set replaces the key's value and type. The store on disk changes only at commit.
  void setInt(std::string_view key, int value);
  // NaN and infinities have no JSON form: they are refused (logged) and the old value stays.
  void setFloat(std::string_view key, float value);
  // Text is UTF-8; invalid bytes in the key or value are replaced by U+FFFD (logged).
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  void deleteAll();

  // Writes the whole store as a new file and renames it over the old one. A failure logs an error
  // naming the file and keeps the values in memory. Once writeInBackground() was called, the file
  // is written by the store's writer thread instead, and commit returns at once.
  void commit();
  // Puts every commit so far on the disk: flushes the file and its folder, or, writing in the
  // background, waits for the writer.
  void flush();
  // The end of a frame: in the foreground, one flush for all of the frame's commits; in the
  // background nothing, as the writer flushes what it writes.
  void endFrame();
  // From now on commits are written from a thread of the store's own (the game's store does this,
  // so a save never holds up a frame). A kill of the process may then lose the commits of its last
  // moment, never the file: what is on the disk is always a whole store.
  void writeInBackground();

  // While one is alive, commits only take note; the last one to go commits once if any was asked
  // for. Values that belong together (a price paid and what it bought) reach the disk together.
  class CommitTogether {
   public:
    explicit CommitTogether(Prefs& prefs) : prefs_(prefs) { ++prefs_.holding_; }
    ~CommitTogether();
    CommitTogether(const CommitTogether&) = delete;
    CommitTogether& operator=(const CommitTogether&) = delete;

   private:
    Prefs& prefs_;
  };

  const std::filesystem::path& file() const { return file_; }
  std::size_t size() const { return values_.size(); }

  // The file's text for the current values (what commit writes).
  std::string serialize() const;

 private:
  using Value = std::variant<int, float, std::string>;

  void load();
  const Value* find(std::string_view key) const;

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool unflushed_ = false;
  std::unique_ptr<detail::BackgroundWriter> writer_;
  int holding_ = 0;          // live CommitTogether scopes
  bool commitAsked_ = false;  // a commit was asked for while they held it
};

}  // namespace eng
