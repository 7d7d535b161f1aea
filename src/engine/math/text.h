#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// `Format("{} of {:02}", a, b)`. It ignores the locale.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
  return fmt::vformat(pattern, fmt::make_format_args(args...));
}

/// A number with a fixed count of decimals (the formats "F0", "F1"): halves round away from zero, and never "-0".
std::string Fixed(double value, int decimals = 0);
/// A whole number with optional sign and surrounding blanks; nothing for any other text.
std::optional<int> ParseInt(std::string_view text);

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trimmed(std::string_view text);
/// Changes ASCII letters only.
std::string LowerCase(std::string_view text);

/// Reads the UTF-8 code point at `offset` and moves past it. A bad byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
std::string ToUtf8(char32_t codePoint);
int CountCodePoints(std::string_view text);
std::string FirstCodePoints(std::string_view text, int count);

}  // namespace engine
