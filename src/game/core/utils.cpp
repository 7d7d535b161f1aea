/*
 * Gives the game its shared arithmetic, number texts, fades, sine table and node search. The
 * follow helpers hold no state: they return a step or the next value, and the caller keeps it. The
 * fades and counts are routines that resume frame by frame and test their target again after a
 * wait, because it may be gone by then.
 */
#include "game/core/utils.h"

#include <deque>

#include "engine/audio/sound.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/core/config.h"
#include "game/core/particle_system_extension.h"

namespace game {

namespace Utils {
namespace {

constexpr float CloseEnough = 0.001f;

int Hundredths(float seconds) { return static_cast<int>(Max(seconds, 0) * 100); }

bool IsAudible(Ref<SoundSource> source) { return source && source->Object().IsActive(); }

}  // namespace

int nbRandomSens3() {
  constexpr int directions[] = {-1, 1, 0};
  return directions[nbRandom(3)];
}

float QualityToV3(Vec3 values) { return QualityToV3(values, Config::Quality); }

float QualityToV3(Vec3 values, QualityEnum level) {
  if (level == QualityEnum::Low) return values.x;
  return level == QualityEnum::Medium ? values.y : values.z;
}

// The result is a step to add, not the new value. From 0 to 100 with an InverseSpeed of 10 it is
// 10, then 9, so the approach slows down; within 0.001 it is 0. InverseSpeed must not be zero.
float DividedFollowStep(float current, float target, float InverseSpeed) {
  return Abs(target - current) < CloseEnough ? 0 : (target - current) / InverseSpeed;
}

float DividedFollowAngleStep(float current, float target, float InverseSpeed) {
  return DividedFollowStep(0, DeltaAngle(current, target), InverseSpeed);
}

Vec3 SmoothVector(Vec3 current, Vec3 target, float InverseSpeed) {
  return current + Vec3(DividedFollowStep(current.x, target.x, InverseSpeed), 0,
                        DividedFollowStep(current.z, target.z, InverseSpeed));
}

float LerpFollowMaxStep(float current, float target, float Speed, float maxDelta) {
  return MoveTowards(current, Lerp(current, target, Speed), maxDelta);
}

float LerpFollowMaxStepFastSign(float current, float target, float Speed, float maxDelta) {
  // Returning -0.0001 rather than 0 makes the next call see a negative value, and so follow on to
  // a negative target.
  if (Sign(current) != Sign(target)) return current < 0 ? 0 : -0.0001f;
  return LerpFollowMaxStep(current, target, Speed, maxDelta);
}

float AngleTarget01(float current, float target, float offset) {
  return 1 - Clamp01(Abs(DeltaAngle(current, target)) / offset);
}

std::string NbToPos(int place) {
  constexpr const char* special[] = {"0", "1st", "2nd", "3rd"};
  return place >= 0 && place <= 3 ? special[place] : Format("{}th", place);
}

// 75.5 s is 7550 hundredths: one whole 6000, with 1550 left over as 15 s, gives 01:15. Minutes run
// on past 59, and negative time reads 00:00.
std::string FormatSeconds(float seconds, int) {
  return Format("{:02}:{:02}", Hundredths(seconds) / 6000, Hundredths(seconds) % 6000 / 100);
}

std::string FormatMiliSeconds(float seconds) {
  return Format("{:02}.{:02}", Hundredths(seconds) % 6000 / 100, Hundredths(seconds) % 100);
}

std::string FormatSpaceNumber(int number) {
  std::string text = std::to_string(number);
  const int sign = number < 0 ? 1 : 0;
  // Works from the right, so an insertion does not shift the places still to come. The bound at
  // sign keeps a space from following the minus of -123.
  for (int at = static_cast<int>(text.size()) - 3; at > sign; at -= 3) text.insert(at, 1, ' ');
  return text;
}

Rect GetScreenCoordinates(const Frame& frame) {
  const auto corners = frame.WorldCorners();
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

Vec3 GetMousePos() {
  const Vec2 position = Input::Touches().empty() ? Input::MousePosition() : Input::Touches().front().Position;
  return {position.x, position.y, 0};
}

void Log(std::string_view text) { engine::Log::Info(Format("{} : {}", Clock::Time(), text)); }

// Each step is a share of the starting volume, so a quiet sound takes FadeTime just as a loud one
// does. The volume is put back after the stop, ready for the next play.
Routine AudioFadeOut(Ref<SoundSource> source, float FadeTime, bool Pause) {
  if (!source) co_return;
  const float startVolume = source->Volume;
  while (IsAudible(source) && source->Volume > 0) {
    source->Volume = Max(0, source->Volume - startVolume * Clock::RealDelta() / FadeTime);
    co_await NextFrame();
  }
  if (!IsAudible(source)) co_return;
  Pause ? source->Pause() : source->Stop();
  source->Volume = startVolume;
}

Routine AudioFadeIn(Ref<SoundSource> source, float FadeTime, float Volume) {
  source->Volume = 0;
  source->Play();
  while (source && source->Volume < Volume) {
    source->Volume = Min(Volume, source->Volume + Volume * Clock::RealDelta() / FadeTime);
    co_await NextFrame();
  }
}

Routine ParticleFadeIn(Ref<ParticleEmitter> emitter, float FadeTime, float maxParticle) {
  ParticleSystemExtension::EnableEmission(*emitter, true);
  // Starts from the present rate, so it can take over from a fade that stopped halfway. It counts
  // game time and stands still while the game is frozen.
  for (float rate = emitter->Rate; emitter && rate < maxParticle;) {
    rate += maxParticle * Clock::Delta() / FadeTime;
    emitter->Rate = rate;
    co_await NextFrame();
  }
  if (emitter) emitter->Rate = maxParticle;
}

Routine ParticleFadeOut(Ref<ParticleEmitter> emitter, float FadeTime, float maxParticle) {
  for (float rate = emitter->Rate; emitter && rate > 0;) {
    rate -= maxParticle * Clock::Delta() / FadeTime;
    emitter->Rate = Max(rate, 0);
    co_await NextFrame();
  }
  if (!emitter) co_return;
  emitter->Rate = 0;
  ParticleSystemExtension::EnableEmission(*emitter, false);
}

Routine DesactiveThenActive(Ref<Node> node) {
  node->SetActive(false);
  co_await NextFrame();
  if (node) node->SetActive(true);
  co_await NextFrame();
}

// The prefix is taken by value because the routine outlives the caller's expression. A speed of
// 0.5 takes two seconds, and zero would never end. Numberformat leaves out the prefix.
Routine TextFromTo(int start, int goal, Ref<Label> text, std::string prefix, bool Numberformat, float speed,
                   float delay) {
  const auto show = [&](int value) {
    if (text) text->Text = Numberformat ? FormatSpaceNumber(value) : prefix + std::to_string(value);
  };
  if (delay > 0) co_await Wait(delay);
  for (float share = 0; share < 1;) {
    share += Clock::Delta() * speed;
    // Computed in double, so goal - start cannot overflow and large numbers keep their last
    // digits.
    show(static_cast<int>(std::floor((static_cast<double>(goal) - start) * Clamp01(share) + start)));
    co_await NextFrame();
  }
  show(goal);
}

}  // namespace Utils

namespace CosSinFast {
namespace {

constexpr float mconst = lookupTableSize / Config::TwoPi;  // entries a radian
std::array<float, lookupTableSize> mSin, mCos;

// Ready before start-up too, for stages that have none.
const ResetHook buildWithEachGame(&InitTab);

int IndexOf(float radians) {
  // Negative angles wrap first: -pi/2 becomes 3*pi/2, at about entry 768. The clamp catches a
  // product rounded up to 1024.
  return ClampInt(FloorToInt(Repeat(radians, Config::TwoPi) * mconst), 0, lookupTableSize - 1);
}

}  // namespace

void InitTab() {
  float angle = 0;
  for (int i = 0; i < lookupTableSize; ++i, angle += Config::TwoPi / lookupTableSize) {
    mSin[i] = std::sin(angle);
    mCos[i] = std::cos(angle);
  }
}

float Sine(float radians) { return mSin[IndexOf(radians)]; }

float Cose(float radians) { return mCos[IndexOf(radians)]; }

}  // namespace CosSinFast

void Param2Point::calculParam(Vec3 origin, Vec3 target, float initAngle) {
  vDiff = target - origin;
  distanceXZ = vDiff.Flat().Length();
  distanceY = vDiff.y;
  // Straight above or below there is no bearing, and the division further down would be by zero.
  // The distances are still set.
  if (distanceXZ == 0) {
    angleXZ = angleXY = 0;
    return;
  }
  const float bearing = HeadingOf(vDiff);
  // Angle180 wraps once, so initAngle should lie within 0 to 360. A bearing of -10 becomes 350;
  // less a heading of 20 that is 330, which wraps to -30, to the left.
  angleXZ = Utils::Angle180((bearing < 0 ? bearing + 360 : bearing) - initAngle);
  angleXY = -std::atan(distanceY / distanceXZ) * RadToDeg;
}

// Children queue up behind the nodes of their parent's level, which is why the first match is the
// shallowest. With no match the Ref is empty.
Ref<Node> TransformDeepChildExtension::FindDeepChild(Node& parent, std::string_view name) {
  for (std::deque<Node*> queue{&parent}; !queue.empty(); queue.pop_front()) {
    Node* node = queue.front();
    if (node->Name == name) return node;
    queue.insert(queue.end(), node->ChildList().begin(), node->ChildList().end());
  }
  return {};
}

}  // namespace game
