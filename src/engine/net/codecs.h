#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Encodings and checksums. Bytes travel in strings.
namespace engine {

std::string EncodeBase64(std::string_view bytes);
/// Nothing unless the text is padded Base64.
std::optional<std::string> DecodeBase64(std::string_view text);
/// 32 upper-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
std::uint32_t Crc32(std::string_view bytes);
std::uint32_t Adler32(std::string_view bytes);
/// Raw DEFLATE, without a header.
std::string Deflate(std::string_view bytes);
/// Nothing if the stream is damaged, or would not be exactly `size` bytes long.
std::optional<std::string> Inflate(std::string_view stream, std::size_t size);

}  // namespace engine
