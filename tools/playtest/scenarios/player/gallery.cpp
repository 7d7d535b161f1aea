/*
 * Poses models in front of a camera and takes their picture, with no expectations checked.
 * MakeStage supplies floor, camera and sun; rows of people go through ShowRow, while outfits and
 * weapons are placed on such a stage directly. Stages stand at the same spot, so a row is
 * destroyed before the next is built.
 */
#include "content/models/people/graphs.h"
#include "content/models/people/officer.h"
#include "content/models/people/person.h"
#include "content/models/weapons.h"
#include "engine/render/camera.h"
#include "game/player/avatar.h"
#include "playtest/play.h"

namespace playtest {
namespace {

using namespace content;

/// A floor, and a camera that looks back along -Z at a row `width` metres wide.
Node& MakeStage(float width, float height) {
  Node& stage = Node::Create("Stage");
  Show(stage, CachedMesh("gallery/floor", [](MeshBuilder& m) { m.Paint(palette::Pavement).Floor({}, {200, 200}); }));
  // Distance and rise both grow with `width`, so the camera looks down by the same angle at a
  // short or a long row: 0.15 / 1.65, about 5 degrees.
  Node& camera = stage.AddChild("Camera", {0, height + width * 0.15f, width * 1.65f});
  camera.LookAt(Vec3::Up * height).Add<Camera>().FieldOfView = 20;
  Atmosphere::Current().ToSun = {0.4f, 0.7f, 0.6f};
  return stage;
}

/// `prepare` sets up the animator of the person at each place.
void ShowRow(Play& play, const char* name, int count, Look (*look)(int), AnimationGraphPtr graph, float heading,
             const std::function<void(int, Animator&)>& prepare = {}) {
  const float spacing = heading == 0 ? 0.8f : 1.3f;
  Node& stage = MakeStage(static_cast<float>(count) * spacing, 0.95f);
  for (int i = 0; i < count; ++i) {
    // Centres the row: 8 people 0.8 m apart get factors from -3.5 to 3.5, so they stand up to 2.8
    // m to either side.
    const Vec3 place = Vec3::Left * (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * spacing;
    Node& person =
        Spawn({"Person", [&](Node& node) { AddPerson(node, look(i), graph); }}, place, Quat::Yaw(heading), stage);
    // Comes after the spawn, as the animator has to exist, and before the wait, which gives the
    // chosen state time to play.
    if (prepare) prepare(i, *person.Get<Animator>());
  }
  play.Wait(1.2f);
  play.Shot(name);
  stage.DestroyNow();
}

const Scenario people("shots/people", 60, [](Play& play) {
  ShowRow(play, "people/officers", 8, OfficerLook, ExtraGraph(), 0);
  ShowRow(play, "people/civilians", 12, CivilianLook, ExtraGraph(), 0);
  ShowRow(play, "people/gangsters", 6, GangsterLook, ExtraGraph(), 0);
  const std::array gestures = {"phonelong", "waiting", "Talk", "Wave", "Salute", "Sit", "Straddle"};
  ShowRow(play, "people/gestures", 7, CivilianLook, ExtraGraph(), -35,
          [&](int i, Animator& person) { person.Play(gestures[i]); });
  ShowRow(play, "people/gaits", 8, OfficerLook, ExtraGraph(), -90,
          [](int i, Animator& person) { person.Play(i < 4 ? "Walk" : "Run", static_cast<float>(i) / 8); });
  // Places 0 and 1 just hold their weapons, 2 and 3 aim, 4 crouches, 5 and 6 die with `DeadRandom`
  // 2 and 0.
  ShowRow(play, "people/fighting", 7, GangsterLook, SoldierGraph(), -60, [](int i, Animator& person) {
    const auto weapon = i % 2 ? Config::WeaponEnum::Colt : Config::WeaponEnum::Ak47;
    WeaponModel(AddGrip(person.Object(), HumanBone::RightHand), weapon);
    person.SetInt("WeaponType", i % 2 ? 1 : 2);
    person.SetInt("Aim", i == 2 || i == 3 ? 2 : 0);
    person.SetBool("Crounch", i == 4);
    person.SetInt("DeadRandom", i % 3);
    if (i > 4) person.SetTrigger("Dead");
  });
});

const Scenario wardrobe("shots/outfits", 10, [](Play& play) {
  Node::Create("AvatarManager").Add<AvatarManager>();
  for (const bool male : {true, false}) {
    Node& stage = MakeStage(3, 1.45f);
    for (int i = 0; i < 5; ++i) {
      const int top = male ? i : i + 3;
      // Both records get the same outfit, so the loop need not choose between them by `male`.
      AvatarManager::Instance->MyAvatarMale =
          AvatarManager::Instance->MyAvatarFemale = {i, i, top % 6, top, i, i, i - 1};
      Node& officer = Spawn({"Officer", [&](Node& node) { AddOfficerModel(node, male); }},
                            Vec3::Right * (1.2f - 0.6f * static_cast<float>(i)), Quat::Yaw(-20), stage);
      AvatarManager::Instance->SetCharacter(*officer.Get<AvatarCharacter>());
    }
    play.Frame();
    play.Shot(male ? "people/outfits_male" : "people/outfits_female");
    stage.DestroyNow();
  }
});

const Scenario weapons("shots/weapon_models", 10, [](Play& play) {
  Node& stage = MakeStage(5.6f, 1.8f);
  // The cast below adds 1, so the values shown run from 1 up to and including Smoke1.
  for (int i = 0; i < static_cast<int>(Config::WeaponEnum::Smoke1); ++i) {
    // Four to a line: i = 5 lands at x = 0.8, y = 2.55.
    const Vec3 place{2.2f - static_cast<float>(i % 4) * 1.4f, 3.05f - static_cast<float>(i / 4) * 0.5f, 0};
    WeaponModel(stage.AddChild("Weapon", place, Quat::Yaw(-80)), static_cast<Config::WeaponEnum>(i + 1));
  }
  play.Frame();
  play.Shot("weapon_models");
});

}  // namespace
}  // namespace playtest
