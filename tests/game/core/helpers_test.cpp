/*
 * Pins the small helpers that game code leans on: number and time formatting, angle followers, the
 * sine table, bearings, node search, nearest choice, sound fading and the instructor's typed text.
 * The pure functions are called directly, while the tests that need nodes or a clock create a Game
 * first. The Instructor tests share MakeSpeaker, which wires up by hand the references that
 * SetInstruction works on.
 */
#include "engine/audio/sound.h"
#include "engine/scene/game.h"
#include "engine/ui/canvas.h"
#include "game/core/config.h"
#include "game/core/instructor.h"
#include "game/core/nearest.h"

namespace game {
namespace {

TEST(Utils, FormatsTimesPlacesAndGroupedNumbers) {
  // Seconds are cut, not rounded, a negative time shows as zero, and a minus sign does not count
  // as a digit when grouping: -123 gets no space.
  const std::pair<std::string, const char*> cases[] = {{Utils::FormatSeconds(75.5f), "01:15"},
                                                       {Utils::FormatSeconds(-3), "00:00"},
                                                       {Utils::FormatMiliSeconds(75.5f), "15.50"},
                                                       {Utils::FormatSpaceNumber(999), "999"},
                                                       {Utils::FormatSpaceNumber(-123), "-123"},
                                                       {Utils::FormatSpaceNumber(-1234), "-1 234"},
                                                       {Utils::FormatSpaceNumber(1234567), "1 234 567"},
                                                       {Utils::NbToPos(3), "3rd"},
                                                       {Utils::NbToPos(21), "21th"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Utils, FollowersTakeTheShortWayAndCrossZeroAtOnce) {
  // From 350 to 10 the short way is 20 degrees up through zero: a quarter of it is 5, and against
  // a span of 40 it is 0.5.
  EXPECT_FLOAT_EQ(Utils::DividedFollowAngleStep(350, 10, 4), 5);
  EXPECT_FLOAT_EQ(Utils::AngleTarget01(350, 10, 40), 0.5f);
  // Half of the way to -10 would be -5, but the step is capped at 2.
  EXPECT_FLOAT_EQ(Utils::LerpFollowMaxStep(0, -10, 0.5f, 2), -2);
  EXPECT_EQ(Utils::LerpFollowMaxStepFastSign(-0.3f, 0.5f, 0.1f, 0.01f), 0);
  EXPECT_LT(Utils::LerpFollowMaxStepFastSign(0.3f, -0.5f, 0.1f, 0.01f), 0);
}

TEST(CosSinFast, WrapsAnyAngleIntoItsTable) {
  const Game game;
  // The tiny negative angle is the hard one: a full turn added to it rounds in float to exactly
  // TwoPi, the very end of the range.
  for (const float radians : {-Pi / 2, 0.f, 1.f, Config::TwoPi, -1e-8f, 100.f}) {
    EXPECT_NEAR(CosSinFast::Sine(radians), std::sin(radians), 0.007f);
    EXPECT_NEAR(CosSinFast::Cose(radians), std::cos(radians), 0.007f);
  }
}

TEST(Param2Point, MeasuresBearingToTheRightAndElevationDownwards) {
  Param2Point seen;
  // A point straight to the left bears 270, which is 30 short of the heading of 300; ten down over
  // ten across makes 45.
  seen.calculParam({}, {-10, -10, 0}, 300);
  EXPECT_NEAR(seen.angleXZ, -30, 1e-3f);
  EXPECT_NEAR(seen.angleXY, 45, 1e-3f);
  // A point straight overhead has no bearing, so both angles must come out as 0 whatever the
  // heading.
  seen.calculParam({}, {0, 5, 0}, 90);
  EXPECT_EQ(seen.angleXZ, 0);
  EXPECT_EQ(seen.angleXY, 0);
}

TEST(FindDeepChild, PrefersTheShallowestMatch) {
  const Game game;
  Node& root = Node::Create("Root");
  // This deeper Target hangs under the first child, so a search that went down branch by branch
  // would meet it before the shallow one.
  root.AddChild("First").AddChild("Inner").AddChild("Target");
  Node& shallow = root.AddChild("Second").AddChild("Target");
  EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root, "Target"), &shallow);
}

TEST(Nearest, MeasuresAlongTheAxesAndKeepsTheEarlierOfATie) {
  const Game game;
  Nearest<Component> nearest({});
  std::vector<Ref<Component>> candidates;
  // Along the axes and without height these lie 12, 10 and 10 away. In a straight line the first
  // would win at about 8.5, and counting height would rule out the second.
  for (const Vec3 position : {Vec3(6, 0, 6), Vec3(10, 500, 0), Vec3(0, 0, 10)}) {
    candidates.push_back(Node::Create("Candidate").SetPosition(position).Add<Component>());
    nearest.Consider(candidates.back());
  }
  EXPECT_EQ(nearest.Best(), candidates[1]);
}

TEST(Utils, SoundFadesOutBehindAPausedGameAndGetsItsVolumeBack) {
  Game game;
  auto& music = Node::Create("Music").Add<SoundSource>();
  music.Clip = std::make_shared<SoundClip>(10, [](std::span<float>) {});
  music.Volume = 0.8f;
  music.Play();
  // With the clock's scale at 0 the fade can only advance on unscaled time; half of its one second
  // takes 0.8 down to 0.4.
  Clock::SetScale(0);
  music.StartRoutine(Utils::AudioFadeOut(music, 1, false));
  game.Run(0.5f);
  EXPECT_NEAR(music.Volume, 0.4f, 0.03f);
  // Past its end the fade has stopped the source and put the volume back, so that the next Play is
  // not silent.
  game.Run(0.7f);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(music.Volume, 0.8f);
}

/// An instructor with its panel, its line and its typing sound.
Instructor& MakeSpeaker() {
  Node& node = Node::Create("Speaker");
  auto& speaker = node.Add<Instructor>();
  speaker.CanvasInstruction = node.AddChild("Panel");
  speaker.InstructionText = speaker.CanvasInstruction->Add<Label>();
  speaker.audioType = node.Add<SoundSource>();
  return speaker;
}

TEST(Instructor, TypesWholeLettersThenShowsTheColoursAndHides) {
  Game game;
  Instructor& speaker = MakeSpeaker();

  speaker.SetInstruction("replaced", 0.1f, 0);
  // Given before any frame has run, this takes the place of the first instruction, none of whose
  // letters may show up below.
  speaker.SetInstruction("去<color=red>猎屋</color>", 2, 0.3f);
  std::vector<std::string> shown;
  for (int frame = 0; frame < 120; ++frame) {
    // Records the text only when it changes, so the list holds the typing steps however many
    // frames each one lasted.
    if (shown.empty() || shown.back() != speaker.InstructionText->Text) shown.push_back(speaker.InstructionText->Text);
    game.Frame();
  }
  // Each of these letters takes three bytes in UTF-8, and a step must never end inside one. The
  // tags stay out until the last letter is typed, then the full text replaces the plain one.
  EXPECT_EQ(shown, (std::vector<std::string>{"", "去", "去猎", "去猎屋", "去<color=red>猎屋</color>"}));
  EXPECT_TRUE(speaker.CanvasInstruction->IsActive());
  game.Run(0.7f);
  EXPECT_FALSE(speaker.CanvasInstruction->IsActive());
}

TEST(Instructor, ComplainsOfATagThatThePlayerWouldRead) {
  Game game;
  Instructor& speaker = MakeSpeaker();
  // A surplus closing tag passes, but a tag that lacks its opening bracket or ends in the wrong
  // one is reported.
  for (const auto& [text, broken] : {std::pair{"去<color=red>猎屋</color>", false},
                                     {"<color=lime>太棒了</color>，你还活着</color>！", false},
                                     {"获取<color=lime>道具/color>以恢复", true},
                                     {"<color=orange>使用GPS</color]查找</color>。", true}}) {
    // A fresh capture for each text keeps an earlier complaint from counting for a later one.
    const Log::Capture log;
    speaker.SetInstruction(text, 1, 0);
    EXPECT_EQ(log.Contains("broken tag"), broken) << text;
  }
}

}  // namespace
}  // namespace game
