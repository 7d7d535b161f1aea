/*
 * Turns a string with markup into glyphs at their places, wrapped and aligned. The text is first
 * read into glyphs that each carry their size, colour and weight, with the tags taken out. Lines
 * are then cut from that list one by one and stacked downwards from y 0, and at the end the whole
 * block is raised so that the origin is the alignment point.
 */
#include <charconv>

#include "engine/math/text.h"
#include "engine/ui/atlas.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

// At size 20 a line is 24.4 high and its baseline lies 19.2 below its top.
constexpr float LineHeight = 1.22f, Ascent = 0.96f;  // ems
constexpr float BoldWidening = 0.03f;

constexpr std::pair<std::string_view, std::uint32_t> NamedColours[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000}, {"blue", 0x4d9bff},      {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"green", 0x2fbf4f},  {"grey", 0x909090},  {"gray", 0x909090},      {"lime", 0x5cf25c},   {"magenta", 0xff00ff},
    {"orange", 0xffa500}, {"red", 0xff4a4a},   {"lightblue", 0xadd8e6}, {"purple", 0xb050d0}, {"silver", 0xc0c0c0},
    {"teal", 0x008080},   {"white", 0xffffff}, {"yellow", 0xffe838}};

std::optional<Color> ParseColour(std::string_view name) {
  for (const auto& [known, rgb] : NamedColours) {
    if (name == known) return Color::Hex(rgb);
  }
  if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9)) return std::nullopt;
  std::uint32_t value = 0;
  if (std::from_chars(name.data() + 1, name.data() + name.size(), value, 16).ptr != name.end()) return std::nullopt;
  // With eight digits the last two are alpha: #ff000080 is red at 128 / 255, about half.
  return name.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 255) / 255.f);
}

/// The styles in force at a point of the text.
class Markup {
 public:
  // The style's own values stay at the bottom of the stacks, since closing tags never pop the last
  // entry; `back()` relies on that.
  explicit Markup(const TextStyle& style) : colours{style.Tint}, sizes{style.Size}, bold(style.Bold) {}

  /// Takes in the tag at the start of `text` and returns its length, or 0 if that is no tag.
  std::size_t Read(std::string_view text) {
    const auto end = text.find_first_of("<>\n", 1);
    // Another '<' or a line break before the '>' makes this plain text, so "a < b" survives.
    if (text[0] != '<' || end == text.npos || text[end] != '>') return 0;
    const std::string tag = ReplaceAll(LowerCase(Trimmed(text.substr(1, end - 1))), "\"", "");
    // "<3>" stays text, while an unknown tag such as <i> is swallowed without effect.
    if (tag.empty() || (tag[0] != '/' && (tag[0] < 'a' || tag[0] > 'z'))) return 0;
    // An unknown colour repeats the current one, so that its closing tag still has an entry to
    // pop.
    if (tag.starts_with("color=")) colours.push_back(ParseColour(Trimmed(tag.substr(6))).value_or(colours.back()));
    if (tag.starts_with("size=")) sizes.push_back(Clamp(ParseInt(tag.substr(5)).value_or(sizes.back()), 1, 1000));
    if (tag == "/color" && colours.size() > 1) colours.pop_back();
    if (tag == "/size" && sizes.size() > 1) sizes.pop_back();
    // Counted, so that in <b><b>x</b>y</b> the y is still bold.
    if (tag == "b") ++bold;
    if (tag == "/b" && bold > 0) --bold;
    return end + 1;
  }

  PlacedGlyph Styled(char32_t codePoint) const { return {codePoint, {}, sizes.back(), colours.back(), bold > 0}; }

 private:
  std::vector<Color> colours;
  std::vector<float> sizes;
  int bold;
};

std::vector<PlacedGlyph> ReadGlyphs(std::string_view text, const TextStyle& style) {
  Markup markup(style);
  std::vector<PlacedGlyph> glyphs;
  for (std::size_t offset = 0; offset < text.size();) {
    if (const auto length = markup.Read(text.substr(offset))) {
      offset += length;
    } else if (const char32_t codePoint = NextCodePoint(text, offset); codePoint != '\r') {
      glyphs.push_back(markup.Styled(codePoint == '\t' ? ' ' : codePoint));
    }
  }
  return glyphs;
}

float Advance(const PlacedGlyph& glyph) {
  return (GlyphAdvance(glyph.CodePoint) + (glyph.Bold ? BoldWidening : 0)) * glyph.Size;
}

bool CanBreakBetween(char32_t before, char32_t after) {
  constexpr char32_t FirstIdeographic = 0x2e80;
  // These never start a line. As a space is among them, spaces stay at the end of the line before.
  if (std::u32string_view(U"，。！？：；、）”…,.!?:;) ").find(after) != std::u32string_view::npos) return false;
  return before == ' ' || before >= FirstIdeographic || after >= FirstIdeographic;
}

/// The end of the line that starts at `first`.
std::size_t LineEnd(const std::vector<PlacedGlyph>& glyphs, std::size_t first, float wrapWidth) {
  std::size_t lastBreak = first;
  float width = 0;
  for (std::size_t i = first; i < glyphs.size(); ++i) {
    if (glyphs[i].CodePoint == '\n') return i;
    // Noted before the width is tested, so glyph i itself may start the next line. With width 100
    // and glyphs 10 wide, "hello brave" overflows at its last letter and breaks at index 6, before
    // the b.
    if (i > first && CanBreakBetween(glyphs[i - 1].CodePoint, glyphs[i].CodePoint)) lastBreak = i;
    width += Advance(glyphs[i]);
    // A word that is too long by itself overflows, so that a label can shrink it rather than cut it in two.
    if (wrapWidth > 0 && width > wrapWidth && lastBreak > first && glyphs[i].CodePoint != ' ') return lastBreak;
  }
  return glyphs.size();
}

}  // namespace

TextLayout LayOutText(std::string_view richText, const TextStyle& style) {
  std::vector<PlacedGlyph> glyphs = ReadGlyphs(richText, style);
  const Vec2 share = ShareOf(style.Alignment);
  TextLayout layout;
  for (std::size_t first = 0; first < glyphs.size();) {
    const std::size_t end = LineEnd(glyphs, first, style.WrapWidth);
    // An empty line has only its line break to take a height from.
    float pen = 0, width = 0, size = first == end ? glyphs[first].Size : 0;
    for (std::size_t i = first; i < end; ++i) {
      glyphs[i].Pen.x = pen;
      pen += Advance(glyphs[i]);
      // Spaces at the end do not count, or they would push a centred line to the left.
      if (glyphs[i].CodePoint != ' ') width = pen;
      size = Max(size, glyphs[i].Size);
    }
    // Extra spacing goes between lines, not above the first: 1.5 at size 20 adds 12.2.
    if (first > 0) layout.Size.y += size * LineHeight * (style.LineSpacing - 1);
    for (std::size_t i = first; i < end; ++i) {
      glyphs[i].Pen += {-width * share.x, -layout.Size.y - size * Ascent};
      if (glyphs[i].CodePoint != ' ') layout.Glyphs.push_back(glyphs[i]);
    }
    layout.Size = {Max(layout.Size.x, width), layout.Size.y + size * LineHeight};
    // A line break is stepped over, which also keeps the loop moving on an empty line; after a
    // wrap there is nothing to skip.
    first = end < glyphs.size() && glyphs[end].CodePoint == '\n' ? end + 1 : end;
  }
  // Has to wait for the full height: a block 50 high with share 0.5 rises by 25.
  for (PlacedGlyph& glyph : layout.Glyphs) glyph.Pen.y += layout.Size.y * (1 - share.y);
  return layout;
}

}  // namespace engine
