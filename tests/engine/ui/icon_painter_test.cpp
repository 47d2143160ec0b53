// The icon painter: each kind of shape lands where its recipe puts it, with anti-aliased edges in
// straight alpha, outlines (shared by joined shapes), cuts and the soft shadow; and the same
// recipe always paints the same pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/icons/painter.h"
#include "tools/icons/recipe.h"

namespace {

using nlohmann::json;

// Painted at 100 pixels, one unit is one pixel: the pixel (x, y) has its centre at (x + 0.5, y + 0.5).
eng::Image paint(const std::string& icon) {
  // The size of 100 in the file and the 100 handed to paintIcon keep one unit to one pixel, which
  // the worked positions in these tests rely on. The wrapper holds a single icon, so at(0) is the
  // one passed in.
  const std::string file = R"({"size": 100, "icons": {"t": )" + icon + "}}";
  return icongen::paintIcon(icongen::parseRecipes(json::parse(file)).icons.at(0), 100);
}

// Channels are ints so that failure messages print numbers; a std::uint8_t would be streamed as a
// character.
struct Rgba {
  int r, g, b, a;
};

// Rows run from the top, four bytes a pixel: (50, 20) in an image 100 wide starts at byte (20 *
// 100 + 50) * 4 = 8200. There is no bounds check, so x and y must lie inside the image.
Rgba pixel(const eng::Image& image, int x, int y) {
  const std::uint8_t* p = &image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(IconPainter, ShapesCoverTheirPixelsWithSoftEdges) {
  struct Case {
    const char* what;
    const char* shape;  // one shape, red
    int x, y;
    int alpha;          // expected, within 3
  };
  // The half makes the right edge fall at x = 70.5, the centre of pixel 70, which is therefore
  // half covered: alpha 128.
  const char* disc = R"("shape": "disc", "center": [50, 50], "radius": 20.5)";
  // Half the diagonal is 28.3, so the turned square reaches up to y = 21.7, above the sampled
  // pixel at y = 24.
  const char* square45 = R"("shape": "rect", "center": [50, 50], "size": [40, 40], "rotation": 45)";
  // The corner's arc is centred on (40, 40). Pixel (31, 31) has its centre 12 away from there,
  // beyond the radius of 10, although it is within the square.
  const char* rounded = R"("shape": "rect", "center": [50, 50], "size": [40, 40], "radius": 10)";
  // The fourth point pulls the bottom edge up to the middle, so filling the convex hull instead of
  // the polygon would wrongly cover (50, 70).
  const char* notch = R"("shape": "polygon", "points": [[20, 20], [80, 20], [80, 80], [50, 50], [20, 80]])";
  // No number of tips is given, so this also draws with the default. The centre of pixel (70, 25)
  // is 32 from the middle, between the inner radius 15 and the outer 40, so it is clear only
  // because it lies between two tips.
  const char* star = R"("shape": "star", "center": [50, 50], "radius": 40, "inner": 15)";
  // The width straddles the radius, giving a band from 25 to 35. Pixel (80, 47) lies above the
  // starting angle and is covered only by the round end, of radius 5 about (80, 50).
  const char* lowerHalf = R"("shape": "arc", "center": [50, 50], "radius": 30, "width": 10, "from": 0, "to": 180)";
  const char* ring = R"("shape": "ring", "center": [50, 50], "radius": 30, "width": 10)";
  // The half width of 5 carries the round end out to x = 15, so pixel 17 is covered although the
  // line starts at 20.
  const char* bend = R"("shape": "line", "points": [[20, 20], [80, 20], [80, 80]], "width": 10)";
  // The size gives whole axes, not radii: the ellipse reaches 40 sideways and 10 up and down.
  const char* ellipse = R"("shape": "ellipse", "center": [50, 50], "size": [80, 20])";
  const std::vector<Case> cases = {
      {"disc: centre", disc, 50, 50, 255},
      {"disc: outside", disc, 50, 20, 0},
      {"disc: the edge halves a pixel", disc, 70, 50, 128},
      {"disc: a pixel inside the edge", disc, 69, 50, 255},
      {"turned square: its corner points up", square45, 50, 24, 255},
      {"turned square: a corner of the unturned one is outside", square45, 28, 28, 0},
      {"rounded rectangle: side", rounded, 31, 50, 255},
      {"rounded rectangle: the corner is cut round", rounded, 31, 31, 0},
      {"polygon: inside", notch, 30, 50, 255},
      {"polygon: in its notch", notch, 50, 70, 0},
      {"star: a tip", star, 50, 13, 255},
      {"star: between two tips", star, 70, 25, 0},
      {"arc: clockwise from the right to the left, through the bottom", lowerHalf, 50, 80, 255},
      {"arc: not over the top", lowerHalf, 50, 19, 0},
      {"arc: a round end", lowerHalf, 80, 47, 255},
      {"ring: on the band", ring, 50, 21, 255},
      {"ring: the middle is open", ring, 50, 50, 0},
      {"line: along it", bend, 50, 20, 255},
      {"line: the bend's inside corner stays clear", bend, 60, 40, 0},
      {"line: round end", bend, 17, 20, 255},
      {"ellipse: along its long axis", ellipse, 88, 50, 255},
      {"ellipse: beyond its short axis", ellipse, 50, 62, 0},
  };
  for (const Case& c : cases) {
    const eng::Image image = paint(std::string(R"({"shapes": [{)") + c.shape + R"(, "color": "#E8442E"}]})");
    const Rgba p = pixel(image, c.x, c.y);
    EXPECT_NEAR(p.a, c.alpha, 3) << c.what;
    // Straight alpha: a partly covered pixel keeps the shape's colour, not a darker one.
    if (p.a > 0) {
      // The colour is compared exactly even where alpha is partial; a clear pixel is left out, as
      // its colour does not show.
      EXPECT_TRUE(p.r == 0xE8 && p.g == 0x44 && p.b == 0x2E) << c.what << ": " << p.r << " " << p.g << " " << p.b;
    }
  }
}

TEST(IconPainter, ClearPixelsNextToAShapeTakeItsColourSoFilteringLeavesNoDarkFringe) {
  const eng::Image image = paint(R"({"shapes": [{"shape": "disc", "center": [50, 50], "radius": 20, "color": "#FFFFFF"}]})");
  // The disc ends at x = 70, so this pixel is wholly outside, yet it must carry the disc's white
  // for a filter that blends neighbouring texels.
  const Rgba beside = pixel(image, 72, 50);
  EXPECT_EQ(beside.a, 0);
  EXPECT_EQ(beside.r + beside.g + beside.b, 3 * 255);
}

TEST(IconPainter, OutlinesCutsAndShadowsLieWhereTheRecipeSays) {
  // Down the column x = 30: the first disc's top edge at 28, its outline to 25, the icon's to 21;
  // its bottom edge at 52, outlines to 55 and 59; the shadow 10 lower.
  const std::string shapes = R"(
    "outline": {"color": "#FFFFFF", "width": 4},
    "shapes": [
      {"shape": "disc", "center": [30, 40], "radius": 12, "color": "#2F80ED", "outline": {"color": "#1E2A4A", "width": 3}},
      {"shape": "disc", "center": [50, 40], "radius": 12, "color": "#2F80ED", "join": true},
      {"shape": "disc", "center": [70, 40], "radius": 8, "color": "#3CC35A", "outline": {"color": "#1E2A4A", "width": 3}},
      {"shape": "disc", "center": [30, 40], "radius": 8, "cut": true}
    ]})";
  // The shapes text already ends with the icon's closing brace, so both icons add only an opening
  // one and differ in nothing but the shadow.
  const eng::Image flat = paint("{" + shapes);
  const eng::Image image = paint(R"({"shadow": {"color": "#000000", "offset": [0, 10], "softness": 2},)" + shapes);
  struct Case {
    const char* what;
    int x, y;
    Rgba expected;
  };
  const Rgba blue{0x2F, 0x80, 0xED, 255}, ink{0x1E, 0x2A, 0x4A, 255}, white{255, 255, 255, 255},
      green{0x3C, 0xC3, 0x5A, 255}, black{0, 0, 0, 255}, clear{0, 0, 0, 0};
  // Worked positions: the rim inside the cut runs from its edge at 8 from the centre to 4, and
  // pixel (30, 35) is 4.5 away. The third disc starts at x = 62 and its outline at 59, so pixel 60
  // is ink laid over the second disc.
  for (const Case& c : {
           Case{"joined discs: no outline between them", 40, 40, blue},
           Case{"a shape's own outline", 30, 26, ink},
           Case{"the icon's outline, outside the shapes' outlines", 30, 23, white},
           Case{"nothing beyond the icon's outline", 30, 19, clear},
           Case{"a later shape's outline is drawn over the earlier shapes", 60, 40, ink},
           Case{"a later shape over its own outline", 70, 40, green},
           Case{"through the cut the shadow of the part above shows", 30, 40, black},
           Case{"the icon's outline rims the cut", 30, 35, white},
           Case{"the bottom of the icon's outline", 30, 58, white},
           Case{"the shadow under it", 30, 64, black},
           Case{"no shadow past its soft edge", 30, 73, clear},
           Case{"no shadow above the icon", 30, 14, clear},
       }) {
    const Rgba p = pixel(image, c.x, c.y);
    // Colour counts only where something was painted, so a clear pixel may hold any colour.
    EXPECT_TRUE(std::abs(p.a - c.expected.a) <= 2 &&
                (p.a == 0 || (std::abs(p.r - c.expected.r) <= 2 && std::abs(p.g - c.expected.g) <= 2 &&
                              std::abs(p.b - c.expected.b) <= 2)))
        << c.what << ": " << p.r << " " << p.g << " " << p.b << " " << p.a;
  }
  EXPECT_EQ(pixel(flat, 30, 40).a, 0) << "the cut goes through everything";
  // The shadow's lower edge is at 59 + 10 = 69, so this pixel sits within the fade. The wide
  // bounds ask for a partial alpha without fixing the curve of the fade.
  const int fading = pixel(image, 30, 68).a;
  EXPECT_GT(fading, 20) << "the shadow's soft edge";
  EXPECT_LT(fading, 235) << "the shadow's soft edge";
}

// Each call parses and paints afresh, and the vectors are compared byte by byte. The recipe mixes
// an outline, a see-through shadow, a grown star and an arc so that several painting steps are
// covered.
TEST(IconPainter, TheSameRecipePaintsTheSamePixels) {
  const char* icon = R"({"outline": {"color": "#FFFFFF", "width": 4},
    "shadow": {"color": "#00000059", "offset": [0, 3], "softness": 3},
    "shapes": [{"shape": "star", "center": [50, 50], "radius": 40, "inner": 18, "grow": 2, "color": "#FFC93C"},
               {"shape": "arc", "center": [50, 50], "radius": 20, "width": 6, "from": 30, "to": 200, "color": "#8E5BEA"}]})";
  const eng::Image first = paint(icon), second = paint(icon);
  EXPECT_EQ(first.pixels, second.pixels);
}

}  // namespace
