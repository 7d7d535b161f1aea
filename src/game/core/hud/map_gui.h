#pragma once

#include <vector>

#include "game/core/config.h"

namespace game {

class MissionOne;

/// A map mission's point on the map.
class MissionMapUI : public Component {
 public:
  enum class PointFormat { Hidden, Small, Full };

  Ref<Label> Id;
  Ref<Picture> Star1, Star2, Star3;
  Ref<Node> MiniMission, MaxMission;  // the point on the small and on the full map
  Ref<MissionOne> myMission;

  void SetMission(Ref<MissionOne> mission) { myMission = mission; }
  void SetPos(Vec3 pos);
  void SetStars(int stars);
  void SetPointFormat(PointFormat format);
};

/// The map: small and scrolling under the player in a corner, or whole. It shows the missions, a destination and two
/// star markers.
class MapGui : public Component {
 public:
  static constexpr float WorldSize = 6500;  // metres along each side of the map

  float ZoomHeli = 1, ZoomCar = 1.5f, ZoomCharacter = 2;
  float minMapSize = 180;
  Vec2 minMissionMapSize{300, 120};
  std::vector<Ref<MissionMapUI>> allUIMission;
  Ref<Frame> myRoot, myMap, car, myLineDestUI;
  Ref<Node> myDestUI, Star1UI, Star2UI, myFlecheUI;
  Ref<Label> textDistance;  // its parent is the distance block

  bool isMaxMap = false, isMission = false;
  float DestinationDist = 0;  // metres over the ground from the camera's target
  Ref<Node> Destination, Star1, Star2;
  float maxMapSize = 0;
  float ratioMap2D3D = 0, ratioMap2D3DInit = 0;  // map units a metre: now, and without zoom

  /// An empty target is ignored.
  void SetDesitination(Ref<Node> target);
  void HideDesitination();
  /// An empty star clears its marker.
  void SetStar1(Ref<Node> star);
  void SetStar2(Ref<Node> star);

  void ActiveMission(bool yes);
  void Hide(bool yes);
  /// Switches between the small and the full map.
  void OnClick();
  void SetZoomMap();
  void SetMinimapSize();
  void SetFullMapSize();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Measure();
  void SetPoints(MissionMapUI::PointFormat format);
  void ShowDestination(bool yes);
  void DrawDestination(Vec3 player, Vec3 offset);
  Vec3 OnMap(Vec3 position) const { return Vec3(position.x, position.z, 0) * ratioMap2D3D; }

  Vec2 carSizeInit;
};

/// Turns an arrow on the screen so that up is where the camera looks.
void PointArrow(Node& arrow, Vec3 direction);

}  // namespace game
