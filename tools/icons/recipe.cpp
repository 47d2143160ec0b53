/*
 * Turns the parsed recipe JSON into a RecipeBook of shapes in drawing order, or throws a
 * RecipeError that names the place at fault. parseRecipes reads the picture size and the shared
 * style first, because readIcon falls back on that style, then hands over the icons one by one.
 * readShape looks up a shape's kind in a table, checks its members and lets the kind's reader fill
 * in the geometry. Ellipses, polygons and stars all end as plain corner lists, already turned. The
 * readers count on RecipeNode's fail not returning: the code after it uses the value as if the
 * check had passed.
 */
#include "tools/icons/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "tools/icons/recipe_node.h"

namespace icongen {
namespace {

using nlohmann::json;

// Shapes may reach a little past the box (a shadow, a flame); nothing sensible lies further out.
constexpr double kFar = 200.0;
// The upper limit for radii, widths and side lengths, where kFar limits positions.
constexpr double kLongest = 300.0;
// One corner every 3.75 degrees. On a circle of radius 50 the straight sides stray from the true
// curve by less than 0.03 units.
constexpr int kEllipseCorners = 96;

// Turns p about pivot. Since y grows downwards in the picture, positive degrees look clockwise:
// (10, 0) turned by 90 about (0, 0) lands on (0, 10), below the pivot.
glm::dvec2 turned(glm::dvec2 p, glm::dvec2 pivot, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  const glm::dvec2 d = p - pivot;
  return pivot + glm::dvec2(c * d.x - s * d.y, s * d.x + c * d.y);
}

// Gives back at least `least` points, so callers may use front() without a test of their own.
std::vector<glm::dvec2> readPoints(const RecipeNode& node, std::size_t least) {
  if (!node.has("points")) node.fail("points", fmt::format("missing; expected a list of at least {} [x, y]", least));
  const json& list = node.at("points");
  if (!list.is_array() || list.size() < least)
    node.fail("points", fmt::format("expected a list of at least {} [x, y]", least));
  std::vector<glm::dvec2> points;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& p = list[i];
    // Ends in the point's index, counted from 0, so a message leads to one entry of a long list.
    const std::string place = node.where("points") + "/" + std::to_string(i);
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
      throw RecipeError(place, "expected two numbers [x, y]");
    const glm::dvec2 v(p[0].get<double>(), p[1].get<double>());
    // Tests the coordinates as written; readPolygon turns them only afterwards.
    if (std::abs(v.x) > kFar || std::abs(v.y) > kFar)
      throw RecipeError(place, fmt::format("[{}, {}] lies far outside the 100-unit box", v.x, v.y));
    points.push_back(v);
  }
  return points;
}

// A missing member and an explicit null both give no outline. A caller that must tell the two
// apart, as readIcon does, asks has() first.
std::optional<Outline> readOutline(const RecipeNode& owner, const char* member) {
  if (!owner.has(member) || owner.at(member).is_null()) return std::nullopt;
  if (!owner.at(member).is_object()) owner.fail(member, "expected {\"color\": \"#RRGGBB\", \"width\": N} or null");
  const RecipeNode node = owner.child(member);
  node.onlyMembers({"color", "width"});
  return Outline{node.requiredColour("color"), node.requiredNumber("width", 0.1, 50.0)};
}

// Only the colour is required. The default offset of (0, 3) drops the shadow straight down, as y
// grows downwards.
std::optional<Shadow> readShadow(const RecipeNode& owner, const char* member) {
  if (!owner.has(member) || owner.at(member).is_null()) return std::nullopt;
  if (!owner.at(member).is_object())
    owner.fail(member, "expected {\"color\": ..., \"offset\": [x, y], \"softness\": N} or null");
  const RecipeNode node = owner.child(member);
  node.onlyMembers({"color", "offset", "softness"});
  return Shadow{node.requiredColour("color"), node.pair("offset", {0.0, 3.0}, -50.0, 50.0),
                node.number("softness", 3.0, 0.0, 50.0)};
}

void readDisc(const RecipeNode& n, Shape& s) {
  s.primitive = Primitive::circle;
  s.center = n.requiredPair("center", -kFar, kFar);
  s.radius = n.requiredNumber("radius", 0.1, kLongest);
}

// With `whole` set, from and to keep the values Shape starts with, and the members "from" and "to"
// are not read.
void readArc(const RecipeNode& n, Shape& s, bool whole) {
  s.primitive = Primitive::arc;
  s.center = n.requiredPair("center", -kFar, kFar);
  s.radius = n.requiredNumber("radius", 0.1, kLongest);
  s.width = n.requiredNumber("width", 0.1, kLongest);
  if (whole) return;
  s.from = n.requiredNumber("from", -720.0, 720.0);
  s.to = n.requiredNumber("to", -720.0, 720.0);
  // An arc across the 360 mark is written with a larger end: 270 to 450 sweeps 180 degrees, while
  // 270 to 90 is refused.
  if (s.to <= s.from || s.to - s.from > 360.0)
    n.fail("to", fmt::format("{} does not follow from {}; an arc runs clockwise from `from` to a larger `to`, "
                             "at most 360 degrees on", s.to, s.from));
}

// "size" gives full sides and is stored halved; "radius" here rounds the corners and goes into
// s.corner, not s.radius.
void readRect(const RecipeNode& n, Shape& s) {
  s.primitive = Primitive::box;
  s.center = n.requiredPair("center", -kFar, kFar);
  s.half = n.requiredPair("size", 0.1, kLongest) * 0.5;
  s.rotation = n.number("rotation", 0.0, -360.0, 360.0);
  s.corner = n.number("radius", 0.0, 0.0, kLongest);
  // A 40 by 20 rectangle has halves 20 and 10, so its corner radius may be 10 at most, which makes
  // its short ends half circles.
  if (s.corner > std::min(s.half.x, s.half.y))
    n.fail("radius", fmt::format("{} is more than half the rectangle's shorter side", s.corner));
}

// Keeps neither centre nor rotation in the shape: both are worked into the corners.
void readEllipse(const RecipeNode& n, Shape& s) {
  s.primitive = Primitive::polygon;
  const glm::dvec2 center = n.requiredPair("center", -kFar, kFar);
  const glm::dvec2 half = n.requiredPair("size", 0.1, kLongest) * 0.5;
  const double rotation = n.number("rotation", 0.0, -360.0, 360.0);
  for (int i = 0; i < kEllipseCorners; ++i) {
    const double a = 2.0 * std::numbers::pi * i / kEllipseCorners;
    s.points.push_back(turned(center + half * glm::dvec2(std::cos(a), std::sin(a)), center, rotation));
  }
}

void readPolygon(const RecipeNode& n, Shape& s) {
  s.primitive = Primitive::polygon;
  s.points = readPoints(n, 3);
  // The default pivot is the middle of the bounding box, not the mean of the corners: (0, 0),
  // (100, 0), (0, 60) turn about (50, 30). It has to be taken before the loop below moves the
  // points.
  glm::dvec2 lo = s.points.front(), hi = lo;
  for (const auto& p : s.points) lo = glm::min(lo, p), hi = glm::max(hi, p);
  const glm::dvec2 pivot = n.pair("pivot", (lo + hi) * 0.5, -kFar, kFar);
  const double rotation = n.number("rotation", 0.0, -360.0, 360.0);
  for (auto& p : s.points) p = turned(p, pivot, rotation);
}

void readStar(const RecipeNode& n, Shape& s) {
  s.primitive = Primitive::polygon;
  const glm::dvec2 center = n.requiredPair("center", -kFar, kFar);
  const double outer = n.requiredNumber("radius", 0.1, kLongest);
  const double inner = n.requiredNumber("inner", 0.1, kLongest);
  if (inner >= outer) n.fail("inner", fmt::format("{} is not less than the radius {}", inner, outer));
  const double tips = n.number("tips", 5, 3, 24);
  if (tips != std::floor(tips)) n.fail("tips", "expected a whole number");
  const double rotation = n.number("rotation", 0.0, -360.0, 360.0);
  // Tips and notches alternate, even corners at the outer radius and odd ones at the inner. Five
  // tips make ten corners 36 degrees apart, starting at -90, -54 and -18 degrees.
  const int corners = int(tips) * 2;
  for (int i = 0; i < corners; ++i) {
    // The first tip points straight up.
    const double a = -std::numbers::pi / 2.0 + std::numbers::pi * i / tips;
    const double r = i % 2 == 0 ? outer : inner;
    s.points.push_back(turned(center + r * glm::dvec2(std::cos(a), std::sin(a)), center, rotation));
  }
}

void readLine(const RecipeNode& n, Shape& s) {
  s.primitive = Primitive::polyline;
  s.points = readPoints(n, 2);
  s.width = n.requiredNumber("width", 0.1, kLongest);
}

// One row of the shape table: the name used in recipes, the extra members it allows and the reader
// that fills the Shape. A new kind needs its members listed here too, or onlyMembers is not told
// of them.
struct ShapeKind {
  const char* name;
  std::vector<std::string_view> fields;  // besides those every shape takes
  // A plain function pointer, so a lambda in the table may not capture anything.
  void (*read)(const RecipeNode&, Shape&);
};

// Built once, on the first call. Each call returns the same vector, which lets readShape compare
// iterators from separate calls.
const std::vector<ShapeKind>& shapeKinds() {
  static const std::vector<ShapeKind> kinds = {
      {"disc", {"center", "radius"}, readDisc},
      {"ring", {"center", "radius", "width"}, [](const RecipeNode& n, Shape& s) { readArc(n, s, true); }},
      {"arc", {"center", "radius", "width", "from", "to"}, [](const RecipeNode& n, Shape& s) { readArc(n, s, false); }},
      {"rect", {"center", "size", "radius", "rotation"}, readRect},
      {"ellipse", {"center", "size", "rotation"}, readEllipse},
      {"polygon", {"points", "rotation", "pivot"}, readPolygon},
      {"star", {"center", "radius", "inner", "tips", "rotation"}, readStar},
      {"line", {"points", "width"}, readLine},
  };
  return kinds;
}

Shape readShape(const RecipeNode& n) {
  std::string names;
  for (const ShapeKind& k : shapeKinds()) names += (names.empty() ? "" : ", ") + std::string(k.name);
  if (!n.has("shape")) n.fail("shape", "missing; expected one of " + names);
  const json& kind = n.at("shape");
  // A value that is not a string is turned into its JSON text, so the message can show what was
  // written.
  const std::string name = kind.is_string() ? kind.get<std::string>() : kind.dump();
  const auto found = std::find_if(shapeKinds().begin(), shapeKinds().end(), [&](auto& k) { return k.name == name; });
  if (found == shapeKinds().end()) n.fail("shape", "\"" + name + "\" is not a shape; expected one of " + names);

  std::vector<std::string_view> allowed = {"shape", "color", "outline", "cut", "join", "grow"};
  allowed.insert(allowed.end(), found->fields.begin(), found->fields.end());
  // Runs before the kind's reader, so a misspelt member is met before the reader asks for the one
  // it should have been.
  n.onlyMembers(allowed);
  Shape s;
  found->read(n, s);
  s.grow = n.number("grow", 0.0, 0.0, 50.0);
  s.cut = n.flag("cut", false);
  s.join = n.flag("join", false);
  if (s.cut) {
    if (n.has("color")) n.fail("color", "a cut removes what lies under it and has no colour");
    if (n.has("outline")) n.fail("outline", "a cut has no outline; the icon's outline runs round its edge");
    if (s.join) n.fail("join", "a cut joins nothing");
  } else {
    // The painter takes the outline of a joined run from its first shape alone, so one given here
    // would have no effect.
    if (s.join && n.has("outline")) n.fail("outline", "a joined shape is outlined with the shape it joins");
    s.color = n.requiredColour("color");
    s.outline = readOutline(n, "outline");
  }
  return s;
}

// The file's style gives every icon the same outline and shadow unless it says otherwise.
struct HouseStyle {
  std::optional<Outline> outline;
  std::optional<Shadow> shadow;
};

// Reads one icon, then checks the rules that depend on the order of its shapes.
IconRecipe readIcon(const std::string& name, const json& value, const HouseStyle& style) {
  const std::string owner = fmt::format("icon \"{}\", ", name);
  if (!value.is_object()) throw RecipeError(fmt::format("icon \"{}\"", name), "expected {\"shapes\": [...]}");
  const RecipeNode icon(value, owner, "");
  icon.onlyMembers({"shapes", "outline", "shadow"});
  IconRecipe recipe;
  recipe.name = name;
  // Asking has() first keeps three cases apart: a missing member takes the style's outline, null
  // switches it off, and an object replaces it whole. The shadow works the same way.
  recipe.outline = icon.has("outline") ? readOutline(icon, "outline") : style.outline;
  recipe.shadow = icon.has("shadow") ? readShadow(icon, "shadow") : style.shadow;
  if (!icon.has("shapes") || !icon.at("shapes").is_array() || icon.at("shapes").empty())
    icon.fail("shapes", "expected a list of at least one shape");
  for (std::size_t i = 0; i < icon.at("shapes").size(); ++i) {
    if (!icon.at("shapes")[i].is_object())
      throw RecipeError(icon.where("shapes/" + std::to_string(i)), "expected a shape: {\"shape\": ..., ...}");
    recipe.shapes.push_back(readShape(icon.element("shapes", i)));
  }
  if (recipe.shapes.front().cut) icon.fail("shapes/0/cut", "the first shape cannot cut: there is nothing under it");
  // A join may follow a painted shape or another join, so a run can be any length. A cut ends the
  // run: disc, cut, join is refused at index 2.
  for (std::size_t i = 0; i < recipe.shapes.size(); ++i)
    if (recipe.shapes[i].join && (i == 0 || recipe.shapes[i - 1].cut))
      icon.fail(fmt::format("shapes/{}/join", i), "there is no painted shape before it to join");
  return recipe;
}

// Sprite names become paths under the output folder: folders and names of letters, digits, '_'
// and '-', nothing that climbs out.
bool isSpriteName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    // Without a further slash, find gives npos and min turns it into the name's length. For
    // "icons/coin" the parts start at 0 and 6, then start becomes 11, past the length of 10, and
    // the loop ends.
    const std::size_t slash = std::min(name.find('/', start), name.size());
    const std::string part = name.substr(start, slash - start);
    if (part.empty()) return false;
    // Dots are refused, which rules out ".." as a folder. The cast is needed because isalnum is
    // undefined for negative char values.
    for (char c : part)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    start = slash + 1;
  }
  return true;
}

}  // namespace

// The first problem throws, so the caller gets a complete book or none, and drawing starts only
// after the whole file has passed.
RecipeBook parseRecipes(const json& file) {
  if (!file.is_object()) throw RecipeError("the file", "expected {\"size\": N, \"style\": {...}, \"icons\": {...}}");
  const RecipeNode top(file, "", "");
  top.onlyMembers({"size", "style", "icons"});
  RecipeBook book;
  const double size = top.number("size", 128, 16, 1024);
  // The number is read as a double, so 64.5 would pass the range test and be cut to 64 by the
  // conversion below.
  if (size != std::floor(size)) top.fail("size", "expected a whole number of pixels");
  book.size = int(size);

  HouseStyle style;
  if (top.has("style")) {
    if (!top.at("style").is_object()) top.fail("style", "expected {\"outline\": ..., \"shadow\": ...}");
    const RecipeNode house = top.child("style");
    house.onlyMembers({"outline", "shadow"});
    // The values follow the order of HouseStyle's fields. Without a "style" member both stay
    // empty, and icons then have only what they state themselves.
    style = {readOutline(house, "outline"), readShadow(house, "shadow")};
  }

  if (!top.has("icons") || !top.at("icons").is_object()) top.fail("icons", "expected an object of icons by name");
  for (const auto& [name, value] : top.at("icons").items()) {
    // Checked before the icon is read, because main joins the name to the output folder to form
    // the path of the PNG.
    if (!isSpriteName(name))
      throw RecipeError(fmt::format("icons/\"{}\"", name),
                        "an icon is named like a sprite: folders and names of letters, digits, _ and -");
    book.icons.push_back(readIcon(name, value, style));
  }
  return book;
}

}  // namespace icongen
