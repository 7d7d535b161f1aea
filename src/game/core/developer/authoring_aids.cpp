/*
 * Three independent developer tools, which share only the helper that writes an image and logs a
 * failure. One marks open ground in the view, one draws the missions' positions into a picture
 * when its button is pressed, and one saves a large picture from a camera as it starts.
 */
#include "game/core/developer/authoring_aids.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/terrain.h"
#include "engine/storage/files.h"
#include "engine/ui/overlay.h"
#include "game/core/hud/map_gui.h"
#include "game/core/mission_one.h"

namespace game {
namespace {

bool Save(const Texture& image, const std::string& path) {
  const bool saved = image.SavePng(path);
  if (!saved) Log::Warning("Could not write " + path);
  return saved;
}

}  // namespace

void GrassCreatorDebug::OnStart() {
  if (!terrain) terrain = Terrain::Active();
  if (!terrain) return;
  const TerrainData& land = *terrain->Data;
  for (int cell = 0; cell < land.Cells * land.Cells; ++cell) {
    // One counter walks the square grid: the remainder is the column, the whole quotient the row.
    // With 512 cells a side, cell 1000 is column 488 of row 1. The integer division must come
    // before the multiplication.
    const float x = Round(land.Origin.x + cell % land.Cells * land.CellSize);
    const float z = Round(land.Origin.z + cell / land.Cells * land.CellSize);
    // The ray starts 100 above the ground, so whatever stands on the spot below that height is hit
    // first and rules the cell out.
    const auto hit = Physics::Raycast({x, land.HeightAt(x, z) + 100, z}, Vec3::Down, 200);
    if (hit && hit->Other->HasTag(Tag::Terrain)) OpenGround.push_back(hit->Point);
  }
  Log::Info(Format("{} cells of open ground", OpenGround.size()));
}

void GrassCreatorDebug::OnFrame() {
  constexpr float Range = 120;  // metres
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  for (const Vec3 point : OpenGround) {
    if (Distance(point, camera->Object().Position()) > Range) continue;
    const Vec3 foot = camera->WorldToScreenPoint(point), top = camera->WorldToScreenPoint(point + Vec3::Up);
    // Screen heights count from the bottom, the overlay's from the top: on a screen 720 high, a
    // top at 500 and a foot at 460 give a bar at 220, 40 tall. The depth test drops points behind
    // the camera.
    if (foot.z > 0) Overlay::Panel({foot.x, camera->PixelSize().y - top.y, 2, top.y - foot.y}, Color::Green);
  }
}

void GenerateMap::OnStart() { allLevelPositions = AllMissions->GetAllInChildren<MissionOne>(); }

void GenerateMap::OnFrame() {
  if (Overlay::Button({0, 0, 100, 50}, "Generate Map")) Write();
}

void GenerateMap::Write() const {
  const float ratioMap2D3D = sizePNG / MapGui::WorldSize;
  Texture myMiniMap(sizePNG, sizePNG);
  for (const Ref<MissionOne>& mission : allLevelPositions) {
    const Vec3 position = mission->Object().Position() * ratioMap2D3D;
    // Adding half the size puts the world's origin in the middle of the picture.
    const int column = RoundToInt(position.x + sizePNG / 2), row = RoundToInt(position.z + sizePNG / 2);
    for (const auto& [right, up] : {std::pair(0, 0), {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int x = column + right, y = row + up;
      // Tested for each pixel of the cross, so a mission at the edge keeps the arms that fit. The
      // row is flipped so that larger z lies nearer to row 0.
      if (x >= 0 && y >= 0 && x < sizePNG && y < sizePNG) myMiniMap.At(x, sizePNG - 1 - y) = Rgba::From(Color::Red);
    }
  }
  Save(myMiniMap, Files::InDataFolder("../Minimap.png"));
}

void GenerateMap4k::OnStart() {
  constexpr int Side = 4096;
  if (!captureCamera) captureCamera = Object().Get<Camera>();
  Texture image(Side, Side);
  const std::string path = Files::InDataFolder("Map4K.png");
  // The order matters: the image is written only after a successful render.
  if (captureCamera->RenderTo(image) && Save(image, path)) Log::Info("Screenshot saved to: " + path);
}

}  // namespace game
