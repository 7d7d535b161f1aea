/*
 * Assembles the playable world. AddWorldController first makes the AirplaneMaps controller with
 * its containers, shared sounds and hidden stars; BuildWorldScene then passes that one object
 * through the builders, which fill in the rest of it. The order of those calls matters, because
 * later builders use what earlier ones made.
 */
#include "content/catalogues/economy.h"
#include "content/kit/effects.h"
#include "content/map/places.h"
#include "content/scenes/scenes.h"
#include "content/scenes/world_parts.h"
#include "content/screens/furniture.h"
#include "content/screens/screens.h"
#include "content/screens/shared_parts.h"
#include "content/sounds/common_sounds.h"
#include "engine/physics/collider.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_mission.h"
#include "game/core/ranks/hidden_stars.h"
#include "game/world/lifetimes.h"
#include "game/world/sound_cues.h"

namespace content {
namespace {

void AddSharedSounds(AirplaneMaps& maps) {
  Node& node = maps.Object().AddChild("Sounds");
  maps.audioOK = AddVoice(node, "Success", sounds::Success());
  maps.audioKO = AddVoice(node, "Failure", sounds::Failure());
  maps.audioLink = AddVoice(node, "Chime", sounds::Chime());
  maps.audioHit = AddVoice(node, "Hit", sounds::MetalHit(), 0.7f);
  maps.audioHitWood = AddVoice(node, "WoodHit", sounds::WoodHit(), 0.7f);
  maps.audioSea = AddVoice(node, "Sea", sounds::Sea(), 0.5f);
  maps.audioOn = AddVoice(node, "On", sounds::SwitchOn());
  maps.audioOff = AddVoice(node, "Off", sounds::SwitchOff());
  maps.audioCameraSlow = AddVoice(node, "SlowMotion", sounds::SlowMotion());
  maps.audioWin = AddVoice(node, "Win", sounds::WinJingle());
  maps.audioStarTampon = AddVoice(node, "Stamp", sounds::Stamp());
  maps.audioAirmove = AddVoice(node, "Whoosh", sounds::Whoosh(), 0.6f);
  // This voice alone is marked to go on while the game is paused.
  maps.audioAirmove->Object().Add<AudioIgnorePause>();
  maps.AudioMusic = AddVoice(node, "Music", sounds::Music(), 0.35f);
  // The sea and the music are the two that repeat; the others are single cues.
  maps.audioSea->Loop = maps.AudioMusic->Loop = true;
}

void AddHiddenStars(AirplaneMaps& maps) {
  auto& stars = maps.Object().AddChild("HiddenStars").Add<StarsMain>();
  maps.HiddenStars = stars;
  // The templates are set before any star is added, so each star finds its manager ready.
  stars.FindBonusUi = FoundStarPopup();
  stars.goAddCoins = CoinShower();
  stars.balloonExplode = {"StarBurst", [](Node& node) {
                            effects::Chips(node, 5, theme::Gold);
                            effects::Flash(node.AddChild("Flash"), 5, theme::Gold);
                            node.Add<DestroyTime>();
                          }};
  int id = 0;
  for (const Vec3& spot : HiddenStarSpots()) {
    Node& star = stars.Object().AddChild("HiddenStar", spot);
    // Ids start at 1 and follow the order of HiddenStarSpots. Inserting a spot in the middle
    // renumbers those after it, so new ones belong at the end.
    star.Add<StarsOne>().ID = ++id;
    // A trigger does not block the player, who can pass through the star's 2 m sphere.
    star.Add<SphereCollider>(2.f).SetTrigger();
    AddStarModel(star, 1.7f).SetLayer(MediumLayer).SetLocalPosition({0, 0.3f, 0});
  }
}

// The containers must exist before the builders run: BuildPlayerSystems, for one, dereferences
// SpawnContainer to place the headquarters' doors.
AirplaneMaps& AddWorldController(Node& scene) {
  Node& managers = scene.AddChild("Managers");
  managers.Add<ManageMission>();
  managers.Add<RankManager>().AllRank = emblems::Ranks();

  Node& node = scene.AddChild("AirplaneMaps");
  auto& maps = node.Add<AirplaneMaps>();
  maps.WaterContainer = node.AddChild("Water");
  maps.DetachedVehicleContainer = node.AddChild("DetachedVehicles");
  maps.SpawnContainer = node.AddChild("Spawns");
  maps.MissionContainer = node.AddChild("Missions");
  // Kept as names rather than objects, so nothing of the traffic is built here.
  maps.itsManagerResourceName = "Traffic/Manager";
  maps.trafficSpawnerResourceName = "Traffic/Spawners";
  maps.StarOn = SignStarMaterial(true);
  maps.StarOff = SignStarMaterial(false);
  maps.sStarOn = emblems::Star();
  maps.sStarOff = emblems::DimStar();
  AddSharedSounds(maps);
  AddHiddenStars(maps);
  return maps;
}

}  // namespace

// The environment brings the ManageQuality that the camera needs. Prices are set once the combat
// and vehicle systems stand and before the dialogs are built, and the missions come last because
// they add to the dialogs.
void BuildWorldScene(Node& scene) {
  AirplaneMaps& maps = AddWorldController(scene);
  BuildEnvironment(scene, maps);
  BuildPlayerSystems(scene, maps);
  BuildCombatSystems(scene, maps);
  BuildVehicleSystems(scene, maps);
  PriceCatalogues(scene);
  BuildDialogs(scene, maps);
  BuildMissions(scene, maps);
}

}  // namespace content
