/*
 * Makes the scenes, popups and menu characters known by name, so that they are built only when
 * asked for.
 */
#include "content/scenes/scenes.h"

#include "content/content.h"
#include "content/map/island.h"
#include "content/models/people/officer.h"
#include "content/models/people/person.h"
#include "content/screens/screens.h"
#include "content/sounds/common_sounds.h"
#include "game/core/scene_flow.h"
#include "game/core/start_up.h"
#include "game/world/animations.h"

namespace content {

void RegisterScenes() {
  Scenes::Register(MenuScene, BuildMenuScene);
  // The world alone passes a third function, which calls TheIsland.
  Scenes::Register(WorldScene, BuildWorldScene, [] { TheIsland(); });
  Scenes::Register(GarageScene, BuildGarageScene);

  RegisterPopups();
  // DontDestroy marks the click sound's node to outlast the scene, as a button's click may itself
  // change scenes.
  Resources::Register("ClicButton", [](Node& node) {
    AddSound(node, sounds::Click());
    node.Add<AudioClic>();
    node.Add<DontDestroy>();
  });
  Resources::Register("charmenu/CharacterMenuMale", [](Node& node) { AddOfficerModel(node.AddChild("Model"), true); });
  Resources::Register("charmenu/CharacterMenuFemale",
                      [](Node& node) { AddOfficerModel(node.AddChild("Model"), false); });
  for (int id = 0; id < 8; ++id) {
    // Each lambda keeps its own copy of id, which picks the look when the node is built.
    Resources::Register(Format("charmodel/Character{}", id), [id](Node& node) {
      AddPerson(node.AddChild("Model"), OfficerLook(id), ExtraGraph()).Object().Add<ManAnimMenu>();
    });
  }
}

}  // namespace content
