/*
 * Lays out rich text, then builds widgets on a canvas, feeds them pointer and key input and checks
 * clicks, values, rectangles and the draw list. Input goes in through InputFeed and takes effect
 * on the widgets as the game runs frames, so the fixture's helpers feed first and run after. The
 * expected rectangles rest on a screen of 1280 by 720 with y pointing up. Two further tests follow
 * images into atlas pages across scenes and as pages fill.
 */
#include <gtest/gtest.h>

#include "content/kit/screen_kit.h"
#include "engine/input/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/game.h"
#include "engine/scene/resources.h"
#include "engine/ui/atlas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/overlay.h"

namespace content {
namespace {

// Spaces place no glyph, so they are missing from the result: "1<2 3>2" comes back as "1<23>2".
std::string LettersOf(const TextLayout& layout) {
  std::string letters;
  for (const PlacedGlyph& glyph : layout.Glyphs) letters += ToUtf8(glyph.CodePoint);
  return letters;
}

// A closed tag with an unknown name, a bad value or no partner is dropped, while a bracket that
// doesn't form a tag stays as text.
TEST(RichText, BadTagsDoNoHarm) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=orange>灯光</color>", "灯光"}, {"</color></size>a", "a"},     {"<color=orange>a<size=9>b", "ab"},
      {"<colour=red>a</colr>", "a"},          {"<size=x>a<size=-5>b", "ab"}, {"1<2 3>2", "1<23>2"},
      {"a<color=red", "a<color=red"},         {"<color=#zzzzzz>a<", "a<"}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(LettersOf(LayOutText(text, {})), shown) << text;
}

TEST(RichText, StylesNestAndChineseWraps) {
  // A closing tag returns to the size around it, not to the base size: c is 40 again after b's 10,
  // and only d is back at 20.
  const auto glyphs = LayOutText("<size=40>a<size=10><color=#ff0000>b</color></size>c</size>d", {.Size = 20}).Glyphs;
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_EQ((std::array{glyphs[0].Size, glyphs[1].Size, glyphs[2].Size, glyphs[3].Size}),
            (std::array{40.f, 10.f, 40.f, 20.f}));
  EXPECT_TRUE(glyphs[1].Tint == Color::Red && glyphs[2].Tint == Color::White);

  // Five characters of 20 fit in 101, which would leave the comma to begin the second line. The
  // fifth character moves down with it, so glyph 4 is the one at x 0.
  const TextLayout wrapped =
      LayOutText("一二三四五，六七", {.Size = 20, .Alignment = Align::TopLeft, .WrapWidth = 101});
  EXPECT_LE(wrapped.Size.x, 101);
  EXPECT_EQ(wrapped.Glyphs[4].Pen.x, 0) << "a comma never starts a line";
  EXPECT_TRUE(HasGlyph(U'警'));
}

class Widgets : public testing::Test {
 protected:
  Button& Counted(Node& parent, const Slot& slot, Key key = Key::None) {
    Button& button = AddButton(parent, "Button", slot, {.Shortcut = key});
    button.Clicked.Listen([this] { ++clicks; });
    return button;
  }
  // Press, move and release are all fed before a frame runs, so a widget has to make sense of a
  // whole stroke that arrives at once.
  void Stroke(Vec2 from, Vec2 to) {
    InputFeed::PointerDown(0, from);
    InputFeed::PointerMove(0, to);
    InputFeed::PointerUp(0);
    game.Run(0.1f);
  }
  // The key is up again before the game runs, and the press must still count.
  void Hit(Key key) {
    InputFeed::SetKey(key, true);
    InputFeed::SetKey(key, false);
    game.Run(0.1f);
  }

  Game game;
  // Members are initialised in the order they are declared, so the game has to stand above the
  // canvas, whose nodes are made while it exists.
  Node& canvas = AddCanvas(Node::Create("Screens"), "Canvas").Object();
  int clicks = 0;
};

TEST_F(Widgets, FramesKeepTheirCornersWhenTheScreenChangesShape) {
  const Frame& corner =
      AddFrame(AddFrame(canvas, "Margin", Inset(10)).Object(), "Corner", At(Align::TopRight, {-10, 0}, {100, 50}));
  // The right edge is 1280 - 10 - 10 = 1260, less the width of 100 gives 1160; the top is 720 - 10
  // = 710, less 50 gives 660.
  EXPECT_EQ(corner.ScreenRect(), (Rect{1160, 660, 100, 50}));
  Screen::Resize(3360, 1440);
  game.Frame();
  // The scale follows the height here, 1440 / 720 = 2, so offsets and sizes double: 3360 - 20 - 20
  // - 200 = 3120.
  EXPECT_EQ(corner.ScreenRect(), (Rect{3120, 1320, 200, 100}));
}

TEST_F(Widgets, AButtonTakesClicksAndItsKeyOnlyWhileUncovered) {
  Counted(canvas, Centred({200, 100}), Key::F);
  Stroke({640, 360}, {650, 360});
  // Released outside the button, this stroke is no click; the 2 are the first stroke and the key.
  Stroke({640, 360}, {100, 100});
  Hit(Key::F);
  EXPECT_EQ(clicks, 2);
  AddBackdrop(AddCanvas(Node::Create("Dialogs"), "Dialog", 1).Object());
  Stroke({640, 360}, {640, 360});
  Hit(Key::F);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, EachFingerStaysWithItsOwnWidget) {
  Slider& left = AddSlider(canvas, "Left", At(Align::BottomLeft, {}, {100, 100}));
  Slider& right = AddSlider(canvas, "Right", At(Align::BottomRight, {}, {100, 100}));
  InputFeed::PointerDown(0, {10, 50});
  InputFeed::PointerDown(1, {1190, 50});
  InputFeed::PointerMove(0, {1250, 50});
  InputFeed::PointerMove(1, {1205, 600});
  game.Run(0.1f);
  // Pointer 0 ends over the right slider but still drives the left one, which stops at its
  // maximum. Pointer 1 is far above its slider, where x alone counts: (1205 - 1180) / 100 = 0.25.
  EXPECT_FLOAT_EQ(left.Value(), 1);
  EXPECT_FLOAT_EQ(right.Value(), 0.25f);
}

TEST_F(Widgets, DraggingOverAButtonScrollsItsListAndClipsIt) {
  ScrollList& list = AddScrollList(canvas, "List", Centred({200, 200}), false);
  list.Content->SetSize({200, 600});
  Counted(list.Content->Object(), At(Align::Top, {}, {200, 600}));
  // The content can travel 600 - 200 = 400, so a drag of 100 scrolls a quarter of the way. Once it
  // scrolls, the release no longer clicks the button beneath.
  Stroke({640, 300}, {640, 400});
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(list.Position(), 0.24f);
  const DrawList& drawn = BuildInterface();
  ASSERT_FALSE(drawn.Vertices.empty());
  // The button is three times as high as the list, so its vertices must themselves be cut to the
  // list's span, 260 to 460.
  for (const auto& vertex : drawn.Vertices) EXPECT_NEAR(vertex.Position.y, 360, 100.01f);
  ASSERT_FALSE(drawn.Covered.empty());
  for (const Rect& covered : drawn.Covered) EXPECT_TRUE(covered.y >= 260 && covered.High().y <= 460);
}

// Labels in the world give way to what the interface shows, and only to that.
TEST_F(Widgets, TheInterfaceTellsWhereItCoversThePicture) {
  AddPanel(canvas, "Wallet", At(Align::TopRight, {-20, -10}, {300, 40}));
  AddPicture(canvas, "Glass", Centred({500, 500}), {}, Color::Clear);
  AddFrame(canvas, "Empty", Centred({600, 600}));
  // The panel alone counts: 1280 - 20 - 300 = 960 and 720 - 10 - 40 = 670. A fully clear picture
  // and a bare frame cover nothing.
  EXPECT_EQ(BuildInterface().Covered, (std::vector{Rect{960, 670, 300, 40}}));
}

// The atlas begins pages of its own in each scene, so that those of screens gone are freed: a sprite kept across is
// added again, as it was.
TEST_F(Widgets, ASceneBeginsAtlasPagesOfItsOwn) {
  Scenes::Register("Atlas", [](Node&) {});
  const Sprite painted = Sprite::Painted(8, 6,
                                         [](Vec2 p) {
                                           return Color{p.x / 8, p.y / 6, 0.5f, 0.75f};
                                         }),
               leftBehind = Sprite::Painted(4, 4, [](Vec2) { return Color::Red; });
  const auto shown = [](const TexturePatch& patch) {
    std::vector<Rgba> pixels;
    const Texture& page = *patch.Image;
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x)
        pixels.push_back(
            page.At(RoundToInt(patch.Uv.x * page.Width()) + x, RoundToInt(patch.Uv.y * page.Height()) + y));
    }
    return pixels;
  };
  Scenes::Load("Atlas");
  game.Frame();
  TexturePatch first = painted.Patch();
  EXPECT_EQ(painted.Patch().Image, first.Image) << "a patch lasts while its scene does";
  EXPECT_EQ(leftBehind.Patch().Image, first.Image);
  Scenes::Load("Atlas");
  game.Frame();
  const TexturePatch second = painted.Patch();
  // The test still holds the first page here, so a new page can't reuse its address and pass for
  // the same one.
  ASSERT_NE(second.Image, first.Image);
  EXPECT_EQ(shown(second), shown(first));
  const std::weak_ptr<Texture> earlier = first.Image;
  first = {};
  EXPECT_TRUE(earlier.expired()) << "a sprite that is not shown again does not hold it";
}

// What overflows a scene's first page goes on smaller pages, each twice the last and as large as the image needs, where
// its patch shows it as it was.
TEST_F(Widgets, PagesAfterAScenesFirstStartSmallAndGrow) {
  Scenes::Register("Atlas", [](Node&) {});
  Scenes::Load("Atlas");
  game.Frame();
  const auto image = [](int side) {
    Texture made(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) made.At(x, y) = Rgba::From(Color{x / float(side), y / float(side), 0.5f, 1});
    }
    return made;
  };
  const auto pageOf = [](const TexturePatch& patch) { return patch.Image->Width(); };
  const Texture large = image(300), middling = image(200);
  const TexturePatch first = AddToAtlas(large);
  // A page of 1024 takes three rows of three images of 300, nine in all, and the strip of 124 left
  // over is too narrow for one of 200.
  for (int i = 1; i < 9; ++i) EXPECT_EQ(AddToAtlas(large).Image, first.Image) << i;
  EXPECT_EQ(pageOf(first), 1024);
  const TexturePatch overflow = AddToAtlas(middling);
  EXPECT_EQ(pageOf(overflow), 256);
  // A second image of 200 doesn't fit beside the first on 256, so the next page doubles. There 200
  // + 300 still fit within 512.
  EXPECT_EQ(pageOf(AddToAtlas(middling)), 512);
  EXPECT_EQ(pageOf(AddToAtlas(large)), 512) << "on the last page, where it fits";
  const Texture& page = *overflow.Image;
  const int left = RoundToInt(overflow.Uv.x * 256), top = RoundToInt(overflow.Uv.y * 256);
  EXPECT_EQ(RoundToInt(overflow.Uv.width * 256), 200);
  for (const int at : {0, 99, 199}) EXPECT_EQ(page.At(left + at, top + at), middling.At(at, at)) << at;
}

TEST_F(Widgets, APromptTakesTheKeyboardFromTheGame) {
  Counted(canvas, Centred({200, 100}), Key::Return);
  const auto prompt = TextPrompt::Open("", true);
  game.Frame();
  InputFeed::Type("密码x");
  game.Frame();
  // Backspace takes off the x, and Return then completes the prompt without reaching the button
  // that has it as its shortcut.
  Hit(Key::Backspace);
  Hit(Key::Return);
  EXPECT_EQ(prompt->Text, "密码");
  EXPECT_EQ(prompt->Status, TextPrompt::State::Done);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace content
