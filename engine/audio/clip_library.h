#pragma once
// Finding sound clips by name. A name is looked up as NAME.wav, then NAME.ogg, in the content's
// sounds/ folder first and then in the sounds the build generated from content/sounds/recipes.json.
// Each clip is read once per content folder and shared from then on.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace eng {

// Reads a WAV or OGG file into a clip. A file that cannot be used is named in one log line and
// gives a silent clip of that name, so a bad sound never stops the game.
AudioClipRef loadClipFile(const std::filesystem::path& file, std::string name);

// The clip of that name, or null when no sound folder has it (or the name is not a plain name).
AudioClipRef findClip(std::string_view name);

// A plain file name without folders, so content cannot reach outside the sound folders.
bool isPlainClipName(std::string_view name);

// The folders searched, in order.
std::vector<std::filesystem::path> soundFolders();

}  // namespace eng
