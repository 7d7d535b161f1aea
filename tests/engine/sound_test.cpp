/*
 * Checks sound at three levels: playback time kept by the game's clock with no device open,
 * loudness recorded from loopback speakers, and the raw samples of the looping clips.
 */
#include <gtest/gtest.h>

#include "content/sounds/common_sounds.h"
#include "engine/audio/speakers.h"
#include "engine/scene/game.h"

namespace content {
namespace {

Sound Hum() {
  return SynthLoop(1, [](Track& track) { track.Add(Tone{.Hz = 220}); });
}

TEST(Sound, FollowsTheClockAndTheListenersPauseWithoutADevice) {
  Game game;
  Node& node = Node::Create("Sounds");
  SoundSource &fast = AddSound(node, Hum()), &held = AddSound(node, Hum());
  fast.Pitch = 2;
  // Keeps this source running under the pause: at pitch 2, 0.6 seconds cover 1.2 seconds of clip,
  // enough to end it. The held one stays at 0.25, then gains 0.5.
  fast.IgnoreListenerPause = true;
  fast.Play();
  held.Seek(0.25f);
  held.Play();
  Listener::SetPaused(true);
  game.Run(0.6f);
  EXPECT_FALSE(fast.IsPlaying());
  EXPECT_FLOAT_EQ(held.Time(), 0.25f);
  Listener::SetPaused(false);
  game.Run(0.5f);
  EXPECT_NEAR(held.Time(), 0.75f, 0.01f);
  node.SetActive(false);
  EXPECT_FALSE(held.IsPlaying());
}

TEST(Sound, ComesFromItsSideAndFadesLinearly) {
  const auto speakers = Speakers::OpenLoopback();
  ASSERT_TRUE(speakers);
  Game game;
  Node::Create("Ears").Add<Listener>();
  SoundSource& source = AddSound(Node::Create("Hum"), Hum(), {.Loop = true, .PlayOnEnable = true, .Range = 100});
  source.MinDistance = 0;
  const auto loudnessAt = [&](Vec3 position) {
    source.Object().SetPosition(position);
    game.Frame();
    speakers->Update();
    // Thrown away, as it may still carry sound from the previous position; only the second
    // recording is measured.
    speakers->Record(0.2f);
    const std::vector<float> samples = speakers->Record(0.2f);
    Vec2 peak;
    // Samples alternate left and right, so x is the left peak and y the right.
    for (std::size_t i = 0; i < samples.size(); i += 2) peak = {Max(peak.x, samples[i]), Max(peak.y, samples[i + 1])};
    return peak;
  };
  // The clip is mixed in the background.
  for (int tries = 0; tries < 500 && loudnessAt({}).x == 0; ++tries) usleep(10000);
  const Vec2 near = loudnessAt({20, 0, 0});
  EXPECT_GT(near.y, Max(2 * near.x, 0.1f));
  // With no minimum distance and a range of 100, loudness is 0.8 at 20 and 0.4 at 60, a ratio of
  // 0.5.
  EXPECT_NEAR(loudnessAt({60, 0, 0}).y / near.y, 0.5f, 0.03f);
  EXPECT_LT(loudnessAt({101, 0, 0}).y, 0.001f);
}

TEST(Sound, LoopsMeetTheirOwnStart) {
  for (const Sound& loop : {Hum(), sounds::Sea(), sounds::Wind(), sounds::Fire(), sounds::Alarm(), sounds::Music()}) {
    const std::vector<float> samples = loop->Render();
    float largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) largestStep = Max(largestStep, Abs(samples[i] - samples[i - 1]));
    // The jump from the last sample back to the first may be no larger than the largest one inside
    // the clip, give or take 1%, or the seam could be heard as a click.
    EXPECT_LE(Abs(samples.front() - samples.back()), largestStep * 1.01f);
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return Abs(sample) < 1; }));
  }
}

}  // namespace
}  // namespace content
