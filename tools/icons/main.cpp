// velloran-icons RECIPES.json OUT_DIR: draws a PNG for each icon recipe (the icon "icons/coin" is
// OUT_DIR/icons/coin.png). A recipe it cannot draw stops it with the icon and the field named,
// and nothing is written, so the build stops with that message.
#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "engine/render/image_codec.h"
#include "tools/common/recipe_input.h"
#include "tools/icons/painter.h"
#include "tools/icons/recipe.h"

namespace {

// Whether the picture's border rows and columns hold more than a faint shadow: shapes that reach
// the edge have their outline or shadow cut off.
bool reachesTheEdge(const eng::Image& image) {
  constexpr std::uint8_t kFaint = 64;
  const int last = image.width - 1;
  for (int i = 0; i <= last; ++i)
    for (auto [x, y] : {std::pair{i, 0}, std::pair{i, last}, std::pair{0, i}, std::pair{last, i}})
      if (image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4 + 3] > kFaint) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const auto read = recipe_input::Read(argc, argv, "velloran-icons");
  if (const int* failed = std::get_if<int>(&read)) return *failed;
  const auto& [recipes, outDir, json] = std::get<recipe_input::Input>(read);
  const std::string file = recipes.filename().string();
  icongen::RecipeBook book;
  try {
    book = icongen::parseRecipes(json);
  } catch (const icongen::RecipeError& e) {
    fmt::print(stderr, "velloran-icons: {}: {}\n", recipes.string(), e.what());
    return 1;
  }

  for (const auto& icon : book.icons) {
    const std::filesystem::path target = outDir / (icon.name + ".png");
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) {
      fmt::print(stderr, "velloran-icons: cannot create {}: {}\n", target.parent_path().string(), ec.message());
      return 1;
    }
    const eng::Image picture = icongen::paintIcon(icon, book.size);
    if (reachesTheEdge(picture))
      fmt::print(stderr, "velloran-icons: {}: icon \"{}\": reaches the edge of its picture, so its outline or "
                 "shadow is cut off; keep its shapes further inside the 100-unit box\n", file, icon.name);
    std::string error;
    if (!eng::writePng(target, picture, error)) {
      fmt::print(stderr, "velloran-icons: {}\n", error);
      return 1;
    }
  }
  fmt::print("{} icons of {} x {} pixels from {}\n", book.icons.size(), book.size, book.size, file);
  return 0;
}
