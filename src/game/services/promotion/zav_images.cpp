// The adverts' images: downloading them, keeping them as files, and turning animations into frames.

#include <bit>
#include <cstring>

#include "engine/net/web.h"
#include "engine/render/texture.h"
#include "engine/scene/background.h"
#include "engine/storage/files.h"
#include "game/services/promotion/animated_png.h"
#include "game/services/promotion/feed.h"
#include "game/services/promotion/zav_manager.h"
#include "platform/settings.h"

namespace game {
namespace {

// Null means unusable bytes. The callers answer that with a download, a warning or a skipped
// frame.
TexturePtr Decode(std::string_view png) {
  if (!IsPlausiblePng(png)) return nullptr;
  return Texture::DecodePng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
}

// The sides are tested one by one and need not be equal: 256 x 128 passes, 300 x 256 does not.
bool HasPowerOfTwoSides(const Texture& image) {
  return std::has_single_bit<unsigned>(image.Width()) && std::has_single_bit<unsigned>(image.Height());
}

// Turns "1a_animated.png" into "1a_animated_frame_". Files are numbered from 1, so index 0 becomes
// "1a_animated_frame_1.png". Deleting and claiming frames go by this prefix, so it must stay in
// step with FrameFile.
std::string FramePrefix(const std::string& file) { return file.substr(0, file.rfind('.')) + "_frame_"; }
std::string FrameFile(const std::string& file, std::size_t index) {
  return Format("{}{}.png", FramePrefix(file), index + 1);
}
std::string LabelOf(ZAVAdSize adSize, char16_t slotChar) { return NameOf(adSize) + ToUtf8(slotChar); }

}  // namespace

Routine ZAV_Manager::DownloadAdTexture(ZAVAdSize adSize) {
  co_await NextFrame();
  // Counted afresh at each turn of the loop, because a new feed may replace the records during a
  // wait.
  const auto advertCount = [&] { return GetAdSlotData(adSize) ? std::ssize(GetAdSlotData(adSize)->advert) : 0; };
  const int maxAdOffset = GetMaxAdOffset(adSize);
  Trace(Format("{} slot will load {} extra ads - found {} total ads", NameOf(adSize), maxAdOffset, advertCount()));
  // The offset limit is inclusive: with maxAdOffset 3 and ten adverts it loads offsets 0 to 3,
  // with two adverts only 0 and 1.
  for (int offset = 0; offset <= maxAdOffset && offset < advertCount(); ++offset) {
    const char16_t slotChar = GetSlotChar(adSize, offset);
    if (GetAdDataByChar(adSize, slotChar)) {
      Trace("Request to load " + LabelOf(adSize, slotChar));
      co_await LoadAdvertImage(adSize, slotChar);
    } else {
      TraceError("Failed to get ad data for char " + (slotChar ? ToUtf8(slotChar) : "-"));
    }
    co_await NextFrame();
  }
  // Loading changes lastUpdated and isTextureFileCached, which the next run needs in order to
  // reuse the files.
  SaveZAVData(false);
}

// Tries the cached file, then the network, and raises the event once a texture is in place. The
// caller has checked that the record exists. The letter is passed instead of a pointer because it
// can be looked up again after a wait.
Routine ZAV_Manager::LoadAdvertImage(ZAVAdSize adSize, char16_t slotChar) {
  const std::string label = LabelOf(adSize, slotChar);
  AdData* advert = GetAdDataByChar(adSize, slotChar);
  if (advert->isDownloading) co_return;
  // A loaded image is loaded again only if the feed's time is newer, for example 120 against a
  // lastUpdated of 100.
  if (!advert->isTextureReady || advert->lastUpdated < advert->newUpdateTime) {
    advert->lastUpdated = advert->newUpdateTime;
    TexturePtr image = advert->isTextureFileCached ? ReadCachedImage(*advert, label) : nullptr;
    if (!image) {
      // Cleared before the download, so a failure leaves no claim to a file and a later attempt
      // goes to the network again.
      advert->isTextureFileCached = false;
      if (activeJsonURL.empty()) co_return;
      advert->isDownloading = true;
      const std::string url = ConvertToSecureProtocol(advert->imgUrl);
      const auto reply = WebGet(url, {.CertificateFile = ::platform::Settings().CertificateFile});
      while (!reply->IsDone) co_await NextFrame();
      // A feed that arrived meanwhile has replaced the records.
      advert = GetAdDataByChar(adSize, slotChar);
      // The exchange clears the flag and tests it in one step. A record whose flag is not set did
      // not ask for this download, so the reply is dropped.
      if (!advert || !std::exchange(advert->isDownloading, false)) co_return;
      image = Decode(reply->Body);
      if (!image)
        co_return Log::Warning("ZAV image download error - " +
                               (reply->Error.empty() ? "it is not a usable PNG" : reply->Error));
      CacheImage(*advert, *image, reply->Body);
    }
    AddTexture(*advert, image);
    Trace("Ad texture added for " + label);
  }
  // Also reached when the image was loaded before, so a banner that came late still gets the
  // event. The texture id has to be set by now, as the handlers read it.
  advert->isTextureReady = true;
  Trace("Finished loading ad for " + advert->packageName);
  OnZAVImageDownloaded.Raise(adSize);
}

// Null for a file that is missing, unreadable or not decodable; LoadAdvertImage then downloads the
// image.
TexturePtr ZAV_Manager::ReadCachedImage(const AdData& advert, const std::string& label) const {
  const std::string path = Files::InDataFolder(FileOf(advert));
  if (!Files::Exists(path)) return nullptr;
  Trace("Found cached ad image for " + label);
  const auto bytes = Files::Read(path);
  if (!bytes) {
    // errno still has to be the one left by Files::Read, so nothing that could change it may come
    // in between.
    const std::string denied = errno == EACCES ? "(UnauthorizedAccessException) " : "";
    Log::Error(Format("ZAV Failed to load cached ad {}{} - {} - Ad will be re-downloaded", denied, label,
                      std::strerror(errno)));
    return nullptr;
  }
  const TexturePtr image = Decode(*bytes);
  if (!image)
    Log::Error("ZAV Failed to load cached ad " + label + " from cache (Corrupted?) - Ad will be re-downloaded");
  return image;
}

void ZAV_Manager::CacheImage(AdData& advert, const Texture& image, std::string_view bytes) {
  // AsyncLoadAnimatedTextures judges frame files only by their existence, so frames of the former
  // image would be shown for the new one.
  if (advert.hasAnimatedImage) DeleteAnimationFrames(FileOf(advert));
  // A still image of 300 x 250 is not kept and has to be downloaded in each run. An animated one
  // is written whatever its size, because its frames are later read from this file.
  if (!HasPowerOfTwoSides(image) && !(advert.hasAnimatedImage && enableAnimatedAdSupport)) return;
  const auto problem = Files::Replace(Files::InDataFolder(FileOf(advert)), bytes);
  if (problem) Log::Warning("ZAV failed to create cache file - " + *problem);
  advert.isTextureFileCached = !problem;
}

void ZAV_Manager::AddTexture(AdData& advert, TexturePtr image) {
  image->Compact = compressLoadedTextures && HasPowerOfTwoSides(*image);
  // The id is the index in advertTextures: with four entries present the new one gets 4. Removing
  // a single entry would shift the ids that follow.
  advert.adTextureId = static_cast<int>(advertTextures.size());
  advertTextures.push_back({std::move(image)});
}

void ZAV_Manager::LoadAnimatedTextures(int adTextureId, ZAVAdSize adSize, int adOffset) {
  const ZAVTextureData* entry = FindTexture(adTextureId);
  if (!entry) return;
  // Frames that are already there are announced again, for the banner that has just asked.
  if (entry->animationFrames > 0) return OnAnimatedTexturesReady.Raise(adTextureId);
  if (std::ranges::count(animatedTextureLoadQueue, adTextureId, &AnimatedTextureQueueData::adTextureId) > 0) return;
  animatedTextureLoadQueue.push_back({adTextureId, GetAdFilename(adSize, adOffset)});
  // The entry being loaded stays at the front until it is done. A size of 1 therefore means that
  // no routine is running yet.
  if (animatedTextureLoadQueue.size() == 1) StartRoutine(RunAnimatedQueue());
}

Routine ZAV_Manager::RunAnimatedQueue() {
  for (; !animatedTextureLoadQueue.empty(); animatedTextureLoadQueue.pop_front()) {
    co_await AsyncLoadAnimatedTextures(animatedTextureLoadQueue[0].adTextureId, animatedTextureLoadQueue[0].fileName);
  }
}

Routine ZAV_Manager::AsyncLoadAnimatedTextures(int adTextureId, std::string fileName) {
  const std::string path = Files::InDataFolder(fileName);
  if (!Files::Exists(path)) co_return Log::Error("Animated ZAV texture " + fileName + " doesn't exist on disk!");
  const auto bytes = Files::Read(path);
  if (!bytes) co_return Log::Error(Format("Failed to read cached ZAV texture {} - {}", fileName, std::strerror(errno)));
  if (bytes->empty()) co_return Log::Error("Failed to read animated ZAV texture " + fileName + " from disk!");
  co_await NextFrame();

  const std::vector<float> frameTimes = GetBasicPNGInfo(*bytes);
  // All frames or none: if one of three files is missing, all three are rebuilt. A file that
  // yields no frame times also goes to the rebuild.
  bool allCached = !frameTimes.empty();
  for (std::size_t i = 0; i < frameTimes.size(); ++i)
    allCached &= Files::Exists(Files::InDataFolder(FrameFile(fileName, i)));
  if (allCached) {
    co_await LoadCachedFrames(adTextureId, fileName, frameTimes);
  } else {
    // If the old animation had 5 frames and the new one has 3, files 4 and 5 would otherwise stay
    // behind.
    DeleteAnimationFrames(fileName);
    co_await RebuildFrames(adTextureId, fileName, *bytes);
  }
  // Fetched only after the waits, since AddTexture may have moved the vector's elements meanwhile.
  ZAVTextureData& entry = advertTextures[adTextureId];
  // Frames that could not be decoded are not counted. At 0 no event is raised and the banner keeps
  // its still picture.
  entry.animationFrames = static_cast<int>(entry.animatedTextureFrames.size());
  if (entry.animationFrames > 0) OnAnimatedTexturesReady.Raise(adTextureId);
}

Routine ZAV_Manager::LoadCachedFrames(int adTextureId, std::string fileName, std::vector<float> frameTimes) {
  for (std::size_t i = 0; i < frameTimes.size(); ++i) {
    // One frame of the animation per frame of the game spreads out the decoding.
    co_await NextFrame();
    const std::string name = FrameFile(fileName, i), png = Files::Read(Files::InDataFolder(name)).value_or("");
    if (!AddFrame(adTextureId, png, frameTimes[i], name + " cannot be compressed as it's not POT size!")) {
      Log::Warning("Failed to load animation frame from cache into a Texture2D!");
    }
  }
}

Routine ZAV_Manager::RebuildFrames(int adTextureId, std::string fileName, std::string bytes) {
  struct Job {
    RebuiltAnimation animation;
    bool isDone = false;
  };
  // Shared with the background work, so the result has somewhere to go even if this routine is
  // stopped. It is read only after isDone.
  const auto job = std::make_shared<Job>();
  Background::Run([job, bytes] { job->animation = RebuildAnimation(bytes); }, [job] { job->isDone = true; });
  while (!job->isDone) co_await NextFrame();
  if (!job->animation.Problem.empty()) Log::Warning(job->animation.Problem);

  for (std::size_t i = 0; i < job->animation.Frames.size(); ++i) {
    const RebuiltAnimation::Still& still = job->animation.Frames[i];
    const std::string name = FrameFile(fileName, i);
    // A failed write costs nothing in this run, as the frame is added from memory. The missing
    // file makes the next run rebuild the animation.
    if (const auto problem = Files::Replace(Files::InDataFolder(name), still.Png))
      Log::Warning("ZAV failed to create cached frame texture - " + *problem);
    if (!AddFrame(adTextureId, still.Png, still.Seconds, name + " is incorrectly sized for compression!")) {
      Log::Warning("Failed to load generated animation frame " + name + " into a Texture2D!");
    }
    co_await NextFrame();
  }
}

bool ZAV_Manager::AddFrame(int adTextureId, std::string_view png, float seconds, const std::string& notCompressed) {
  const TexturePtr image = Decode(png);
  if (!image) return false;
  image->Compact = compressLoadedTextures && HasPowerOfTwoSides(*image);
  if (compressLoadedTextures && !image->Compact) Trace("Cached animation frame " + notCompressed);
  // Picture and duration go in together, so a skipped frame does not shift the times of the
  // others.
  advertTextures[adTextureId].animatedTextureFrames.push_back({image, seconds});
  return true;
}

void ZAV_Manager::DeleteAnimationFrames(const std::string& fileName) const {
  for (const std::string& name : Files::ListDataFolder()) {
    if (!name.starts_with(FramePrefix(fileName))) continue;
    Trace("Deleting old ZAV frame to be rebuilt: " + Files::InDataFolder(name));
    Files::Remove(Files::InDataFolder(name));
  }
}

// Works from advertData, so it must run after the merge: before it, files of new adverts would
// look unused. Only names with AdvertFilePrefix are considered, and frames count as used only
// while their advert is animated.
void ZAV_Manager::CleanupOldZAVTextures() const {
  for (const std::string& name : Files::ListDataFolder()) {
    const auto claims = [&](const AdData& advert) {
      return name == FileOf(advert) || (advert.hasAnimatedImage && name.starts_with(FramePrefix(FileOf(advert))));
    };
    const auto isClaimedIn = [&](const AdSlotData& size) { return std::ranges::any_of(size.advert, claims); };
    if (!name.starts_with(AdvertFilePrefix) || std::ranges::any_of(advertData.slotInts, isClaimedIn)) continue;
    Trace("Deleting unused ZAV file: " + Files::InDataFolder(name));
    Files::Remove(Files::InDataFolder(name));
  }
}

}  // namespace game
