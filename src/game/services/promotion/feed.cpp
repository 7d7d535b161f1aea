/*
 * Turns the advert server's reply into slot records and interprets the text fields inside them.
 * ParseFeed returns either all the slots or none, with one message for the crash log and one for
 * the ordinary log. It does not call the other public functions, so a malformed slot id passes
 * through it and shows up only in ParseSlotId. Nothing here keeps state between calls.
 */
#include "game/services/promotion/feed.h"

#include <nlohmann/json.hpp>

#include "engine/math/text.h"

namespace game {
namespace {

using nlohmann::json;

constexpr std::size_t MostSlots = 256, LongestText = 2048;
constexpr int MostDepth = 16;

Feed Failure(std::string crashLogText, std::string logText) {
  return {{}, std::move(crashLogText), std::move(logText)};
}

Feed Invalid(const std::string& reason) {
  return Failure("ZAV JSON data invalid - " + reason, "JSON data invalid!" + reason);
}

// A missing field and a null both give nullopt, which differs from an empty text. Any other type
// makes the JSON library throw, and ParseFeed catches that.
std::optional<std::string> TextOf(const json& slot, const char* name) {
  if (!slot.contains(name) || slot[name].is_null()) return std::nullopt;
  std::string text = slot[name];
  if (text.size() > LongestText) throw std::length_error(engine::Format("\"{}\" is too long", name));
  return text;
}

// Missing and null count as 0. A number written with a fraction, even 1.0, is refused rather than
// rounded.
template <class Whole>
Whole NumberOf(const json& slot, const char* name) {
  if (!slot.contains(name) || slot[name].is_null()) return 0;
  if (!slot[name].is_number_integer())
    throw std::invalid_argument(engine::Format("\"{}\" is not a whole number", name));
  return static_cast<Whole>(slot[name].get<std::int64_t>());
}

JsonSlotData ReadSlot(const json& slot) {
  return {TextOf(slot, "slotid").value_or(""),
          NumberOf<int>(slot, "adid"),
          NumberOf<std::int64_t>(slot, "updatetime"),
          slot.value("active", false),
          TextOf(slot, "adurl"),
          TextOf(slot, "imgurl"),
          TextOf(slot, "animated_imgurl").value_or("")};
}

bool IsAsciiAlphanumeric(unsigned char c) { return c < 0x80 && std::isalnum(c); }

}  // namespace

Feed ParseFeed(const std::string& reply) {
  // Searched for before parsing, so the phrase rejects the reply wherever it occurs, even inside
  // otherwise valid JSON.
  if (reply.find("There was an error") != std::string::npos) {
    return Failure("ZAV JSON download error! Serverside system error!",
                   "JSON download error! Serverside system error!");
  }
  if (reply.empty()) return Failure("ZAV JSON download error! Empty JSON!", "JSON download error! Empty JSON!");
  try {
    // Throwing stops the parse at once, while returning false would only drop the value and carry
    // on.
    const json file = json::parse(reply, [](int depth, json::parse_event_t, json&) {
      return depth <= MostDepth ? true : throw std::length_error("it is nested too deeply");
    });
    if (file.is_null()) return Failure("ZAV temp advert data null!", "Temp advert data was null!");
    // A missing list becomes null, which counts as empty just as an empty array does. A reply that
    // is not an object throws here and is reported as invalid.
    const json slots = file.value("slots", json());
    if (slots.empty()) return Failure("ZAV temp advert data no slots!", "Temp advert data has no slots!");
    if (!slots.is_array() || slots.size() > MostSlots) return Invalid("\"slots\" is not a short list");
    Feed feed;
    // An exception from one slot discards the slots already read.
    for (const json& slot : slots) feed.Slots.push_back(ReadSlot(slot));
    return feed;
  } catch (const std::exception& error) {
    return Invalid(error.what());
  }
}

// Expects digits and then one letter: "2b" gives Tall and 'b'. "12" fails for lack of a letter,
// and "3a" is well formed but names no known size.
SlotId ParseSlotId(const std::string& slotid) {
  const std::string digits = slotid.substr(0, slotid.find_first_not_of("0123456789"));
  const auto size = engine::ParseInt(digits);
  if (!size) return {.Problem = "Failed to parse slot int from '" + slotid + "'"};
  // A sample file name is built so that the file name check also decides which final characters
  // are allowed.
  if (slotid.size() != digits.size() + 1 || !IsSafeAdvertFileName(slotid + "_animated.image")) {
    return {.Problem = "Failed to parse slot char from '" + slotid + "'"};
  }
  if (*size < static_cast<int>(ZAVAdSize::Square) || *size > static_cast<int>(ZAVAdSize::Tall)) {
    return {.Problem = "Failed to get slotDataIndex!"};
  }
  return {static_cast<ZAVAdSize>(*size), static_cast<char16_t>(slotid.back())};
}

std::string ConvertToSecureProtocol(const std::string& url) { return engine::ReplaceAll(url, "http://", "https://"); }

// Takes what follows the first "id=" up to the next separator or the end:
// "details?id=com.some.game&hl=en" gives "com.some.game".
std::string PackageNameIn(std::string_view link) {
  const auto key = link.find("id=");
  if (key == link.npos) return "";
  link.remove_prefix(key + 3);
  return std::string(link.substr(0, link.find_first_of("&?\n")));
}

std::string ExtensionIn(std::string_view imageUrl) {
  constexpr std::size_t Longest = 5;
  // Without that folder the inner search gives npos, the outer one then finds no dot, and the
  // result is empty.
  const auto dot = imageUrl.find('.', imageUrl.find("/uploads/adverts/"));
  if (dot == imageUrl.npos) return "";
  // Only five characters are looked at: "1a.png?v=2" leaves "png?v", which is cut at the question
  // mark to give ".png".
  const std::string_view rest = imageUrl.substr(dot + 1, Longest);
  const std::string extension(rest.begin(), std::ranges::find_if_not(rest, IsAsciiAlphanumeric));
  return extension.empty() ? "" : "." + extension;
}

}  // namespace game
