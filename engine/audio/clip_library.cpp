/*
 * Turns clip names into shared clips. A name is checked, looked up in a cache tied to the current
 * content folder, then searched for on disk and decoded by its extension. Damaged files become
 * silent clips, while unknown names give null, which field loading turns into a content error.
 */
#include "engine/audio/clip_library.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/audio/audio_system.h"
#include "engine/audio/ogg_reader.h"
#include "engine/audio/wav_reader.h"
#include "engine/base/log.h"
#include "engine/content/content.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

struct Library {
  fs::path root;
  std::map<std::string, AudioClipRef, std::less<>> clips;
};

Library& library() {
  static Library lib;
  // Clips belong to one content folder; a game (or test) on another folder starts afresh.
  if (lib.root != contentRoot()) {
    // Clearing drops only the library's own references; clips still held elsewhere stay alive.
    lib.root = contentRoot();
    lib.clips.clear();
  }
  return lib;
}

// Only the file's side is lowered, so `ext` must be given in lower case: "Theme.OGG" matches
// ".ogg".
bool hasExtension(const fs::path& file, std::string_view ext) {
  std::string e = file.extension().string();
  for (char& c : e) c = char(std::tolower(static_cast<unsigned char>(c)));
  return e == ext;
}

}  // namespace

std::vector<fs::path> soundFolders() {
  std::vector<fs::path> folders{contentRoot() / "sounds"};
#ifdef VELLORAN_GENERATED_SOUNDS_DIR
  folders.emplace_back(VELLORAN_GENERATED_SOUNDS_DIR);
#endif
  return folders;
}

// Refusing a leading dot rules out ".." as well as hidden files; the colon rules out drive
// prefixes.
bool isPlainClipName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
  return true;
}

AudioClipRef loadClipFile(const fs::path& file, std::string name) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log::warning("sound {}: cannot be read; it plays as silence", file.string());
    return AudioClip::silent(std::move(name));
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  const auto decoded = hasExtension(file, ".ogg") ? decodeOgg(bytes, error) : decodeWav(bytes, error);
  if (!decoded) {
    log::warning("sound {}: {}; it plays as silence", file.string(), error);
    return AudioClip::silent(std::move(name));
  }
  return std::make_shared<const AudioClip>(std::move(name), decoded->sampleRate, decoded->channels,
                                           std::move(decoded->samples));
}

AudioClipRef findClip(std::string_view name) {
  if (!isPlainClipName(name)) return nullptr;
  Library& lib = library();
  if (auto it = lib.clips.find(name); it != lib.clips.end()) return it->second;
  // The folder counts before the extension: an .ogg in the content's folder wins over a .wav of
  // that name in the generated one.
  for (const fs::path& folder : soundFolders()) {
    for (const char* ext : {".wav", ".ogg"}) {
      const fs::path file = folder / (std::string(name) + ext);
      // With an error code the check reports failure as false instead of throwing.
      std::error_code ec;
      if (!fs::is_regular_file(file, ec)) continue;
      AudioClipRef clip = loadClipFile(file, std::string(name));
      lib.clips.emplace(std::string(name), clip);
      return clip;
    }
  }
  return nullptr;
}

void FieldTraits<AudioClipRef>::load(AudioClipRef& out, const Json& j, LoadContext&) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  if (!j.is_string()) throw FieldError("expected a sound name in quotes, or null");
  const std::string name = j.get<std::string>();
  // Checked before the search, because findClip() answers null for a bad name and a missing file
  // alike, and the two need different messages.
  if (!isPlainClipName(name))
    throw FieldError("\"" + name + "\" is not a sound name: name a sound such as \"EatCoin\", without folders");
  out = findClip(name);
  if (!out)
    throw FieldError("no sound \"" + name + "\": expected sounds/" + name + ".wav or sounds/" + name +
                     ".ogg in the content, or a recipe of that name in sounds/recipes.json");
  // Hands the clip to the device now, so its first play costs nothing in the frame.
  if (AudioSystem* audio = AudioSystem::current()) audio->prepare(out);
}

}  // namespace eng
