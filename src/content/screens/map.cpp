/*
 * Builds the in-game map and gives missions their marks, both as points on that map and as signs
 * standing in the world. BuildMap has to run before AddMissionMarker, which looks up the MapGui in
 * the scene and hangs a point on its sheet. AddMissionMarker also picks a free map position by
 * looking at the missions placed before it, so the order of its calls affects the layout. Meshes
 * and materials are cached and shared among the signs.
 */
#include "content/kit/mesh_builder.h"
#include "content/map/map_picture.h"
#include "content/screens/furniture.h"
#include "content/screens/screens.h"
#include "content/screens/shared_parts.h"
#include "engine/render/marks.h"
#include "game/core/hud/map_gui.h"
#include "game/core/manage_dialog.h"
#include "game/core/mission_one.h"
#include "game/world/billboards.h"
#include "game/world/movers.h"

// The map, and how a mission shows on it and in the world.
namespace content {
namespace {

constexpr Color RouteTint = Color::Hex(0xFF9A2B);

// The palette repeats after ten chapters, so chapter 10 gets the colour of chapter 0. Mission 47
// is in chapter 4 and gets 0x4FE0D2.
Color ChapterColor(int chapter) {
  constexpr unsigned colours[] = {0xFF8F7A, 0x5AB4FF, 0x7BE06B, 0xFFC53D, 0x4FE0D2,
                                  0xC9A0FF, 0xFF7A8C, 0xFFA24D, 0xB4E04F, 0x8FD0FF};
  return Color::Hex(colours[chapter % std::size(colours)]);
}

/// A metre across, facing along Z.
MeshPtr StarMesh() {
  // Ten corners, 36 degrees apart, alternate between radius 0.5 and 0.23. Each edge is joined to a
  // ridge point 0.13 in front and another 0.13 behind, which makes 20 triangles visible from both
  // sides. corner(10) falls on corner(0) again and closes the outline.
  return CachedMesh("Star", [](MeshBuilder& m) {
    const auto corner = [](int i) { return Vec3(SinDeg(i * 36.f), CosDeg(i * 36.f), 0) * (i % 2 ? 0.23f : 0.5f); };
    for (int i = 0; i < 10; ++i) {
      m.Paint(Color::White.Shaded(i % 2 ? 1 : 0.8f));
      for (const float side : {-1.f, 1.f}) m.Face({corner(i), corner(i + 1), {0, 0, 0.13f * side}}, {0, 0, side});
    }
  });
}

// Adds a mission's point in two forms, a small dot and a full tag, and gives both to the
// MissionMapUI so they can be exchanged. The path "Sheet/Points" must match the names used in
// BuildMap. The point is also listed in allUIMission.
MissionMapUI& AddMapPoint(MapGui& map, Color color) {
  Node& node = AddGroup(*map.myRoot->Object().Find("Sheet/Points"), "Point", Centred({}));
  auto& point = node.Add<MissionMapUI>();
  Node& dot = AddPicture(node, "Small", Centred({12, 12}), Sprite::Disc(), theme::Night).Object();
  AddPicture(dot, "Dot", Inset(2), Sprite::Disc(), color);
  point.MiniMission = dot;

  Node& tag = AddPanel(node, "Full", Centred({34, 26}), theme::Night.WithAlpha(0.88f), 6).Object();
  point.MaxMission = tag;
  point.Id = AddLabel(tag, "Id", Band(0, 17), "", {.Size = 14, .Bold = true});
  float x = -9;
  for (Ref<Picture>* star : {&point.Star1, &point.Star2, &point.Star3})
    *star = AddPicture(tag, "Star", At(Align::Bottom, {std::exchange(x, x + 9), 1}, {9, 9}), {});
  map.allUIMission.push_back(point);
  return point;
}

/// Many missions start side by side, so each one's tag takes the nearest cell of the full map that is still free.
Vec3 FreeMapSpot(const Node& records, Vec3 start) {
  constexpr float Width = 335, Height = 260;  // metres that a tag covers
  // Missions without a SpawnMapUI are passed over. That covers those not placed yet and the one
  // being placed, which gets its anchor after this search.
  const auto others = records.GetAllInChildren<MissionOne>();
  // Two tags collide when they are too close on both axes at once. Tags 340 apart in x are free of
  // each other even with the same z.
  const auto isFree = [&](Vec3 spot) {
    return std::ranges::none_of(others, [&](Ref<MissionOne> other) {
      if (!other->SpawnMapUI) return false;
      const Vec3 apart = other->SpawnMapUI->Position() - spot;
      return Abs(apart.x) < Width && Abs(apart.z) < Height;
    });
  };
  // Tries the start itself, then rings 45 metres further out each time, in 24 directions per ring.
  // There is no upper limit: the search ends because a finite number of tags can't fill ever wider
  // rings.
  for (float reach = 0;; reach += 45) {
    for (float heading = 0; heading < 360; heading += 15) {
      if (const Vec3 spot = start + DirectionOf(heading) * reach; isFree(spot)) return spot;
    }
  }
}

/// The same look for a part of a sign, which does not show under the interface.
MaterialPtr ForSigns(const MaterialPtr& look) {
  // One copy is made per source material and reused, so signs with the same look share it.
  // Changing the copy leaves the source as it is for objects that are not signs.
  static std::map<const Material*, MaterialPtr> made;
  MaterialPtr& sign = made[look.get()];
  if (!sign) {
    sign = std::make_shared<Material>(*look);
    sign->GivesWayToInterface = true;
  }
  return sign;
}

/// A dark board behind `text`, so that it reads against any street.
void AddPlate(Node& text, Vec2 size, float middle) {
  constexpr float Radius = 0.12f;
  std::vector<Vec3> corners;
  // Walks the rounded outline clockwise from the top: four corners with four points each, at 0,
  // 30, 60 and 90 degrees of the corner's arc. For i = 5 that is corner 1, lower right, at 120
  // degrees. The z of 0.1 sets the board off the plane of the text.
  for (int i = 0; i < 16; ++i) {
    const int corner = i / 4;
    const float angle = corner * 90 + i % 4 * 30;
    const Vec2 centre =
        Scaled(size / 2 - Vec2(Radius, Radius), {corner < 2 ? 1.f : -1.f, corner == 0 || corner == 3 ? 1.f : -1.f});
    corners.emplace_back(centre.x + SinDeg(angle) * Radius, middle + centre.y + CosDeg(angle) * Radius, 0.1f);
  }
  MeshBuilder m;
  Show(text.AddChild("Plate"), m.Paint(theme::Panel.WithAlpha(1)).Face(corners, Vec3::Back).Build(),
       ForSigns(materials::Emissive()))
      .CastsShadow = false;
}

WorldText& AddSignText(Node& sign, const char* name, float height, float size, Color tint) {
  auto& text = sign.AddChild(name, {0, height, 0}).Add<WorldText>();
  text.Size = size;
  text.Tint = tint;
  text.Anchor = {0.5f, 0};
  text.GivesWayToInterface = true;
  return text;
}

}  // namespace

MaterialPtr StarMaterial(bool lit) {
  static const MaterialPtr on = materials::Tinted(theme::Gold, materials::Emissive()),
                           off = materials::Tinted(Color::Hex(0x53658A), materials::Emissive());
  return lit ? on : off;
}

// Code that relights a star on a sign must take its material from here; StarMaterial would give it
// the look without GivesWayToInterface.
MaterialPtr SignStarMaterial(bool lit) { return ForSigns(StarMaterial(lit)); }

Node& AddStarModel(Node& parent, float size) {
  Node& star = parent.AddChild("Star").SetLocalScale(Vec3::One * size);
  Show(star, StarMesh(), StarMaterial(true));
  auto& spin = star.Add<RotationWheel>();
  spin.direction = Vec3::Up;
  spin.speed = 120;
  return star;
}

// The record's parent must be the node that holds the other missions, as FreeMapSpot searches
// there. The results are stored in the record, and the world sign starts hidden.
void AddMissionMarker(Node& scene, MissionOne& record) {
  record.MissionColor = ChapterColor(record.Id / 10);
  const Vec3 anchor = FreeMapSpot(*record.Object().Parent(), record.Object().Position());
  record.myMapMission = AddMapPoint(*scene.GetInChildren<MapGui>(), record.MissionColor);
  // Set after the search above, so that the mission isn't blocked by itself; from here on, later
  // missions keep clear of this spot.
  record.SpawnMapUI = record.Object().AddChild("MapAnchor").SetPosition(anchor);

  record.AllUI = record.Object().AddChild("Marker", {0, 2.3f, 0}).SetActive(false);
  Node& sign = record.AllUI->AddChild("Sign");
  auto& billboard = sign.Add<BillBoard>();
  billboard.CoefSize = 0.11f;
  billboard.ClampSize = {0.5f, 5.5f};
  record.DescUI = AddSignText(sign, "Description", 0.25f, 0.27f, Color::White);
  // Replaces the bottom anchor from AddSignText, so the text is centred on its node like the
  // plate, whose middle is 0.
  record.DescUI->Anchor = {0.5f, 0.5f};
  // The layout is measured at size 27 and divided by 100 to match the world size of 0.27; if one
  // changes, so must the other. The plate is sized once, for the description as it is now.
  AddPlate(record.DescUI->Object(), LayOutText(record.Desc, {.Size = 27}).Size / 100 + Vec2(0.3f, 0.1f), 0);
  record.DistanceUI = AddSignText(sign, "Distance", 0.1f, 0.5f, Color::White);
  record.NameUI = AddSignText(sign, "Name", 1.08f, 0.36f, record.MissionColor);
  // The plate is a child of the name at 1.08, so its middle lies at 1.56 and it spans 0.70 to
  // 2.42. That puts it behind the stars at 0.95 as well.
  AddPlate(record.NameUI->Object(), {1.6f, 1.72f}, 0.48f);
  // The stars are placed at x = 0.42, 0 and -0.42, so the first has the largest x.
  float x = 0.42f;
  for (Ref<MeshView>* star : {&record.Stars1UI, &record.Stars2UI, &record.Stars3UI}) {
    *star = Show(sign.AddChild("Star", {std::exchange(x, x - 0.42f), 0.95f, 0}).SetLocalScale(Vec3::One * 0.4f),
                 StarMesh(), SignStarMaterial(false));
    (*star)->CastsShadow = false;
  }
}

// Needs dialog.CanvasIngame. The window is a clipped frame holding a sheet, and the marks are
// children of the sheet, so they share its position and scale. Marks without a target yet start
// hidden.
void BuildMap(ManageDialog& dialog) {
  Node& node = AddGroup(*dialog.CanvasIngame, "MapBlock");
  auto& map = node.Add<MapGui>();
  dialog.myMap = map;
  map.ZoomHeli = 1.7f;
  map.ZoomCar = 2.55f;
  map.ZoomCharacter = 3.4f;

  Node& window = AddPanel(node, "Map", RightBox(16, 12, 180, 180), palette::Sea).Object();
  window.Add<Button>().Clicked.Subscribe(dialog, &ManageDialog::OnClickMapBT);
  window.Add<Hotkey>(Key::M);
  map.myRoot = window.Get<Frame>();
  map.myRoot->ClipsChildren = true;
  map.myRoot->ClipRadius = theme::Radius;
  // The window grows from its corner, while the marks are placed from its middle.
  Node& sheet = AddGroup(window, "Sheet");
  const auto mark = [&](const char* name, float size, Sprite sprite, Color tint = Color::White) -> Node& {
    return AddPicture(sheet, name, Centred({size, size}), std::move(sprite), tint).Object();
  };
  map.myMap = mark("Island", 180, MapPicture()).Get<Frame>();
  // Stays empty here; AddMapPoint finds it by name. It is created after the island and before the
  // route, destination and player marks.
  AddGroup(sheet, "Points");
  // With its pivot at the middle of the left end, the line can be stretched and turned from its
  // starting point.
  map.myLineDestUI =
      mark("Route", 7, {}, RouteTint.WithAlpha(0.75f)).SetActive(false).Get<Frame>()->SetPivot({0, 0.5f});
  map.myDestUI = mark("Destination", 24, RoundFace("flag", RouteTint)).SetActive(false);
  map.Star1UI = mark("Star1", 20, emblems::Star()).SetActive(false);
  map.Star2UI = mark("Star2", 20, emblems::Star()).SetActive(false);
  map.car = mark("Player", 24, emblems::Arrow()).Get<Frame>();
  // Belongs to the window and not to the sheet, so the rim stays put when the sheet moves.
  AddPicture(window, "Rim", Inset(), Sprite::RoundedBox(theme::Radius, 3), theme::Night.WithAlpha(0.85f));

  Node& distance = AddPanel(node, "Distance", RightBox(16, 142, 180, 54), theme::Glass).Object().SetActive(false);
  map.myFlecheUI = AddPicture(distance, "Arrow", Centred({42, 42}, {-60, 0}), emblems::Arrow(), RouteTint).Object();
  map.textDistance = AddLabel(distance, "Metres", Inset(54, 2, 10, 2), "", {.Size = 28, .Bold = true});
}

}  // namespace content
