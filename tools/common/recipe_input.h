#pragma once
// How the content generators start: "TOOL RECIPES.json OUT_DIR", the recipe file read as JSON.
// A wrong command line or a file that cannot be read or parsed is said on stderr, naming the tool
// and the file, and the generator exits with the code given back.
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>
#include <variant>

namespace recipe_input {

struct Input {
  std::filesystem::path recipes;
  std::filesystem::path outDir;
  nlohmann::json json;
};

inline std::variant<Input, int> Read(int argc, char** argv, std::string_view tool) {
  if (argc != 3) {
    fmt::print(stderr, "usage: {} RECIPES.json OUT_DIR\n", tool);
    return 2;
  }
  Input input{argv[1], argv[2], {}};
  std::ifstream in(input.recipes, std::ios::binary);
  if (!in) {
    fmt::print(stderr, "{}: cannot read {}\n", tool, input.recipes.string());
    return 1;
  }
  try {
    input.json = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {  // out_of_range too: a number like 1e400
    fmt::print(stderr, "{}: {}: is not valid JSON: {}\n", tool, input.recipes.string(), e.what());
    return 1;
  }
  return input;
}

}  // namespace recipe_input
