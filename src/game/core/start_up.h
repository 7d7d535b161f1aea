#pragma once

#include "game/core/config.h"

namespace game {

/// Fills the registry from the preferences and creates the objects that outlive scenes, once per process.
class StartUp : public Component {
  void OnCreate() override;
};

/// Registers the sound on its node as the buttons' click.
class AudioClic : public Component {
  void OnCreate() override;
};

/// Keeps its node across scene loads.
class DontDestroy : public Component {
  void OnCreate() override { Object().KeepAcrossScenes(); }
};

}  // namespace game
