/*
 * Converts byte strings to and from Base64 and raw DEFLATE, and computes their digests and
 * checksums, with OpenSSL and zlib doing the work. The functions share no state. Those that
 * produce bytes size the output string first, let the library write straight into it, then trim or
 * check it against what was written. Malformed input to a decoder yields an empty optional rather
 * than an exception.
 */
#include "engine/net/codecs.h"

#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include "engine/math/text.h"

namespace engine {
namespace {

// A negative window size tells zlib to leave out its header and trailer. Packing and unpacking
// must agree on it.
constexpr int RawStream = -MAX_WBITS;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

z_stream StreamBetween(std::string_view from, std::string& to) {
  return {.next_in = In(from),
          .avail_in = static_cast<uInt>(from.size()),
          .next_out = Out(to),
          .avail_out = static_cast<uInt>(to.size())};
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  // Four characters per three bytes, rounded up, plus one for the NUL that EVP_EncodeBlock
  // appends: 4 bytes reserve 9, and the resize leaves 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // The padding is everything from the first character outside the alphabet, so a stray space or a
  // third '=' fails the prefix test below.
  const std::string_view padding = text.substr(std::min(text.find_first_not_of(Alphabet), text.size()));
  if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size())) < 0) return std::nullopt;
  // OpenSSL counts padding as zero bytes. "QQ==" decodes to 3 bytes, of which 1 is kept.
  return bytes.substr(0, bytes.size() - padding.size());
}

std::string Md5Hex(std::string_view bytes) {
  unsigned char digest[16] = {};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr))
    throw std::runtime_error("MD5 is not available");
  std::string text;
  for (const unsigned byte : digest) text += Format("{:02X}", byte);
  return text;
}

std::uint32_t Crc32(std::string_view bytes) { return static_cast<std::uint32_t>(crc32_z(0, In(bytes), bytes.size())); }

std::uint32_t Adler32(std::string_view bytes) {
  return static_cast<std::uint32_t>(adler32_z(1, In(bytes), bytes.size()));
}

std::string Deflate(std::string_view bytes) {
  // There is a single deflate call and no chance to enlarge the buffer, so it starts at zlib's
  // upper bound plus some room.
  std::string packed(compressBound(bytes.size()) + 64, '\0');
  z_stream stream = StreamBetween(bytes, packed);
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, RawStream, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

std::optional<std::string> Inflate(std::string_view packed, std::size_t size) {
  std::string bytes(size, '\0');
  z_stream stream = StreamBetween(packed, bytes);
  if (inflateInit2(&stream, RawStream) != Z_OK) return std::nullopt;
  // Both tests matter: a stream that ends early would leave trailing zeros in the buffer, and one
  // that is too long never reaches its end.
  const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.total_out == size;
  inflateEnd(&stream);
  return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace engine
