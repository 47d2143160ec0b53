#pragma once
// Reading the language files: content/languages/XX.json per language, one member per text key (a
// text) or list of lists (an array of texts, one per item).
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace language_files {

using Texts = std::vector<std::string>;

// Every key with one entry per language.
struct Table {
  std::map<std::string, Texts, std::less<>> texts;
  std::map<std::string, std::vector<Texts>, std::less<>> items;
};

// Every key, its entries empty.
Table Empty(std::size_t languages);

// Texts written in the files as "{name}" that the build fills in, for every language alike.
using Placeholders = std::vector<std::pair<std::string, std::string>>;

// Reads folder/CODE.json for each code, the first being English. Anything wrong with English
// throws eng::ContentError naming the file and the key. Anything wrong in another file is returned
// as one line naming the file and the key, and that entry keeps the English text.
std::vector<std::string> Read(const std::filesystem::path& folder, const std::vector<std::string>& codes,
                              const Placeholders& placeholders, Table& table);

}  // namespace language_files
