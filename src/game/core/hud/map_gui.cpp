/*
 * Draws the map either small, scrolling under a centred player marker, or full, standing still
 * while the marker moves. World x and z become map x and y through one ratio, and markers are
 * placed relative to an offset that is the player's map position on the small map and zero on the
 * full one. Measure must run before any sizing or zoom, since both build on its results. Mode
 * changes set sizes and point formats, and OnFrame then moves everything.
 */
#include "game/core/hud/map_gui.h"

#include "engine/audio/sound.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/mission_one.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"

namespace game {
namespace {

using PointFormat = MissionMapUI::PointFormat;

constexpr float FullMapRatio = 3.888f;  // the full map's side over the small one's, at most
constexpr float LineWidth = 7;

bool IsRoaming() { return Config::MissionStep == MissionStepEnum::None; }

}  // namespace

void PointArrow(Node& arrow, Vec3 direction) {
  // Both directions are flattened, so height and camera pitch have no effect. A target straight
  // ahead gives 0.
  arrow.SetAngles({0, 0, SignedAngle(direction.Flat(), Config::MyCamera->Object().Forward().Flat(), Vec3::Up)});
}

void MissionMapUI::SetPos(Vec3 pos) {
  Id->Text = ManageMission::GetMissionHumanizeId(myMission->Id).Text();
  Id->Tint = myMission->MissionColor;
  // Uses the ratio without zoom, as the full map is shown at zoom 1. Measure must have run, or the
  // ratio is 0 and the point lands in the centre.
  MaxMission->SetLocalPosition(Vec3(pos.x, pos.z, 0) * Config::MyManageDialog->myMap->ratioMap2D3DInit);
}

void MissionMapUI::SetStars(int stars) {
  const AirplaneMaps& maps = *Config::MyAirplaneMaps;
  int needed = 0;
  // `needed` rises before each test, so 2 stars light the first two pictures and leave the third
  // off. A count above 3 lights none.
  for (const Ref<Picture>& star : {Star1, Star2, Star3})
    star->Image = ++needed <= stars && stars <= 3 ? maps.sStarOn : maps.sStarOff;
}

void MissionMapUI::SetPointFormat(PointFormat format) {
  Object().SetActive(format != PointFormat::Hidden);
  // A mission that is not available shows neither point, whatever the format.
  MiniMission->SetActive(format == PointFormat::Small && myMission->isAvailable);
  MaxMission->SetActive(format == PointFormat::Full && myMission->isAvailable);
}

void MapGui::OnCreate() {
  Measure();
  // Taken before SetMinimapSize, which applies it to the marker.
  carSizeInit = car->Size();
  SetMinimapSize();
}

void MapGui::Measure() {
  const float scale = Object().GetInParents<Canvas>()->ScaleFactor();
  // Dividing by the canvas scale turns pixels into canvas units. With minMapSize 180 the cap is
  // 699.84: a height of 1080 at scale 1 allows 1047.6, so the cap holds, while scale 2 allows
  // 523.8.
  maxMapSize = Min(Screen::Size().y * 0.97f / scale, minMapSize * FullMapRatio);
  ratioMap2D3DInit = maxMapSize / WorldSize;
  myMap->SetSize({maxMapSize, maxMapSize});
  // Points shrink along with a full map that is below its cap: 523.8 of 699.84 gives a scale of
  // about 0.75.
  for (const Ref<MissionMapUI>& point : allUIMission)
    point->MaxMission->SetLocalScale(Vec3::One * (maxMapSize / (minMapSize * FullMapRatio)));
}

void MapGui::SetZoomMap() {
  // The helicopter's zoom serves every control mode other than Character and Car.
  float zoom = ZoomHeli;
  if (Config::PlayerControl == Config::PlayerControlEnum::Character) zoom = ZoomCharacter;
  if (Config::PlayerControl == Config::PlayerControlEnum::Car) zoom = ZoomCar;
  // Tested last so that the full map overrides the zoom of the control mode.
  if (isMaxMap) zoom = 1;
  // The ratio and the map's scale must change together, or markers placed through OnMap would
  // drift off the picture.
  ratioMap2D3D = zoom * ratioMap2D3DInit;
  myMap->Object().SetLocalScale({zoom, zoom, 1});
}

void MapGui::SetPoints(PointFormat format) {
  for (const Ref<MissionMapUI>& point : allUIMission) point->SetPointFormat(format);
}

void MapGui::SetMinimapSize() {
  isMaxMap = false;
  myRoot->SetSize(isMission ? minMissionMapSize : Vec2(minMapSize, minMapSize));
  // Recentres the marker, which OnFrame moves about on the full map.
  car->SetSize(carSizeInit).Object().SetLocalPosition({});
  SetPoints(IsRoaming() ? PointFormat::Small : PointFormat::Hidden);
  SetZoomMap();
}

void MapGui::SetFullMapSize() {
  isMaxMap = true;
  myRoot->SetSize({maxMapSize, maxMapSize});
  myMap->Object().SetLocalPosition({});
  Config::MyControl->TutoGPS->SetActive(false);
  SetPoints(IsRoaming() ? PointFormat::Full : PointFormat::Hidden);
  // Starts ten times too large, and OnFrame shrinks it back, which makes the player's place easy
  // to spot.
  car->SetSize(carSizeInit * 10);
  SetZoomMap();
}

void MapGui::OnClick() {
  Config::MyControl->TutoClickMain3->SetActive(false);
  Config::MyAirplaneMaps->audioAirmove->Play();
  isMaxMap ? SetMinimapSize() : SetFullMapSize();
}

void MapGui::ActiveMission(bool yes) {
  // Set first because SetMinimapSize chooses the frame's size by it.
  isMission = yes;
  SetMinimapSize();
  // Overrides the format SetMinimapSize took from MissionStep, so the points follow `yes` whatever
  // the step is at this moment.
  SetPoints(yes ? PointFormat::Hidden : PointFormat::Small);
  if (yes) return;
  SetStar1({});
  SetStar2({});
  HideDesitination();
}

void MapGui::Hide(bool yes) { Object().SetActive(!yes); }

void MapGui::OnFrame() {
  const Ref<Node> player = Config::MyCamera->target;
  if (!player) return;

  const Vec3 here = OnMap(player->Position());
  // With a ratio of 0.1, a player at x 1000, z 2000 is at (100, 200). The small map slides to
  // (-100, -200) and the marker stays at 0; the full map stays at 0 and the marker goes to (100,
  // 200).
  const Vec3 offset = isMaxMap ? Vec3::Zero : here;
  myMap->Object().SetLocalPosition(-offset);
  car->Object().SetLocalPose({here - offset, Quat::Euler(0, 0, -player->Angles().y)});
  if (isMaxMap) {
    // Closes a share of the remaining gap each frame: 14 percent for a frame of 0.02 seconds.
    car->SetSize(Lerp(car->Size(), carSizeInit, Clock::Delta() * 7));
  } else if (IsRoaming()) {
    // Small points need placing every frame because the offset follows the player. The full map's
    // points keep the place SetPos gave them.
    for (const Ref<MissionMapUI>& point : allUIMission)
      point->MiniMission->SetLocalPosition(OnMap(point->myMission->Object().Position()) - offset);
  }
  if (Destination) DrawDestination(player->Position(), offset);
  if (Star1) Star1UI->SetLocalPosition(OnMap(Star1->Position()) - offset);
  if (Star2) Star2UI->SetLocalPosition(OnMap(Star2->Position()) - offset);
}

void MapGui::DrawDestination(Vec3 player, Vec3 offset) {
  const Vec3 way = Destination->Position() - player;
  DestinationDist = way.Flat().Length();
  textDistance->Text = Fixed(DestinationDist) + "m";
  myDestUI->SetLocalPosition(OnMap(Destination->Position()) - offset);
  // The line's length is the ground distance in map units: 500 metres at a ratio of 0.1 make 50.
  // It is laid from the player marker, which OnFrame has already moved, and its angle uses z over
  // x because world z is map y.
  myLineDestUI->SetSize({DestinationDist * ratioMap2D3D, LineWidth});
  myLineDestUI->Object().SetLocalPose(
      {car->Object().LocalPosition(), Quat::Euler(0, 0, std::atan2(way.z, way.x) * RadToDeg)});
  PointArrow(*myFlecheUI, way);
}

void MapGui::ShowDestination(bool yes) {
  textDistance->Object().Parent()->SetActive(yes);
  myDestUI->SetActive(yes);
  myLineDestUI->Object().SetActive(yes);
  myFlecheUI->SetActive(yes);
}

void MapGui::SetDesitination(Ref<Node> target) {
  // The former destination stays in place when the target is empty.
  if (!target) return;
  Destination = target;
  ShowDestination(true);
  // Gives readers a fresh distance at once, without waiting for the next frame.
  if (const Ref<Node> player = Config::MyCamera->target)
    DestinationDist = FlatDistance(player->Position(), target->Position());
}

void MapGui::HideDesitination() {
  Destination = {};
  ShowDestination(false);
}

void MapGui::SetStar1(Ref<Node> star) {
  Star1 = star;
  Star1UI->SetActive(static_cast<bool>(star));
}

void MapGui::SetStar2(Ref<Node> star) {
  Star2 = star;
  Star2UI->SetActive(static_cast<bool>(star));
}

}  // namespace game
