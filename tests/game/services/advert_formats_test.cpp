/*
 * Checks the parsers that take advert data from outside: the cached record stream, the feed's ids
 * and links, and animated PNG files. Good input is read back and compared with records or frames
 * built here, some of it written by another program, so that a mistake shared by our own reader
 * and writer would still show. Damaged input must be refused with the expected problem or log
 * line. The stream tests build on ForeignRecords, and the animation tests on MovingSquare.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/net/codecs.h"
#include "game/services/promotion/animated_png.h"
#include "game/services/promotion/feed.h"
#include "game/services/promotion/zav_manager.h"
#include "tests/game/services/sample_images.h"

namespace game {
namespace {

/// The records in the fixture, which another program's serialiser wrote.
AdJsonFileData ForeignRecords() {
  // One text with letters beyond ASCII serves two fields, so the stream has a shared string to
  // deal with.
  const std::string link = "https://store.test/?id=游戏";
  const AdData full{.adUniqueId = 7,
                    .slotChar = 'a',
                    .fileName = "1a_animated.png",
                    .hasAnimatedImage = true,
                    .isTextureFileCached = true,
                    .isActive = true,
                    .lastUpdated = 5000000000,
                    .newUpdateTime = 5000000001,
                    .imgUrl = link,
                    .adUrl = link,
                    .packageName = std::string(200, 'p'),
                    .adTextureId = 3};
  // The second advert has nothing but a letter outside ASCII, one number is negative, and slot 2
  // has no adverts at all. The full advert's times do not fit in 32 bits.
  return {{{1, {full, {.slotChar = u'é'}}, -97, 1}, {2}}};
}

TEST(AdvertCache, ReadsAnotherWritersStreamAndItsOwn) {
  // A missing fixture or bad base64 makes value() throw, which fails the test.
  EXPECT_EQ(ReadAdvertStream(DecodeBase64(Files::Read("fixtures/foreign_advert_cache.txt").value()).value()),
            ForeignRecords());
  EXPECT_EQ(ReadAdvertStream(WriteAdvertStream(ForeignRecords())), ForeignRecords());
}

/// What `fixtures/advert_cache_peer.cs` holds too: more adverts of one class, and texts that it shares.
AdJsonFileData PeerRecords() {
  AdJsonFileData records = ForeignRecords();
  const AdData copy{.adUniqueId = 9,
                    .slotChar = 'b',
                    .fileName = "2b.jpg",
                    .isSelf = true,
                    .imgUrl = "x",
                    .adUrl = "y",
                    .packageName = "com.z"};
  records.slotInts[1].advert = {copy, copy, copy};
  // One of the three copies gets its own id, so a reader that mixes up records of the same class
  // is caught.
  records.slotInts[1].advert[1].adUniqueId = 10;
  return records;
}

std::string OutputOf(const std::string& command) {
  std::string output;
  // The pipe is closed by pclose when it goes out of scope. If popen fails, the pointer is null,
  // the deleter is not called and the output stays empty.
  const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
  char block[4096];
  while (pipe && std::fgets(block, sizeof block, pipe.get())) output += block;
  return output;
}

TEST(AdvertCache, AnotherImplementationOfTheFormatReadsOursAndWritesWhatWeRead) {
  const Files::TemporaryFolder folder;
  // The stream names the records' library, which the peer's program must be called after.
  const std::string peer = folder.Path() + "/Bluelight.exe", ours = folder.Path() + "/ours.txt";
  // Needs the Mono tools mcs and mono on the path. A peer that does not compile ends the test
  // here.
  ASSERT_EQ(std::system(Format("mcs -nologo -out:'{}' fixtures/advert_cache_peer.cs", peer).c_str()), 0);
  // The stream is binary, so it travels as base64 text in both directions.
  ASSERT_FALSE(Files::Replace(ours, EncodeBase64(WriteAdvertStream(PeerRecords()))));
  // The peer compares what it read with its own copy of the records and prints this verdict, so
  // PeerRecords and the peer's copy must change together.
  EXPECT_EQ(OutputOf(Format("mono '{}' read '{}'", peer, ours)), "the same records");
  const auto theirs = DecodeBase64(OutputOf(Format("mono '{}' write", peer)));
  ASSERT_TRUE(theirs);
  EXPECT_EQ(ReadAdvertStream(*theirs), PeerRecords());
}

TEST(AdvertCache, RefusesWhatIsNotItsOwnRecords) {
  const std::string stream = WriteAdvertStream(ForeignRecords());
  // Cuts the stream at each length from 0 to one byte short of the whole; none of these may pass
  // for a complete one.
  for (std::size_t length = 0; length < stream.size(); ++length)
    EXPECT_FALSE(ReadAdvertStream(stream.substr(0, length)));

  AdJsonFileData escaping = ForeignRecords();
  // The stream will be well formed, but the file name would climb out of its folder, so decoding
  // has to look at the values too.
  escaping.slotInts[0].advert[0].fileName = "1a/../../x.png";
  const Log::Capture log;
  // The false class name is as long as the real one, so the lengths in the stream still hold and
  // the name alone is wrong.
  for (const std::string& bytes : {ReplaceAll(stream, "+AdData", "+Hacker"), WriteAdvertStream(escaping)}) {
    EXPECT_FALSE(ZAV_Manager::DecodeZAVData(EncodeBase64(bytes)));
  }
  // An exclamation mark is not in the base64 alphabet. This fails before there is a stream to
  // read, and so logs the other message.
  EXPECT_FALSE(ZAV_Manager::DecodeZAVData("AA!A"));
  EXPECT_EQ(log.Count("ZAV data format has changed - it will be rebuilt"), 2);
  EXPECT_EQ(log.Count("ZAV data corrupt - it will be rebuilt | "), 1);
}

TEST(AdvertFeed, FileNamesCannotLeaveTheDataFolder) {
  // The ids have the wrong shape, a slot number of 0 or 3, or a number too large for a 32-bit int.
  for (const char* id : {"../1a", "1a/..", "1/a", "1", "a", "1ab", "1.", "3a", "0a", "99999999999a"})
    EXPECT_NE(ParseSlotId(id).Problem, "") << id;
  EXPECT_EQ(ExtensionIn("https://h.test/uploads/adverts/7.png?v=1.2"), ".png");
  // The extension ends before the backslash, so the rest of the path cannot slip into a file name.
  EXPECT_EQ(ExtensionIn("https://h.test/uploads/adverts/a.b\\..\\c"), ".b");
  EXPECT_EQ(ExtensionIn("https://h.test/uploads/adverts/../x"), "");
  // A link outside the adverts' upload folder gives no extension, even when its file name has one.
  EXPECT_EQ(ExtensionIn("https://h.test/other/7.png"), "");
  EXPECT_EQ(PackageNameIn("https://s.test/details?id=com.a.b&ref=1"), "com.a.b");
}

/// A square that moves over a backdrop, and leaves for one frame.
std::vector<Texture> MovingSquare(const std::function<Rgba(int x, int y)>& backdrop, Rgba square) {
  std::vector<Texture> frames(5, Texture(40, 24));
  for (int frame = 0; frame < 5; ++frame) {
    for (int i = 0; i < 40 * 24; ++i) {
      const int x = i % 40, y = i / 40;
      // The square is 9 pixels wide and high, centred on (6 + 7 * frame, 8 + frame). In frame 0 it
      // covers x 2 to 10 and y 4 to 12, and in frame 4 x 30 to 38, so it never leaves the picture.
      // Frame 2 is the bare backdrop.
      frames[frame].At(x, y) =
          frame != 2 && Abs(x - 6 - frame * 7) < 5 && Abs(y - 8 - frame) < 5 ? square : backdrop(x, y);
    }
  }
  return frames;
}

Rgba Shade(int r, int g, int b, int a = 255) { return Rgba::From({r / 255.f, g / 255.f, b / 255.f, a / 255.f}); }

TEST(AnimatedPng, GivesBackTheFramesThatAnotherEncoderPacked) {
  // The pictures suit different PNG colour types. Dividing x by 10 first gives four flat bands,
  // few enough for a palette, while "colour" has a different colour at each of its 960 backdrop
  // pixels, more than the 256 a palette can hold.
  const std::pair<const char*, std::vector<Texture>> cases[] = {
      {"palette", MovingSquare([](int x, int) { return Shade(x / 10 * 60, 0, 90); }, Shade(255, 255, 0))},
      {"clear palette", MovingSquare([](int, int) { return Shade(0, 0, 0, 0); }, Shade(255, 0, 0))},
      {"grey", MovingSquare([](int x, int y) { return Shade(x * 3 + y, x * 3 + y, x * 3 + y); }, Shade(250, 250, 250))},
      {"grey and alpha",
       MovingSquare([](int x, int y) { return Shade(x * 6, x * 6, x * 6, 10 + y * 10); }, Shade(9, 9, 9))},
      {"colour", MovingSquare([](int x, int y) { return Shade(x * 6, y * 10, x * y % 256); }, Shade(1, 2, 3))},
      {"colour and alpha",
       MovingSquare([](int x, int y) { return Shade(x * 6, y * 10, 7, 20 + x * 5); }, Shade(9, 200, 3, 128))}};
  for (const auto& [kind, frames] : cases) {
    const RebuiltAnimation rebuilt = RebuildAnimation(AnimationOf(frames));
    ASSERT_EQ(rebuilt.Frames.size(), frames.size()) << kind << ": " << rebuilt.Problem;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const std::string& png = rebuilt.Frames[i].Png;
      const TexturePtr image = Texture::DecodePng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
      ASSERT_TRUE(image) << kind;
      // Where alpha is 0 the colour cannot be seen, and an encoder is free to change it, so two
      // clear pixels count as equal.
      const auto looksSame = [](Rgba a, Rgba b) { return a == b || (a.a == 0 && b.a == 0); };
      EXPECT_TRUE(std::ranges::equal(image->Pixels(), frames[i].Pixels(), looksSame)) << kind << ", frame " << i;
      EXPECT_FLOAT_EQ(rebuilt.Frames[i].Seconds, 0.1f);
    }
  }
}

TEST(AnimatedPng, RefusesFilesThatLie) {
  const auto frames = MovingSquare([](int x, int y) { return Shade(x, y, 0); }, Shade(255, 255, 255));
  const std::string good = AnimationOf(frames);
  const auto patched = [&](std::size_t at, std::string_view bytes) {
    // Overwrites as many bytes as it is given, in a copy, so the length and all later offsets stay
    // as they were. The chunk's checksum is not renewed.
    return std::string(good).replace(at, bytes.size(), bytes);
  };
  // Byte 16 begins the width in IHDR, after the 8-byte signature, the chunk's length and its name.
  // Counted from the name, an fcTL chunk has the last byte of the frame's width at 11 and its x
  // offset at 16. The four bytes before fdAT are that chunk's length. Searching from the end picks
  // the last frame.
  const std::pair<std::string, const char*> cases[] = {
      {"GIF89a", "not a valid PNG/APNG format"},
      {patched(16, "\x7f\xff"), "not a valid PNG/APNG format"},
      {AnimationOf(frames, "-f"), "fcTL information missing before image data chunk!"},
      {patched(good.rfind("fcTL") + 16, "\xff\xff\xff\xf0"), "outside the image"},
      {patched(good.rfind("fcTL") + 11, "\x01"), "damaged"},
      {patched(good.rfind("fdAT") - 4, "\xff\xff\xff\xff"), "no image data"}};
  for (const auto& [bytes, problem] : cases)
    EXPECT_NE(RebuildAnimation(bytes).Problem.find(problem), std::string::npos) << problem;
}

}  // namespace
}  // namespace game
