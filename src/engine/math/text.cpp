/*
 * Formats, parses and cuts up text, and converts between UTF-8 and code points. Counting and
 * shortening both step through `NextCodePoint`, so they agree on what one character is, even in
 * malformed text. That function moves on by at least one byte per call, which is what ends their
 * loops.
 */
#include "engine/math/text.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace engine {

std::string Fixed(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(value * scale) / scale;
  // -0.04 with one decimal rounds to -0.0, which equals 0 and is replaced to lose its sign.
  return Format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trimmed(text);
  // `from_chars` takes a minus but no plus. The plus of "+-5" stays, so that the text is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses a number that does not fit an int, and leftovers as in "12a".
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
  if (what.empty()) return text;
  // The search goes on behind the inserted text, so replacing "a" with "aa" comes to an end.
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest after the last separator is a piece even if empty: "a," gives "a" and "", and empty
  // text gives one empty piece.
  pieces.emplace_back(text);
  return pieces;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n";
  const auto first = text.find_first_not_of(Blanks);
  return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return result;
}

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
  constexpr char32_t Replacement = 0xfffd;
  const auto lead = static_cast<unsigned char>(text[offset++]);
  // The leading one bits give the sequence's length: 0xE2 is 11100010, so three bytes. A single
  // one marks a continuation byte, which cannot start a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return Replacement;
  char32_t result = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not consumed, so the next call reads it as a start.
    if (offset == text.size() || (text[offset] & 0xc0) != 0x80) return Replacement;
    result = result << 6 | (text[offset++] & 0x3f);
  }
  return result;
}

std::string ToUtf8(char32_t codePoint) {
  if (codePoint < 0x80) return std::string(1, static_cast<char>(codePoint));
  const int length = codePoint < 0x800 ? 2 : (codePoint < 0x10000 ? 3 : 4);
  std::string result(length, '\0');
  for (int i = length - 1; i > 0; --i, codePoint >>= 6) result[i] = static_cast<char>(0x80 | (codePoint & 0x3f));
  // For three bytes the shift gives 0x1fe0, and the cast keeps the marker 0xe0.
  result[0] = static_cast<char>(0xff00 >> length | codePoint);
  return result;
}

int CountCodePoints(std::string_view text) {
  int count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) NextCodePoint(text, offset);
  return count;
}

std::string FirstCodePoints(std::string_view text, int count) {
  std::size_t offset = 0;
  for (; count > 0 && offset < text.size(); --count) NextCodePoint(text, offset);
  return std::string(text.substr(0, offset));
}

}  // namespace engine
