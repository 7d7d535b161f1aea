#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The sizes of cross-promotion banners. The numbers are also their slots in the feed.
enum class ZAVAdSize { Square = 1, Tall = 2 };

inline const char* NameOf(ZAVAdSize size) { return size == ZAVAdSize::Tall ? "Tall" : "Square"; }

struct AdData {
  int adUniqueId = 0;
  char16_t slotChar = 0;
  std::string fileName;
  bool hasAnimatedImage = false, isTextureFileCached = false, isTextureReady = false;
  bool isInstalled = false, isSelf = false, isActive = false, isDownloading = false;
  std::int64_t lastUpdated = 0, newUpdateTime = 0;
  std::string imgUrl, adUrl, packageName;
  int adTextureId = -1;

  bool operator==(const AdData&) const = default;
};

/// The adverts of one size, in the feed's order, and where their rotation stands.
struct AdSlotData {
  int slotInt = 0;
  std::vector<AdData> advert;
  int lastSlotId = 0, lastBackscreenId = 0;

  bool operator==(const AdSlotData&) const = default;
};

struct AdJsonFileData {
  std::vector<AdSlotData> slotInts;

  bool operator==(const AdJsonFileData&) const = default;
};

/// Begins the name of every file in the data folder that holds an advert's image.
inline constexpr const char* AdvertFilePrefix = "ZAV_";
inline std::string FileOf(const AdData& advert) { return AdvertFilePrefix + advert.fileName; }

/// Whether an advert's file name is digits, one letter, maybe "_animated", and maybe a plain extension. Only such a
/// name can be trusted to stay in the data folder.
bool IsSafeAdvertFileName(std::string_view fileName);

/// The records as a stream in the object-serialisation format MS-NRBF.
std::string WriteAdvertStream(const AdJsonFileData& data);
/// Nothing unless the stream holds just these records. What follows its end record is ignored.
std::optional<AdJsonFileData> ReadAdvertStream(std::string_view stream);

}  // namespace game
