#pragma once

#include <memory>
#include <string>

#include "game/core/engine_types.h"

namespace game {

enum class QualityEnum;

/// Small shared helpers: draws, smoothing, fast distances, number texts and fades.
namespace Utils {

/// In [0, max).
inline int nbRandom(int max) { return Random.Int(0, max); }
inline bool nbRandomIf() { return nbRandom(2) == 1; }
/// +1 or -1.
inline int nbRandomSens() { return nbRandom(2) == 1 ? 1 : -1; }
/// -1, +1 or 0.
int nbRandomSens3();

// Streams of their own (`engine::Streams`) for what changes no game state, so that it never shifts the game's draws.
/// Which clip plays, and when chatter comes.
inline Dice& Sounds() { return Streams::Of("sounds"); }
/// Which material or picture is shown, and where on the screen.
inline Dice& Looks() { return Streams::Of("looks"); }
/// How a person is posed where the pose moves nothing: a soldier's talk, a fall, a cower. Bodies and hit zones hang
/// from the person, not from the bones, and an armed man's hands are posed over these by his weapon.
inline Dice& Poses() { return Streams::Of("poses"); }

/// Wraps once only.
constexpr float Angle180(float degrees) {
  return degrees > 180 ? degrees - 360 : (degrees < -180 ? degrees + 360 : degrees);
}
/// x, y or z for the Low, Medium or High graphics level: `Config::Quality` or the one given.
float QualityToV3(Vec3 values);
float QualityToV3(Vec3 values, QualityEnum level);
constexpr Vec3 ProjectXZ(Vec3 v) { return v.Flat(); }
constexpr Vec3 V3ToV3ZeroY(Vec3 v) { return v.Flat(); }
constexpr Vec2 V3ToV2(Vec3 v) { return v.XZ(); }
/// |dx| + |dz|: the measure of culling and of the nearest-object searches.
constexpr float DistanceFast(Vec3 a, Vec3 b) { return Abs(b.x - a.x) + Abs(b.z - a.z); }
constexpr float DistanceFastXY(Vec2 a, Vec2 b) { return Abs(b.x - a.x) + Abs(b.y - a.y); }
constexpr float ZeroSup(float t) { return t <= 0 ? 0 : t; }

/// The step that covers one `InverseSpeed`th of the way to `target`.
float DividedFollowStep(float current, float target, float InverseSpeed);
float DividedFollowAngleStep(float current, float target, float InverseSpeed);
/// Follows in x and z, and keeps the height.
Vec3 SmoothVector(Vec3 current, Vec3 target, float InverseSpeed);
float LerpFollowMaxStep(float current, float target, float Speed, float maxDelta);
/// The same, but crosses zero in one call.
float LerpFollowMaxStepFastSign(float current, float target, float Speed, float maxDelta);
/// 1 on target, 0 from `offset` degrees away.
float AngleTarget01(float current, float target, float offset);
/// Whether a surface with this normal is roughly level.
constexpr bool isHorizontale(Vec3 normal) { return Abs(normal.x) < 0.5f && normal.y > 0.5f && Abs(normal.z) < 0.5f; }

/// "1st", "2nd", "3rd", "4th".
std::string NbToPos(int place);
/// "01:15".
std::string FormatSeconds(float seconds, int sizeMs = 0);
/// "15.50": seconds and hundredths, without the minutes.
std::string FormatMiliSeconds(float seconds);
/// "1 234 567".
std::string FormatSpaceNumber(int number);

/// In screen pixels.
Rect GetScreenCoordinates(const Frame& frame);
/// The first finger's position, else the mouse's.
Vec3 GetMousePos();
/// Writes the text behind the game time.
void Log(std::string_view text);

/// The sound fades count real time, so they also run behind a paused game.
Routine AudioFadeOut(Ref<SoundSource> source, float FadeTime, bool Pause);
Routine AudioFadeIn(Ref<SoundSource> source, float FadeTime, float Volume);
Routine ParticleFadeIn(Ref<ParticleEmitter> emitter, float FadeTime, float maxParticle);
Routine ParticleFadeOut(Ref<ParticleEmitter> emitter, float FadeTime, float maxParticle);
/// Switches a node off for one frame, which replays its appearance.
Routine DesactiveThenActive(Ref<Node> node);
/// Counts a label up or down. `speed` is the share of the way covered each second.
Routine TextFromTo(int start, int goal, Ref<Label> text, std::string prefix, bool Numberformat, float speed,
                   float delay);

}  // namespace Utils

/// Sine and cosine of radians from a table of 1024 steps, without interpolation.
namespace CosSinFast {
inline constexpr int lookupTableSize = 1024;
void InitTab();
float Sine(float radians);
float Cose(float radians);
}  // namespace CosSinFast

/// Where a target lies as seen from an origin with a heading.
struct Param2Point {
  Vec3 vDiff;            // target minus origin
  float distanceXZ = 0;  // metres over the ground
  float distanceY = 0;   // positive when the target is higher
  float angleXZ = 0;     // degrees, positive to the right
  float angleXY = 0;     // degrees, positive when the target is below

  void calculParam(Vec3 origin, Vec3 target, float initAngle);
};

namespace TransformDeepChildExtension {
/// The shallowest node of that name, `parent` itself included.
Ref<Node> FindDeepChild(Node& parent, std::string_view name);
}  // namespace TransformDeepChildExtension

}  // namespace game
