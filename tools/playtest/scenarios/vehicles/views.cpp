// Each kind of vehicle under way, from each of its camera positions, by day and with its lights on by night.
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "game/core/airplane_maps.h"
#include "game/player/camera_move.h"
#include "game/player/officer/interactive_object.h"
#include "game/world/weather_change.h"
#include "playtest/autopilots/drive.h"
#include "playtest/autopilots/fly.h"
#include "playtest/autopilots/hover.h"
#include "playtest/autopilots/walk.h"
#include "playtest/scenarios/missions/solutions.h"
#include "playtest/scenarios/vehicles/start.h"

namespace playtest {
namespace {

using content::At;
using content::Place;
using content::SpotRow;

void ShowViews(Play& play, std::string_view kind, std::initializer_list<Key> lights) {
  const int views = static_cast<int>(Config::MyControl->MyVehicle->CameraPostions.size());
  for (const bool night : {false, true}) {
    if (night) {
      Config::MyAirplaneMaps->myWeather->SetSpecificTime(0.95f);
      for (const Key key : lights) play.Press(key);
    }
    for (int view = 0; view < views; ++view) {
      play.Wait(view == 0 ? 1 : 0.3f);
      play.Expect(Config::MyCamera->currentCameraPosition == view, "the next view");
      play.Shot(Format("{}-{}-{}", kind, night ? "night" : "day", view));
      play.Press(Key::C);
    }
  }
}

const Scenario car("shots/views/car", 200, [](Play& play) {
  StartAboard(play, SpotRow::HeadquartersParking, Config::CarEnum::Default);
  DriveTo(play, At(Place::BigCity).Position);
  ShowViews(play, "car", {Key::L, Key::H, Key::Q});
});

const Scenario helicopter("shots/views/helicopter", 200, [](Play& play) {
  StartAboard(play, SpotRow::CityHelipads, Config::HeliEnum::Default);
  HoverTo(play, OwnVehicle().Position() + Vec3::Up * 14);
  ShowViews(play, "helicopter", {Key::L, Key::B});
});

const Scenario aircraft("shots/views/aircraft", 200, [](Play& play) {
  StartAboard(play, SpotRow::AirportStands, Config::AircraftEnum::Default);
  LineUp(play, At(Place::Runway14L));
  TakeOff(play, 8);
  ShowViews(play, "aircraft", {Key::L, Key::N, Key::B});
});

const Scenario boat("shots/views/boat", 200, [](Play& play) {
  StartAboard(play, SpotRow::CityBerths, Config::BoatEnum::Default);
  Hold({.Vertical = 1});
  play.Wait(4);
  Hold({.Horizontal = 0.4f, .Vertical = 1});
  ShowViews(play, "boat", {});
});

/// Where a ray from `from` to `to` first meets one of the triangles that the car is drawn with, if it does before `to`.
bool IsHiddenByTheCar(const Node& car, Vec3 from, Vec3 to) {
  const Vec3 way = to - from;
  for (const Ref<MeshView>& view : car.GetAllInChildren<MeshView>()) {
    if (!view->IsLive() || !view->Shape || dynamic_cast<const SkinnedView*>(view.Get())) continue;
    const Mat4 place = view->Object().DrawMatrix();
    const Mesh& mesh = *view->Shape;
    for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
      const Vec3 a = place.Point(mesh.Vertices[mesh.Indices[i]].Position);
      const Vec3 ab = place.Point(mesh.Vertices[mesh.Indices[i + 1]].Position) - a;
      const Vec3 ac = place.Point(mesh.Vertices[mesh.Indices[i + 2]].Position) - a;
      const Vec3 p = Cross(way, ac);
      const float det = Dot(ab, p);
      if (Abs(det) < 1e-9f) continue;
      const Vec3 t = from - a;
      const float u = Dot(t, p) / det;
      const Vec3 q = Cross(t, ab);
      const float v = Dot(way, q) / det;
      const float along = Dot(ac, q) / det;
      if (u >= 0 && v >= 0 && u + v <= 1 && along > 0 && along < 1) return true;
    }
  }
  return false;
}

/// Whether the camera, or the corners of its near plane, are in a wall, a building, the ground or a post.
bool IsInASolid(const CameraMove& rig) {
  const Camera& lens = *rig.thisCam;
  const Filter solids{.Layers = rig.layerMask};
  const Pose eye = rig.Object().DrawPose();
  const float up = lens.NearClip * std::tan(lens.FieldOfView / 2 * DegToRad), across = up * lens.Aspect();
  bool inside = !Physics::OverlapSphere(eye.Position, 0.05f, solids).empty();
  for (const Vec2 corner : {Vec2{-across, -up}, {across, -up}, {-across, up}, {across, up}})
    inside |= Physics::Linecast(eye.Position, eye.ToWorld({corner.x, corner.y, lens.NearClip}), solids).has_value();
  return inside;
}

/// What the chase camera shows a driver who backs into a wall and drives into another: the camera stays out of every
/// solid; while something stands close before the car and it rolls or is driven forward, both its front corners are in
/// the picture, over its bonnet; and once it stands idle there, the view settles back to its usual height.
const Scenario chaseCamera("vehicles/chase-camera-at-walls", 120, [](Play& play) {
  StartAboard(play, SpotRow::HeadquartersParking, Config::CarEnum::Default);
  const Node& car = OwnVehicle();
  const CameraMove& rig = *Config::MyCamera;
  const Camera& lens = *rig.thisCam;
  Bounds shape;
  for (const Ref<MeshView>& view : car.GetAllInChildren<MeshView>()) {
    if (dynamic_cast<const SkinnedView*>(view.Get()) || !view->Shape) continue;
    for (const Vec3 corner : {view->Shape->Box.Low, view->Shape->Box.High})
      shape.Include(car.PointToLocal(view->Object().PointToWorld(corner)));
  }
  // What stands before the car may be anything solid.
  const Filter world{.Layers = AllLayers & ~MaskOf(PlayerLayer, PlayerBodyLayer, WaterLayer)};
  int inside = 0, closeAhead = 0, cornersHidden = 0;
  float closeFor = 0;  // seconds
  bool shownClose = false, shownInside = false, forward = false;
  const auto watch = play.EachFrame([&] {
    const Pose eye = rig.Object().DrawPose();
    if (IsInASolid(rig)) {
      ++inside;
      if (!std::exchange(shownInside, true)) play.Shot("in-a-wall");
    }
    const Vec3 nose = car.PointToWorld({0, shape.Centre().y, shape.High.z});
    const bool headingOn = forward || Dot(car.Get<Body>()->Velocity(), car.Forward()) > 0.5f;
    closeFor =
        headingOn && Physics::SphereCast(nose, 0.5f, car.Forward(), 4, world) ? closeFor + play.FrameLength() : 0;
    // The view takes a moment to rise for what comes into the way, such as a car that crosses it.
    if (closeFor < 0.3f) return;
    ++closeAhead;
    for (const float side : {shape.Low.x, shape.High.x}) {
      const Vec3 corner = car.PointToWorld({side, shape.Low.y + 0.3f, shape.High.z + 0.1f});
      const Vec3 seen = lens.WorldToViewportPoint(corner);
      const bool inFrame = seen.z > lens.NearClip && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
      if (!inFrame || IsHiddenByTheCar(car, eye.Position, corner)) {
        ++cornersHidden;
        break;
      }
    }
    if (!std::exchange(shownClose, true)) play.Shot("close-ahead");
  });
  const auto until = [&](Axes axes, float seconds, const char* shot) {
    Hold(axes);
    forward = axes.Vertical > 0;
    float still = 0;
    bool moved = false;
    for (float left = seconds; left > 0 && still < 1; left -= play.FrameLength()) {
      play.Frame();
      const float speed = car.Get<Body>()->Velocity().Length();
      moved |= speed > 2;
      still = moved && speed < 0.5f ? still + play.FrameLength() : 0;
    }
    play.Shot(shot);
  };
  until({.Vertical = -1}, 10, "backed-into-the-front");
  // Back in after a step out, the view glides from the officer to the car, whose back is to the wall.
  GetOut(play);
  WalkUpTo(play, car.GetInChildren<InteractiveObject>());
  play.Wait(0.5f);
  play.Press(Key::F);
  play.Until("the wheel", [] { return Config::PlayerControl == Config::PlayerControlEnum::Car; });
  until({.Vertical = -1}, 3, "backed-in-again");
  until({.Vertical = 1}, 12, "driven-into-a-building");
  until({.Horizontal = 1, .Vertical = -1}, 4, "backed-away");
  until({.Horizontal = -1, .Vertical = 1}, 6, "driven-in-again");
  // Parked with its nose at the building, the car is about to hit nothing: the roof must not fill the picture.
  Hold({});
  forward = false;
  play.Wait(4);
  play.Shot("idle-at-the-building");
  const Vec3 seenFrom = (rig.Object().DrawPose().Position - rig.targetPosition).Normalized();
  const float height = std::asin(Clamp(Dot(seenFrom, car.Up()), -1, 1)) * RadToDeg,
              usual = Config::MyControl->MyVehicle->CAMERA_AngleDefault;
  play.Expect(height < usual + 6, Format("the view to settle to {} degrees over the car once idle, not {}",
                                         Fixed(usual), Fixed(height, 1)));
  Log::Info(
      Format("the camera in a wall in {} frames; something close ahead in {} frames, a front corner out of sight in "
             "{} of them",
             inside, closeAhead, cornersHidden));
  play.Expect(closeAhead * play.FrameLength() > 0.5f, "something close before the car for a while");
  play.Expect(inside == 0, Format("the camera to stay out of solids, not inside in {} frames", inside));
  play.Expect(cornersHidden == 0, Format("the front corners in sight, not hidden in {} frames", cornersHidden));
});

}  // namespace
}  // namespace playtest
