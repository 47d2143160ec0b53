/*
 * Loads the JSON files of all languages into a Table whose keys and list lengths are fixed at
 * compile time by kShapes. Read takes English first and puts it into the slots of all languages;
 * the other files then overwrite only the slots whose entries pass the same checks, so a refused
 * entry needs no repair. Placeholders are replaced last, over the whole table. The table handed to
 * Read must already have the shape Empty builds for the same number of languages, because put
 * writes into existing slots and creates none.
 */
#include "localisation/language_files.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/content/content.h"
#include "engine/content/content_error.h"
#include "localisation/all_languages_keys.h"

namespace language_files {
namespace {

using eng::Json;

struct Shape {
  std::string_view key;
  std::size_t items;  // 0 for a plain text
};

// A key added to either macro list is at once required in the English file, and is reported as
// missing for each other language until its file has it too.
constexpr Shape kShapes[] = {
#define VELLORAN_TEXT_SHAPE(key) {#key, 0},
    VELLORAN_TEXT_KEYS(VELLORAN_TEXT_SHAPE)
#undef VELLORAN_TEXT_SHAPE
#define VELLORAN_ITEM_SHAPE(key, count) {#key, count},
        VELLORAN_TEXT_ITEM_KEYS(VELLORAN_ITEM_SHAPE)
#undef VELLORAN_ITEM_SHAPE
};

// A blank text counts as a fault, so an entry left empty in a translation shows English and not an
// empty label.
bool isText(const Json& j) { return j.is_string() && !j.get_ref<const std::string&>().empty(); }

// What is wrong with one entry, or nothing.
std::string faultOf(const Json& entry, const Shape& shape) {
  if (shape.items == 0) return isText(entry) ? "" : "expected a text in quotes that is not empty";
  // The length must match exactly: where 3 items are expected, lists of 2 and 4 are both refused.
  // put relies on this when it indexes the items.
  if (!entry.is_array() || entry.size() != shape.items)
    return fmt::format("expected a list of {} texts, one per item", shape.items);
  for (std::size_t i = 0; i < entry.size(); ++i)
    if (!isText(entry[i])) return fmt::format("item {} is not a text or is empty", i);
  return "";
}

bool isKey(std::string_view name) {
  for (const Shape& s : kShapes)
    if (s.key == name) return true;
  return false;
}

void put(Table& table, const Shape& shape, const Json& entry, std::size_t language) {
  if (shape.items == 0) {
    // The key is looked up without an end check, so it has to be in the table already; get relies
    // on faultOf having confirmed the type.
    table.texts.find(shape.key)->second[language] = entry.get<std::string>();
    return;
  }
  auto& items = table.items.find(shape.key)->second;
  for (std::size_t i = 0; i < shape.items; ++i) items[i][language] = entry[i].get<std::string>();
}

void fillIn(std::string& text, const Placeholders& placeholders) {
  // The search goes on behind the inserted value, so a value containing its own name cannot loop
  // forever: replacing "{a}" at 0 by "x{a}" continues at 4. Pairs are applied in order, so a later
  // name is also replaced inside an earlier value.
  for (const auto& [name, value] : placeholders)
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
      text.replace(at, name.size(), value);
}

// English has nothing to fall back on: every fault stops the start.
void readEnglish(const std::filesystem::path& file, const std::string& shownAs, std::size_t languages, Table& table) {
  const Json json = eng::Content::readJsonFile(file, shownAs);
  if (!json.is_object()) throw eng::ContentError(shownAs, "", "expected an object of text keys");
  for (const auto& [name, entry] : json.items())
    if (!isKey(name)) throw eng::ContentError(shownAs, "/" + name, "not a key of the language table");
  for (const Shape& shape : kShapes) {
    const auto it = json.find(shape.key);
    if (it == json.end()) throw eng::ContentError(shownAs, "/" + std::string(shape.key), "the key is missing");
    if (std::string fault = faultOf(*it, shape); !fault.empty())
      throw eng::ContentError(shownAs, "/" + std::string(shape.key), fault);
    // With three languages, one English text lands in slots 0, 1 and 2.
    for (std::size_t language = 0; language < languages; ++language) put(table, shape, *it, language);
  }
}

void readOther(const std::filesystem::path& file, const std::string& shownAs, std::size_t language, Table& table,
               std::vector<std::string>& problems) {
  const auto problem = [&](std::string_view key, std::string_view what) {
    problems.push_back(fmt::format("{}: /{}: {}; showing English", shownAs, key, what));
  };
  Json json;
  try {
    json = eng::Content::readJsonFile(file, shownAs);
  } catch (const eng::ContentError& e) {
    // One line stands for the whole file here; the return leaves every slot of this language in
    // English.
    problems.push_back(std::string(e.what()) + "; showing English");
    return;
  }
  if (!json.is_object()) return problem("", "expected an object of text keys");
  // An unknown key is reported and otherwise ignored, as the loop below asks only for the keys in
  // kShapes.
  for (const auto& [name, entry] : json.items())
    if (!isKey(name)) problem(name, "not a key of the language table");
  for (const Shape& shape : kShapes) {
    const auto it = json.find(shape.key);
    if (it == json.end()) {
      problem(shape.key, "the key is missing");
      continue;
    }
    // One bad item refuses the whole list, so a list never mixes English and translated items.
    if (std::string fault = faultOf(*it, shape); !fault.empty()) {
      problem(shape.key, fault);
      continue;
    }
    put(table, shape, *it, language);
  }
}

}  // namespace

// List keys are indexed by item first, then by language: a key of 3 items in 2 languages gets 3
// Texts of 2 empty strings each.
Table Empty(std::size_t languages) {
  Table table;
  for (const Shape& shape : kShapes) {
    if (shape.items == 0)
      table.texts.emplace(shape.key, Texts(languages));
    else
      table.items.emplace(shape.key, std::vector<Texts>(shape.items, Texts(languages)));
  }
  return table;
}

std::vector<std::string> Read(const std::filesystem::path& folder, const std::vector<std::string>& codes,
                              const Placeholders& placeholders, Table& table) {
  std::vector<std::string> problems;
  const auto shownAs = [](const std::string& code) { return "languages/" + code + ".json"; };
  // codes must hold at least the English code. A code's position in codes is the language index of
  // its slots.
  readEnglish(folder / (codes[0] + ".json"), shownAs(codes[0]), codes.size(), table);
  for (std::size_t language = 1; language < codes.size(); ++language)
    readOther(folder / (codes[language] + ".json"), shownAs(codes[language]), language, table, problems);
  // This has to wait until all files are read, so that English texts standing in for missing
  // translations are filled in as well.
  for (auto& [key, texts] : table.texts)
    for (std::string& text : texts) fillIn(text, placeholders);
  for (auto& [key, items] : table.items)
    for (Texts& texts : items)
      for (std::string& text : texts) fillIn(text, placeholders);
  return problems;
}

}  // namespace language_files
