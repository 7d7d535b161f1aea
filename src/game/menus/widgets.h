#pragma once

#include <string>

#include "game/core/config.h"

// Small single-purpose pieces of the screens.
namespace game {

/// The cover of a scene change. It fades in by itself, in real time.
class FadeIn : public Component {
 public:
  Ref<Picture> img;
  Ref<Label> label;
  float speed = 2;  // fades a second

  void ForceFullOpacity();
  /// Fades out, then destroys its node.
  void Stop();

 private:
  enum class Step { FadingIn, Shown, FadingOut, Gone };

  void OnCreate() override { Paint(0); }
  void OnFrame() override;
  void Paint(float opacity);

  Step step = Step::FadingIn;
  float count = 0;
};

/// Shows the coins that roaming has earned.
class GiveFreeflightCoins : public Component {
 public:
  Ref<Label> textCoinsPrice, textDistance;
  Ref<SoundSource> audioCoins, audioPopup;

  void SetParameters(int coins, float km);

 private:
  Routine Count(int coins);
};

/// A celebration with fireworks. Its node carries its music.
class Achievement : public Component {
 public:
  Ref<Node> Firework1, Firework2, Firework3;

  void RetourBT() { Object().DestroyNow(); }
  void GarageBT();

 private:
  void OnStart() override;
  void OnDestroy() override;
  void PlayMusic();
  void ActiveF1();
  void ActiveF2();
  void ActiveF3();
};

/// Fades and grows its frame into place each time it is shown, in real time.
class Appear : public Component {
 public:
  float Seconds = 0.18f;
  float FromScale = 0.92f;

 private:
  void OnEnable() override;
  void OnLateFrame() override;
  void Apply();

  float share = 1;
};

/// Keeps the weather's clock label at the sky's time of day.
class SkyClock : public Component {
  void OnFrame() override;
};

class RotateLoading : public Component {
 public:
  float Speed = 0;  // degrees a second

 private:
  void OnFrame() override { Object().Rotate({0, 0, Speed * Clock::Delta()}); }
};

/// Draws the eye by playing a state of its node's animator now and then.
class BuyWarning : public Component {
 public:
  float Hz = 3;  // seconds between two plays
  std::string animName;

 private:
  void OnEnable() override { CallRepeating(Hz, Hz, &BuyWarning::PlayAnim); }
  void OnDisable() override { CancelAllCalls(); }
  void PlayAnim();
};

/// Spins the rotors of a helicopter on show.
class RotateHeliMenu : public Component {
 public:
  float RotarSpeed1 = 200, RotarSpeed2 = 300;  // degrees a second: main and tail rotor
  float CoefPale1 = 1, CoefPale2 = 1;
  Ref<Node> transform1, transform2, transform3;  // main, tail and an optional second main rotor
  Vec3 OriginalRotate3;

 private:
  void OnStart() override;
  void OnFrame() override;

  Vec3 OriginalRotate1, OriginalRotate2;
  float mainTurn = 0, tailTurn = 0;
};

/// Stores the travel statistics and the player's position whenever its screen shows.
class UIActive : public Component {
  void OnEnable() override;
};

/// A tile that stands for a mission.
class ItemMission : public Component {
 public:
  Ref<Button> bt;
  Ref<Label> DPGoal, DPTile;
  std::string nbDPGoal;
  Ref<Node> Locked;
  Ref<Picture> box;

  void OnClickBT();
  void SetEnabled(bool yes);
  void SetCurrentMission(bool yes);
};

/// A marker on a vertical scale.
class VerticalSlider : public Component {
 public:
  Ref<Frame> slider;

  /// 0 is the bottom and 1 the top.
  void SetValue(float value);
  /// Marks entry `index` of `count`.
  void SetStep(int index, int count) { SetValue(count > 1 ? static_cast<float>(index) / (count - 1) : 0); }
};

/// A leader line from a control of the avatar editor to the point of the body that it changes.
class LineToUI : public Component {
 public:
  std::string AvatarTag;
  Ref<Camera> Cam;
  Ref<Frame> Line;
  Ref<Node> Circle1, Circle2;  // at the control, and on the body
  Ref<Node> UnlockGO;          // may be absent

  /// Hides the line, and shows it again after `delay`.
  void ShowLine(float delay);
  void ShowUnlock(bool yes);

 private:
  void OnLateFrame() override;
  void ShowParts(bool yes);

  Ref<Node> end;
  float WaitCount = 0;
};

/// A line from one point of a screen to either of two others.
class LineToUIChoice : public Component {
 public:
  Ref<Frame> Line;
  Ref<Node> Circle1, Circle2, Circle3;

  void SetChoice(int choice) { Choice = choice; }

 private:
  void OnCreate() override { OnDisable(); }
  void OnDisable() override;
  void OnFrame() override;

  int Choice = 0;
};

/// Switches a node off and on, which restarts its effect.
void Restart(Node& node);

}  // namespace game
